#include "platform/core/records.h"

#include "platform/core/cp950.h"
#include "platform/core/cp950_fields.h"
#include "platform/core/values.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QThread>
#include <QVarLengthArray>


namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr char endMark = '\x1a';

// The end of a file's data: the first end-of-file mark of the run of marks,
// blanks and line ends the file ends with (all of it when it has no mark).
qsizetype dataEnd(const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype i = bytes.size();
  qsizetype end = i;
  while (i > 0) {
    const char c = p[i - 1];
    if (c == endMark) end = i - 1;
    else if (!isBlank(c) && c != '\r' && c != '\n') break;
    --i;
  }
  return end;
}

// Where the stop bytes lie in 64 bytes of a file from `base` on, one bit a
// byte: a record's fields are found by jumping from stop to stop, not by
// reading every byte. Stop bytes are below 0x40, so never the second byte
// of a pair: the bytes between need no reading.
class StopBits {
 public:
  StopBits(const char* p, qsizetype n) : p_(p), n_(n) {}
  // The first double quote or line end at or after i; n when none.
  qsizetype quoteOrEnd(qsizetype i) { return find<true, false>(i); }
  // The first comma or line end at or after i; n when none.
  qsizetype commaOrEnd(qsizetype i) { return find<false, true>(i); }

 private:
  template <bool Quote, bool Comma>
  qsizetype find(qsizetype i) {
    for (;;) {
      if (i >= n_) return n_;
      if (i < base_ || i >= base_ + 64) load(i);
      const quint64 m = ((Quote ? quote_ : 0) | (Comma ? comma_ : 0) | end_) & (~quint64(0) << (i - base_));
      if (m) return base_ + __builtin_ctzll(m);
      i = base_ + 64;
    }
  }
  void load(qsizetype b) {
    base_ = b;
    quote_ = comma_ = end_ = 0;
    const char* q = p_ + b;
#ifdef __SSE2__
    if (b + 64 <= n_) {
      for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * k));
        auto bits = [&](char c) {
          return quint64(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))))) << (16 * k);
        };
        quote_ |= bits('"');
        comma_ |= bits(',');
        end_ |= bits('\r') | bits('\n');
      }
      return;
    }
#endif
    const qsizetype e = std::min<qsizetype>(n_ - b, 64);
    for (qsizetype j = 0; j < e; ++j) {
      const quint64 bit = quint64(1) << j;
      if (q[j] == '"') quote_ |= bit;
      else if (q[j] == ',') comma_ |= bit;
      else if (q[j] == '\r' || q[j] == '\n') end_ |= bit;
    }
  }

  const char* p_;
  qsizetype n_;
  qsizetype base_ = -64;  // nothing loaded yet
  quint64 quote_ = 0, comma_ = 0, end_ = 0;
};

// The last record of a file, ending in a bare field with nothing at all
// after it (no line end, no end-of-file mark): that field may be cut short
// (a layout mark 42 read as 4, a number 1234 as 12, a comma the last
// byte), so the file is cut short, damage. A quoted field shows its own
// end. (A count of 0 takes any record.) `followed`: a byte follows it.
bool cutInBareField(FieldCount expected, bool followed, bool lastBare) {
  return expected.fields > 0 && !followed && lastBare;
}

// Finds the fields of the record from `i` on by their separators alone,
// quoted fields on one line: field(from, to, quoted) gets each one's text
// bytes (a quoted field's without its quotes, a bare field's without the
// blanks before it). False where the record is not a plain one, which only
// next() reads as it must: a quote still open at the line end or the end of
// the data, or text after a closing quote. `*end` gets where the record
// ends (its line end, or the end of the data) and `*count` its fields.
template <class Field>
bool plainFields(const char* p, qsizetype n, qsizetype i, Field&& field, qsizetype* end, int* count) {
  StopBits stops(p, n);
  for (int k = 0;; ++k) {
    while (i < n && isBlank(p[i])) ++i;
    if (i < n && p[i] == '"') {
      const qsizetype close = stops.quoteOrEnd(i + 1);
      if (close >= n || p[close] != '"') return false;
      field(i + 1, close, true);
      // Most quoted fields have their comma right after the closing quote.
      i = close + 1;
      if (i < n && p[i] != ',') {
        i = stops.commaOrEnd(i);
        for (qsizetype b = close + 1; b < i; ++b)
          if (!isBlank(p[b])) return false;
      }
    } else {
      const qsizetype e = stops.commaOrEnd(i);
      field(i, e, false);
      i = e;
    }
    if (i < n && p[i] == ',') {
      ++i;
      continue;
    }
    *end = i;
    *count = k + 1;
    return true;
  }
}

