#include "platform/core/text_files.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/cp950.h"

namespace platform {
namespace {

// Reads run on more than one thread (the goods and stock files are read
// ahead): the decisions are kept under a lock.
std::mutex g_mutex;
// By full path: the file's stamp when it was last read or written by the
// program, and what its bytes were then.
std::map<QString, std::pair<FileStamp, Charset>> g_charsets;
// The states of files already handed out for telling, and those waiting.
std::set<std::pair<QString, std::tuple<quint64, quint64, qint64, qint64, qint64, qint64, qint64>>> g_told;
QStringList g_pending;

auto key(const FileStamp& s) {
  return std::make_tuple(s.device, s.number, s.size, s.seconds, s.nanoseconds, s.changeSeconds,
                         s.changeNanoseconds);
}

void remember(const QString& full, const FileStamp& stamp, Charset charset) {
  std::lock_guard lock(g_mutex);
  if (!stamp.known || charset == Charset::Unknown)
    g_charsets.erase(full);
  else
    g_charsets[full] = {stamp, charset};
}

void note(const QString& programPath, const FileRead& r, Charset charset) {
  const QString full = path(programPath);
  remember(full, r.stamp, charset);
  if (charset != Charset::Utf8) return;
  std::lock_guard lock(g_mutex);
  if (g_told.insert({full, key(r.stamp)}).second && !g_pending.contains(programPath))
    g_pending.append(programPath);
}

// How many of a file's first bytes decide whether it is UTF-16 (and, for
// lookAtCharset, what else it is, where they can).
constexpr qsizetype kFirstBytes = 16 * 1024;

// UTF-16 without its mark: read as UTF-16 (little or big end first), the
// first bytes are text (no NUL, no control character but tab and line
// ends, no half of a surrogate pair alone) and a quarter of their pairs and
// more are a plain character beside a NUL, as a spreadsheet's quotes,
// commas and digits are. Code page 950 bytes with NULs in them (damage, or
// a save that kept such damage) never read so.
bool looksUtf16(QByteArrayView bytes) {
  const QByteArrayView first = bytes.first(std::min(bytes.size(), kFirstBytes));
  if (first.size() < 16 || !std::memchr(first.data(), 0, size_t(first.size()))) return false;
  for (const bool little : {true, false}) {
    qsizetype plain = 0, pairs = 0;
    bool text = true;
    char16_t high = 0;  // a high surrogate waiting for its low half
    for (qsizetype i = 0; text && i + 1 < first.size(); i += 2, ++pairs) {
      const unsigned char a = static_cast<unsigned char>(first[i]), b = static_cast<unsigned char>(first[i + 1]);
      const char16_t u = little ? char16_t(a | b << 8) : char16_t(b | a << 8);
      const bool low = u >= 0xDC00 && u <= 0xDFFF;
      if (u == 0 || (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (high != 0) != low) text = false;
      high = u >= 0xD800 && u <= 0xDBFF ? u : 0;
      plain += u < 0x80;
    }
    if (text && plain >= 8 && 4 * plain >= pairs) return true;
  }
  return false;
}

constexpr char kMark[] = "\xEF\xBB\xBF";

// What bytes are. `whole`: they are the whole file; else its first bytes,
// and Unknown where the rest could decide otherwise. `cut`: UTF-8 cut off
// in its last character, bytes whose text up to there says UTF-8.
Charset decide(QByteArrayView bytes, bool whole, bool* cut = nullptr) {
  if (cut) *cut = false;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || looksUtf16(bytes)) return Charset::Utf16;
  const bool marked = bytes.startsWith(kMark);
  const QByteArrayView body = bytes.sliced(marked ? 3 : 0);
  const cp950::Utf8Reading u = cp950::readUtf8(body.data(), body.size());
  using State = cp950::Utf8Reading::State;
  if (u.state == State::Not) return Charset::Cp950;
  if (!whole) return Charset::Unknown;
  if (u.state == State::CutAtEnd) {
    // A code page 950 file cut inside its last character is damage, read
    // as such, where its text so far says code page 950.
    if (cut) *cut = marked || u.saysUtf8();
    return Charset::Cp950;
  }
  return marked || u.saysUtf8() ? Charset::Utf8 : Charset::Cp950;
}

// The text of UTF-8 bytes; false when they are not UTF-8 throughout (a
// byte that is no part of a character, a character cut off at the end).
bool utf8Text(QByteArrayView bytes, QString* text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                   QStringDecoder::Flag::ConvertInitialBom);
  *text = decoder.decode(bytes);
  return !decoder.hasError();
}

// The first character of `text` code page 950 cannot hold, and its line.
QString firstUnstorable(const QString& text, int* line) {
  *line = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\n') ++*line;
    if (cp950::canEncode(c)) continue;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) return text.mid(i, 2);
    return QString(c);
  }
  return QString();
}