// The text of a field plainFields() found, decoded as the reader decodes it
// (into room for to - from characters): a quoted field up to its closing
// quote, a bare one up to its comma or line end, less the blanks it ends
// with. Gives its length.
qsizetype decodePlain(const cp950::ReadTable& table, char16_t* out, const char* p, qsizetype from, qsizetype to,
                      bool quoted) {
  qsizetype used = 0;
  if (quoted) return cp950::decodeUntilAny<'"', '\r', '\n'>(table, out, p + from, to - from, &used);
  qsizetype chars = cp950::decodeUntilAny<',', '\r', '\n'>(table, out, p + from, to - from, &used);
  while (chars > 0 && (out[chars - 1] == u' ' || out[chars - 1] == u'\t')) --chars;
  return chars;
}

}  // namespace

RecordReader::RecordReader(QByteArray bytes) : bytes_(std::move(bytes)), end_(dataEnd(bytes_)) {}

QList<QByteArrayView> RecordReader::lines(const QByteArray& bytes) {
  QList<QByteArrayView> out;
  const char* p = bytes.constData();
  const qsizetype n = dataEnd(bytes);
  qsizetype i = 0;
  while (i < n) {
    qsizetype start = i;
    while (start < n && p[start] == endMark) ++start;
    qsizetype e = start;
    while (e < n && p[e] != '\r' && p[e] != '\n') ++e;
    out.append(QByteArrayView(p + start, e - start));
    i = e;
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
    ++i;
  }
  return out;
}

RecordReader::~RecordReader() {
  // Gives back the shares counted in advance and not used; the buffer keeps
  // this reader's own share until text_ goes, so the count never reaches 0
  // here.
  if (sharesLeft_ > 0) text_.data_ptr().d->ref_.fetchAndAddRelaxed(-static_cast<int>(sharesLeft_));
}

qsizetype RecordReader::lineCount() const {
  qsizetype lf = 0;
  const char* p = bytes_.constData();
  qsizetype i = 0;
#ifdef __SSE2__
  // Sixteen bytes at a time, each byte lane counting its line feeds (up to
  // 255 blocks), the lanes then added up.
  const __m128i feed = _mm_set1_epi8('\n');
  while (i + 16 <= end_) {
    __m128i counts = _mm_setzero_si128();
    for (int k = 0; k < 255 && i + 16 <= end_; ++k, i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, feed));
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    lf += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
  }
#endif
  for (; i < end_; ++i) lf += p[i] == '\n';
  return lf + (end_ > 0 && bytes_[end_ - 1] != '\n' ? 1 : 0);
}

bool RecordReader::atEnd() const {
  // Blank lines between or after records are not records.
  const char* p = bytes_.constData();
  for (qsizetype i = pos_; i < end_; ++i)
    if (!isBlank(p[i]) && p[i] != '\r' && p[i] != '\n' && p[i] != endMark) return false;
  return true;
}

QByteArray RecordReader::lastRaw() const { return bytes_.mid(recordStart_, recordEnd_ - recordStart_); }

qsizetype RecordReader::nextRecordStart(qsizetype from, int* line) const {
  // Blank lines and an end-of-file mark at a line's start are passed over.
  const char* p = bytes_.constData();
  const qsizetype n = end_;
  for (;;) {
    qsizetype i = from;
    while (i < n && p[i] == endMark) ++i;
    while (i < n && isBlank(p[i])) ++i;
    if (i < n && (p[i] == '\r' || p[i] == '\n')) {
      if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
      from = i + 1;
      ++*line;
      continue;
    }
    return std::min(i, n);
  }
}

RecordReader::Status RecordReader::next(QStringList& fields, FieldCount expected, bool multiLine) {
  return read<true>(fields, expected, multiLine, ~quint64(0));
}

RecordReader::Status RecordReader::nextFields(QStringList& fields, quint64 wanted, FieldCount expected,
                                              bool multiLine) {
  return read<false>(fields, expected, multiLine, wanted);
}

namespace {

// Where the next record may start after a record that ends at `i` (before
// its line end, of CR LF or a lone CR or LF), `line` counted on past it.
qsizetype pastLineEnd(const char* p, qsizetype i, qsizetype n, int* line) {
  if (i >= n) return i;
  if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
  ++*line;
  return i + 1;
}

}  // namespace

template <bool All>
RecordReader::Status RecordReader::read(QStringList& fields, FieldCount expected, bool multiLine, quint64 wanted) {
  const char* p = bytes_.constData();
  const qsizetype n = end_;
  pos_ = nextRecordStart(pos_, &line_);
  if (pos_ >= n) {
    pos_ = bytes_.size();
    recordStart_ = recordEnd_ = pos_;
    fields.clear();
    return Status::End;
  }
  qsizetype used = 0;
  qsizetype have = fields.size();
  QString* cells = have ? fields.data() : nullptr;
  if (text_.isNull()) {
    // Every field's text, with a 0 after it, takes at most the bytes it was
    // read from and the separator behind it (the last field: its 0 is the
    // one character more), so there are at most end_ + 1 texts.
    text_ = QString(end_ + 1, Qt::Uninitialized);
    written_ = 0;
    // The shares the texts will hold are counted in advance, in one step:
    // not one atomic count per field. What is left unused is given back
    // when the reader goes.
    sharesLeft_ = std::min<qsizetype>(end_ + 1, 1 << 30);
    text_.data_ptr().d->ref_.fetchAndAddRelaxed(static_cast<int>(sharesLeft_));
  } else if (written_ > 0) {
    // A reader whose records are taken one at a time and let go (a file
    // rewritten record by record) decodes each into the buffer's start
    // again: no text but the fields' own cells (each given this record's
    // text or dropped) holds a share of it, and the buffer's count is then
    // this reader's own share and those counted in advance. The whole
    // file's text is then never written out, nor its fresh memory touched.
    // The texts holding a share: when they are more than the cells, some
    // are elsewhere (a table's kept records) and the cells need no count.
    const qsizetype held = text_.data_ptr().d->ref_.loadRelaxed() - 1 - sharesLeft_;
    if (held <= have) {
      qsizetype inFields = 0;
      for (qsizetype i = 0; i < have; ++i) inFields += cells[i].data_ptr().d == text_.data_ptr().d;
      if (held == inFields) written_ = 0;
    }
  }
  char16_t* const base = reinterpret_cast<char16_t*>(text_.data_ptr().data());
  QArrayData* const shared = text_.data_ptr().d;
  // Takes the n characters decoded at base + written_ as the next field.
  auto take = [&](qsizetype n) __attribute__((always_inline)) {
    if (used == have) {
      fields.append(QString());
      cells = fields.data();
      have = fields.size();
    }
    QString& cell = cells[used++];
    QString::DataPointer& dp = cell.data_ptr();
    // A share of this buffer already (a list read into line after line)
    // moves on to the new text: no count changes hands.
    const bool ours = dp.d == shared;
    if (n == 0) {
      if (ours) {
        dp.d = nullptr;  // its share goes back to the reader's count
        dp.ptr = nullptr;
        dp.size = 0;
        ++sharesLeft_;
      } else {
        released_.release(cell);
      }
      return;
    }
    char16_t* out = base + written_;
    out[n] = 0;  // a text's utf16() is 0-terminated, as every QString's
    written_ += n + 1;
    if (ours) {
      dp.ptr = out;
      dp.size = n;
    } else if (sharesLeft_ > 0) {
      --sharesLeft_;  // counted in advance
      // The old text (of a table read before, given back into the list)
      // is let go with the others of its buffer, in one step.
      released_.release(cell);
      dp = QString::DataPointer(text_.data_ptr().d, out, n);
    } else {
      QString::DataPointer share = text_.data_ptr();  // counts one more share
      share.ptr = out;
      share.size = n;
      cell = QString(std::move(share));
    }
  };
  auto finish = [&] {
    if (fields.size() > used) fields.resize(used);
  };
  // A quote still open where the data ends: the fields read so far are
  // given, and the reader stands at the end.
  auto unterminated = [&] {
    finish();
    pos_ = recordEnd_ = end_;
    return Status::Unterminated;
  };
  const cp950::ReadTable& table = cp950::readTable();
  bool quoteInField = false;
  // From i, just after a field's closing quote, to its comma or line end:
  // blanks there are nothing; any other text is a quote inside the field,
  // damage, and its text (without quotes and trailing blanks) is decoded
  // at `out`, after the field's own. Gives the characters added.
  auto afterQuote = [&](qsizetype& i, char16_t* out) -> qsizetype {
    qsizetype e = i;
    bool text = false;
    for (; e < n && p[e] != ',' && p[e] != '\r' && p[e] != '\n'; ++e) text = text || !isBlank(p[e]);
    if (!text) {
      i = e;
      return 0;
    }
    quoteInField = true;
    qsizetype chars = 0;
    for (qsizetype j = i; j < e;) {
      if (p[j] == '"') {
        ++j;
        continue;
      }
      qsizetype len = 0;
      chars += cp950::decodeUntilAny<'"', '"', '"'>(table, out + chars, p + j, e - j, &len);
      j += len;
    }
    while (chars > 0 && (out[chars - 1] == u' ' || out[chars - 1] == u'\t')) --chars;
    i = e;
    return chars;
  };
  recordStart_ = pos_;
  bool damaged = false;
  bool lastBare = false;  // the last field read was not quoted
  qsizetype i = pos_;
  // A field not wanted is passed over by its stop bytes (below 0x40, never
  // the second byte of a pair: it ends where decoding it would end).
  [[maybe_unused]] StopBits stops(p, n);
  for (;;) {
    while (i < n && isBlank(p[i])) ++i;
    lastBare = !(i < n && p[i] == '"');
    if (!All && !((wanted >> std::min<qsizetype>(used, 63)) & 1)) {
      if (i < n && p[i] == '"') {
        ++i;
        // Most such fields are empty: their closing quote is the next byte.
        for (;;) {
          if (i >= n || p[i] != '"') i = stops.quoteOrEnd(i);
          if (i >= n || p[i] == '"') break;
          if (!multiLine) {
            damaged = true;  // a line end inside a quote where no field may hold one
            break;
          }
          // Within a field that may hold line breaks: a line feed is counted.
          if (p[i] == '\n') ++line_;
          ++i;
        }
        take(0);
        if (i >= n) return unterminated();
        if (p[i] == '"') {
          ++i;
          if (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n') {
            const qsizetype e = stops.commaOrEnd(i);
            for (; i < e; ++i) quoteInField = quoteInField || !isBlank(p[i]);
          }
        }
      } else {
        i = stops.commaOrEnd(i);
        take(0);
      }
    } else if (i < n && p[i] == '"' && !multiLine) {
      // The common field: its end found while it is decoded.
      qsizetype len = 0;
      qsizetype chars =
          cp950::decodeUntilAny<'"', '\r', '\n'>(table, base + written_, p + i + 1, n - i - 1, &len);
      i += 1 + len;
      if (i >= n) {
        take(chars);
        return unterminated();
      }
      if (p[i] == '"') {
        ++i;
        if (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n') chars += afterQuote(i, base + written_ + chars);
      } else {
        damaged = true;  // a line end inside a quote where no field may hold one
      }
      take(chars);
    } else if (i < n && p[i] == '"') {
      // A field that may hold line breaks: decoded on through each line
      // feed (counted), up to its closing quote.
      ++i;
      qsizetype chars = 0;
      for (;;) {
        qsizetype len = 0;
        chars += cp950::decodeUntilAny<'"', '\n', '\n'>(table, base + written_ + chars, p + i,
                                                         n - i, &len);
        i += len;
        if (i < n && p[i] == '\n') {
          base[written_ + chars++] = u'\n';
          ++i;
          ++line_;
          continue;
        }
        break;
      }
      if (i >= n) {
        take(chars);
        return unterminated();
      }
      ++i;
      chars += afterQuote(i, base + written_ + chars);
      take(chars);
    } else {
      qsizetype len = 0;
      qsizetype chars =
          cp950::decodeUntilAny<',', '\r', '\n'>(table, base + written_, p + i, n - i, &len);
      i += len;
      const char16_t* out = base + written_;
      while (chars > 0 && (out[chars - 1] == u' ' || out[chars - 1] == u'\t')) --chars;
      take(chars);
    }
    if (i < n && p[i] == ',') {
      ++i;
      continue;
    }
    break;
  }
  // A record that ends early where its file allows it gets its missing
  // fields, empty.
  const bool whole =
      !damaged && expected.takes(used, i < n) && !cutInBareField(expected, i < bytes_.size(), lastBare);
  if (whole)
    while (used < expected.fields) take(0);
  finish();
  recordEnd_ = i;
  pos_ = pastLineEnd(p, i, n, &line_);
  if (!whole) return Status::WrongCount;
  return quoteInField ? Status::QuoteInField : Status::Ok;
}

RecordReader::Status RecordReader::nextWhere(QStringList& fields, FieldCount expected, int field, QStringView text,
                                             bool* matched) {
  *matched = true;
  const char* p = bytes_.constData();
  const qsizetype n = end_;
  // Nothing of the reader changes until the record is passed over.
  int line = line_;
  const qsizetype start = nextRecordStart(pos_, &line);
  if (start >= n) return next(fields, expected);
  // The record's fields found by their separators alone; the wanted one's
  // bytes noted. Any other record is read by next(), damage told as there.
  qsizetype from = -1, to = -1, i = start;
  bool quoted = false, lastQuoted = false;
  int count = 0, k = 0;
  const bool plain = plainFields(
      p, n, start,
      [&](qsizetype f, qsizetype t, bool q) {
        if (k++ == field) from = f, to = t, quoted = q;
        lastQuoted = q;
      },
      &i, &count);
  if (!plain || !expected.takes(count, i < n) || cutInBareField(expected, i < bytes_.size(), !lastQuoted))
    return next(fields, expected);
  // A field the record ends before reads as empty where its file allows it.
  if (from < 0) {
    if (field >= expected.fields || text.isEmpty()) return next(fields, expected);
  } else if (text.size() <= to - from) {
    // The field decoded as next() would decode it (a byte gives at most one
    // character: a field of fewer bytes than the text cannot read as it).
    QVarLengthArray<char16_t, 256> out(to - from);
    const qsizetype chars = decodePlain(cp950::readTable(), out.data(), p, from, to, quoted);
    if (QStringView(out.data(), chars) == text) return next(fields, expected);
  }
  *matched = false;
  recordStart_ = start;
  recordEnd_ = i;
  pos_ = pastLineEnd(p, i, n, &line);
  line_ = line;
  return Status::Ok;
}

RecordReader::Status RecordReader::nextSlices(RecordSlices& fields, FieldCount expected) {
  fields.slices_.clear();
  fields.data_ = bytes_.constData();
  const char* p = bytes_.constData();
  const qsizetype n = end_;
  int line = line_;
  const qsizetype start = nextRecordStart(pos_, &line);
  qsizetype i = start;
  int count = 0;
  bool lastQuoted = false;
  if (start >= n ||
      !plainFields(
          p, n, start,
          [&](qsizetype f, qsizetype t, bool q) {
            fields.slices_.append({f, t, q});
            lastQuoted = q;
          },
          &i, &count) ||
      !expected.takes(count, i < n) || cutInBareField(expected, i < bytes_.size(), !lastQuoted)) {
    // The end, or a record that is no plain one: as next() reads it (any
    // status but Ok), without its fields.
    fields.slices_.clear();
    QStringList texts;
    const Status st = next(texts, expected);
    fields.start_ = recordStart_;
    fields.end_ = recordEnd_;
    return st;
  }
  fields.start_ = start;
  fields.end_ = i;
  fields.addMissing(expected.fields);
  recordStart_ = start;
  recordEnd_ = i;
  pos_ = pastLineEnd(p, i, n, &line);
  line_ = line;
  return Status::Ok;
}

void RecordSlices::addMissing(int fields) {
  while (slices_.size() < fields) slices_.append({end_, end_, false, true});
}

qsizetype RecordSlices::decode(qsizetype k, char16_t* out) const {
  const Slice& s = slices_[k];
  return decodePlain(cp950::readTable(), out, data_, s.from, s.to, s.quoted);
}

QString RecordSlices::text(qsizetype k) const {
  if (isEmpty(k)) return QString();
  QString s(byteSize(k), Qt::Uninitialized);
  s.truncate(decode(k, reinterpret_cast<char16_t*>(s.data())));
  return s;
}

bool RecordSlices::equals(qsizetype k, QStringView text) const {
  // A byte gives at most one character.
  if (text.size() > byteSize(k)) return false;
  // Compared character by character as the field is decoded, with no text
  // made of it (a file checked against the table read from it compares
  // every field of it). A slice holds none of the bytes decoding stops at,
  // so its characters are its bytes read alone or in pairs, up to its end.
  const Slice& s = slices_[k];
  const auto* p = reinterpret_cast<const unsigned char*>(data_);
  const cp950::ReadTable& table = cp950::readTable();
  const char16_t* want = text.utf16();
  const qsizetype m = text.size();
  // A bare field's text never ends with a blank: its blanks at the end are
  // none of it.
  if (!s.quoted && m > 0 && (want[m - 1] == u' ' || want[m - 1] == u'\t')) return false;
  // The field's next character, from byte i on (the second of a pair of
  // kept bytes waits in `held`).
  char16_t held[2];
  qsizetype heldCount = 0, heldAt = 0;
  auto next = [&](qsizetype& i) {
    if (heldAt < heldCount) return held[heldAt++];
    const char16_t c = p[i];
    if (c < 0x80) {
      ++i;
      return c;
    }
    heldCount = heldAt = 0;
    i += cp950::decodeHigh(table, p, i, s.to, held, heldCount);
    return held[heldAt++];
  };
  qsizetype i = s.from;
  for (qsizetype j = 0; j < m; ++j)
    if ((i >= s.to && heldAt == heldCount) || next(i) != want[j]) return false;
  // More than the text: a quoted field's is text; a bare field's may be
  // the blanks it ends with.
  if ((i < s.to || heldAt < heldCount) && s.quoted) return false;
  if (heldAt < heldCount) return false;  // a kept byte is no blank
  while (i < s.to) {
    const char16_t c = next(i);
    if (c != u' ' && c != u'\t') return false;
  }
  return true;
}

double RecordSlices::number(qsizetype k) const {
  return withText(k, [](QStringView t) { return Val(t); });
}

bool RecordSlices::placedAsText(qsizetype k) const {
  const Slice& s = slices_[k];
  if (!s.quoted || s.missing) return false;
  // The opening quote right after the comma before it (or at the record's
  // start), the closing one right before the comma after it (or the end).
  const qsizetype open = s.from - 1, after = s.to + 1;
  if (k == 0 ? open != start_ : data_[open - 1] != ',') return false;
  return k == size() - 1 ? after == end_ : data_[after] == ',';
}

bool RecordSlices::placedBare(qsizetype k) const {
  const Slice& s = slices_[k];
  if (s.quoted || s.missing) return false;
  // No blanks before it (its slice starts after them) nor after it (its
  // slice runs to the comma or the end).
  if (k == 0 ? s.from != start_ : data_[s.from - 1] != ',') return false;
  return s.to == s.from || !isBlank(data_[s.to - 1]);
}

bool RecordSlices::readsBack() const { return cp950::roundTrips(data_ + start_, end_ - start_); }

QByteArrayView RecordSlices::fieldBytes(qsizetype first, qsizetype last) const {
  const Slice& a = slices_[first];
  const Slice& b = slices_[last];
  const qsizetype from = a.quoted ? a.from - 1 : a.from;
  const qsizetype to = b.quoted ? b.to + 1 : b.to;
  return QByteArrayView(data_ + from, to - from);
}

void RecordSlices::find(QByteArrayView data, qsizetype start, FieldCount expected) {
  slices_.clear();
  data_ = data.data();
  start_ = end_ = start;
  int count = 0;
  plainFields(
      data.data(), data.size(), start, [&](qsizetype f, qsizetype t, bool q) { slices_.append({f, t, q}); }, &end_,
      &count);
  addMissing(expected.fields);
}

QStringList splitRecord(const QString& line) {
  QStringList fields;
  const qsizetype n = line.size();
  qsizetype i = 0;
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  for (;;) {
    while (i < n && blank(line[i])) ++i;
    if (i < n && line[i] == u'"') {
      const qsizetype start = ++i;
      while (i < n && line[i] != u'"') ++i;
      QString field = line.mid(start, i - start);
      // Text after the closing quote is kept, as the reader keeps it.
      const qsizetype after = i < n ? i + 1 : n;
      while (i < n && line[i] != u',') ++i;
      if (after < i) {
        QString rest = line.mid(after, i - after);
        rest.remove(u'"');
        qsizetype e = rest.size();
        while (e > 0 && blank(rest[e - 1])) --e;
        field += rest.left(e);
      }
      fields.append(field);
    } else {
      const qsizetype start = i;
      while (i < n && line[i] != u',') ++i;
      qsizetype end = i;
      while (end > start && blank(line[end - 1])) --end;
      fields.append(line.mid(start, end - start));
    }
    if (i < n && line[i] == u',') {
      ++i;
      continue;
    }
    return fields;
  }
}

namespace {

// The fields written with "?" for a character whose bytes left their
// writer, the latest last (a few at most: a write that holds one is refused
// and the text mended), each with the thread that made it.
struct Unstorable {
  QByteArray field;
  QString character;
  QThread* thread = nullptr;
};
std::mutex g_unstorableMutex;
std::deque<Unstorable> g_unstorable;
std::atomic_bool g_anyUnstorable{false};
std::atomic<quint64> g_unstorableNotes{0};
constexpr size_t kUnstorableKept = 64;

// The first character of `text` code page 950 cannot hold.
QString firstUnstorable(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView c = text.sliced(i, n);
    bool ok = true;
    QByteArray bytes;
    cp950::appendEncoded(bytes, c, &ok);
    if (!ok) return c.toString();
    i += n - 1;
  }
  return QString();
}

// The notes of a thread are forgotten when it is idle in its outermost
// event loop: the action that made them is over, every write of it made.
void forgetThreadsNotes() {
  QThread* const thread = QThread::currentThread();
  if (thread->loopLevel() > 1 || !g_anyUnstorable) return;
  std::lock_guard lock(g_unstorableMutex);
  std::erase_if(g_unstorable, [&](const Unstorable& u) { return u.thread == thread; });
  g_anyUnstorable = !g_unstorable.empty();
}

void forgetWhenIdle() {
  thread_local QPointer<QAbstractEventDispatcher> hooked;
  QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || dispatcher == hooked.data()) return;
  hooked = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, forgetThreadsNotes);
}

}  // namespace