// The read of a file that is there but holds no text this program can read.
FileRead notReadable(const QString& p, const QString& reason) {
  FileRead failed;
  failed.outcome = ReadOutcome::Unreadable;
  failed.file = p;
  failed.error = EILSEQ;
  failed.reason = reason;
  rememberUnreadable(p, reason);
  return failed;
}

const QString kUtf16Reason = QStringLiteral(
    "檔案是以 Unicode（UTF-16）編碼存檔的，本程式無法讀取，請把檔案另存為 Big5 編碼");

}  // namespace

Charset charsetOf(QByteArrayView bytes, bool* cut) { return decide(bytes, true, cut); }

FileRead readText(const QString& p, qsizetype (*room)(qsizetype size)) {
  FileRead r = readFile(p, room);
  if (!r.read()) {
    remember(path(p), r.stamp, Charset::Unknown);
    return r;
  }
  bool cut = false;
  const Charset charset = decide(r.bytes, true, &cut);
  if (charset == Charset::Utf16) {
    note(p, r, Charset::Unknown);
    return notReadable(p, kUtf16Reason);
  }
  if (cut) {
    // UTF-8 text whose last character was cut off: a file cut short (its
    // save or copy did not end), never code page 950 to rewrite.
    note(p, r, Charset::Unknown);
    return notReadable(p, QStringLiteral("檔案是以 UTF-8 編碼存檔的，但結尾的字元不完整，"
                                         "檔案可能只存了一部分，請把檔案另存為 Big5 編碼"));
  }
  if (charset == Charset::Cp950) {
    note(p, r, Charset::Cp950);
    return r;
  }
  QString text;
  const bool marked = r.bytes.startsWith(kMark);
  utf8Text(QByteArrayView(r.bytes).sliced(marked ? 3 : 0), &text);
  bool ok = true;
  QByteArray bytes;
  bytes.reserve(text.size() * 2 + (room ? room(text.size() * 2) : 0));
  cp950::appendEncoded(bytes, text, &ok);
  if (!ok) {
    int line = 0;
    const QString c = firstUnstorable(text, &line);
    note(p, r, Charset::Unknown);
    return notReadable(p, QStringLiteral("檔案是以 UTF-8 編碼存檔的，第 %1 行的「%2」無法以 Big5 編碼存放，"
                                         "請把它改掉，或把檔案另存為 Big5 編碼")
                              .arg(line)
                              .arg(c));
  }
  r.bytes = std::move(bytes);
  note(p, r, Charset::Utf8);
  return r;
}

Charset charsetAt(const QString& p, const FileStamp& stamp) {
  if (!stamp.known) return Charset::Unknown;
  std::lock_guard lock(g_mutex);
  const auto it = g_charsets.find(path(p));
  return it != g_charsets.end() && it->second.first == stamp ? it->second.second : Charset::Unknown;
}

FileStamp stampDecidedAs(const QString& p, Charset charset) {
  std::lock_guard lock(g_mutex);
  const auto it = g_charsets.find(path(p));
  return it != g_charsets.end() && it->second.second == charset ? it->second.first : FileStamp{};
}

void noteWritten(const QString& p, const FileStamp& before, const FileStamp& after, QByteArrayView bytes,
                 bool whole) {
  const QString full = path(p);
  Charset now = Charset::Unknown;
  if (whole || before.size <= 0)
    now = decide(bytes, true);
  else if (charsetAt(p, before) == Charset::Cp950)
    now = Charset::Cp950;  // code page 950 records after code page 950 text
  remember(full, after, now);
}

CharsetLook lookAtCharset(const QString& p) {
  CharsetLook look;
  auto whole = [&] {
    look.read = readText(p);
    look.charset = look.read.read() ? charsetAt(p, look.read.stamp) : Charset::Unknown;
    return look;
  };
  // A file whose last read failed is read whole: it is to read again.
  if (readFailed(p)) return whole();
  FileStamp now;
  if (fileStamp(p, &now)) {
    look.charset = charsetAt(p, now);
    if (look.charset == Charset::Cp950 || look.charset == Charset::Utf8) {
      look.read.outcome = ReadOutcome::Read;
      look.read.file = p;
      look.read.stamp = now;
      return look;
    }
  }
  // Its first bytes decide most files (a code page 950 file at its first
  // Chinese character).
  FileRead first = readStart(p, kFirstBytes);
  if (first.read() && first.stamp.size > first.bytes.size()) {
    const Charset charset = decide(first.bytes, false);
    if (charset == Charset::Cp950) {
      note(p, first, charset);
      first.bytes = QByteArray();
      look.read = std::move(first);
      look.charset = charset;
      return look;
    }
  }
  if (first.absent()) {
    look.read = std::move(first);
    return look;
  }
  return whole();
}

QStringList takeUtf8Notices() {
  std::lock_guard lock(g_mutex);
  return std::exchange(g_pending, {});
}

void forgetUtf8Reads() {
  std::lock_guard lock(g_mutex);
  g_charsets.clear();
  g_told.clear();
  g_pending.clear();
}

}  // namespace platform