void RecordWriter::note(qsizetype from, QStringView text) {
  ++g_unstorableNotes;
  const QByteArrayView field = QByteArrayView(out_).sliced(from);
  for (const Lost& l : lost_)
    if (l.field == field) return;
  lost_.push_back({field.toByteArray(), firstUnstorable(text)});
}

void RecordWriter::handOver() const {
  forgetWhenIdle();
  QThread* const thread = QThread::currentThread();
  std::lock_guard lock(g_unstorableMutex);
  for (Lost& l : lost_) {
    const auto same = std::find_if(g_unstorable.begin(), g_unstorable.end(), [&](const Unstorable& u) {
      return u.field == l.field && u.thread == thread;
    });
    if (same != g_unstorable.end()) continue;
    g_unstorable.push_back({std::move(l.field), std::move(l.character), thread});
    if (g_unstorable.size() > kUnstorableKept) g_unstorable.pop_front();
  }
  lost_.clear();
  g_anyUnstorable = !g_unstorable.empty();
}

namespace {
// Whether `field` stands in `bytes` as a whole field: at a line's start or
// after a comma, and before a comma, a line end or the end (a short field
// such as "?" inside another field is not it).
bool holdsField(QByteArrayView bytes, QByteArrayView field) {
  if (field.isEmpty()) return false;
  for (qsizetype k = bytes.indexOf(field); k >= 0; k = bytes.indexOf(field, k + 1)) {
    const qsizetype end = k + field.size();
    const bool starts = k == 0 || bytes[k - 1] == ',' || bytes[k - 1] == '\n';
    const bool ends = end == bytes.size() || bytes[end] == ',' || bytes[end] == '\r' || bytes[end] == '\n';
    if (starts && ends) return true;
  }
  return false;
}
}  // namespace

QString takeUnstorableIn(QByteArrayView bytes) {
  if (!g_anyUnstorable) return QString();
  std::lock_guard lock(g_unstorableMutex);
  for (auto it = g_unstorable.begin(); it != g_unstorable.end(); ++it) {
    if (!holdsField(bytes, it->field)) continue;
    const QString c = it->character;
    g_unstorable.erase(it);
    g_anyUnstorable = !g_unstorable.empty();
    return c;
  }
  return QString();
}

quint64 unstorableNotes() { return g_unstorableNotes; }

void forgetUnstorable() {
  std::lock_guard lock(g_unstorableMutex);
  g_unstorable.clear();
  g_anyUnstorable = false;
}

QString withoutQuotes(const QString& s) {
  if (!s.contains(u'"')) return s;
  QString t = s;
  t.remove(u'"');
  return t;
}

void RecordWriter::sep() {
  if (!first_) out_.append(',');
  first_ = false;
}

RecordWriter& RecordWriter::text(const QString& s) {
  bool ok = true;
  const qsizetype from = out_.size() + (first_ ? 0 : 1);
  cp950::appendQuotedField(out_, first_ ? 0 : ',', s, &ok);
  first_ = false;
  lossless_ = lossless_ && ok;
  if (!ok) note(from, s);
  return *this;
}

RecordWriter& RecordWriter::number(double v) {
  sep();
  // Whole numbers below 10^15 (nearly every number of the files) print
  // their digits as "%.15G" would, without a string in between.
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    char buf[24];
    char* e = buf + sizeof buf;
    char* b = e;
    long long n = static_cast<long long>(v);
    const bool neg = n < 0;
    unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(n) : n;
    do {
      *--b = static_cast<char>('0' + a % 10);
      a /= 10;
    } while (a);
    if (neg) *--b = '-';
    out_.append(b, e - b);
  } else {
    char buf[40];
    out_.append(buf, numberChars(v, buf));
  }
  return *this;
}

RecordWriter& RecordWriter::bare(const QString& s) {
  sep();
  bool ok = true;
  const qsizetype from = out_.size();
  cp950::appendEncoded(out_, s, &ok);
  lossless_ = lossless_ && ok;
  if (!ok) note(from, s);
  return *this;
}

RecordWriter& RecordWriter::endRecord() {
  out_.append("\r\n", 2);
  first_ = true;
  return *this;
}

RecordWriter& RecordWriter::rawBytes(const QByteArray& b) {
  out_.append(b);
  first_ = true;
  return *this;
}

}  // namespace platform
