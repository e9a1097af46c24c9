#include "platform/core/cp950.h"
#include "platform/core/cp950_fields.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace platform::cp950 {
namespace {

// Decode table: single bytes and every lead/trail pair; 0 means "no
// character". Encode table: one code for every BMP code unit, 0 for none.
struct Tables {
  std::array<char16_t, 256> single{};
  std::unique_ptr<char16_t[]> pair;     // [lead - 0x80][trail]
  std::unique_ptr<uint16_t[]> encode;   // [code unit]
  // For reading: see ReadTable.
  std::unique_ptr<char16_t[]> read;
  std::array<char16_t, 128> high{};
  // Bit c set: code unit c encodes to two bytes (every other one, "?" for
  // none included, to one). 8 KB, where the encode table is 128 KB: the
  // measuring of many texts keeps it at hand.
  std::array<uint64_t, 1024> wide{};
  // Bit (lead - 0x80) * 256 + trail set: the pair decodes to a character
  // that encodes to it again (4 KB: checking many files' bytes keeps it at
  // hand, where the two tables it stands for take 192 KB).
  std::array<uint64_t, 512> back{};
};

bool isLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool isTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }
// Whether a lead and trail byte that are assigned no character are kept
// together, as two kept bytes (the second byte is then never the first of
// the next pair, whatever follows): where the trail byte is one a kept byte
// stands for. (Every such pair of code page 950 is; a plain trail byte
// would read as itself after the lead byte kept alone.)
bool keepsPair(unsigned char lead, unsigned char trail) { return isLead(lead) && isTrail(trail) && trail > 0x80; }

// One character through iconv; returns false when it does not convert.
bool convert(iconv_t cd, const char* in, size_t inLen, char* out, size_t outCap, size_t* outLen) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* ip = const_cast<char*>(in);
  char* op = out;
  size_t il = inLen, ol = outCap;
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return false;
  *outLen = outCap - ol;
  return true;
}

// The user-defined areas, in the order the original platform numbers them
// onto the private-use characters from U+E000: every trail byte of each
// lead byte in turn (the last area begins at trail byte 0xA1 of 0xC6).
struct UserArea {
  int firstLead, firstTrail, lastLead;
};
constexpr UserArea userAreas[] = {
    {0xFA, 0x40, 0xFE}, {0x8E, 0x40, 0xA0}, {0x81, 0x40, 0x8D}, {0xC6, 0xA1, 0xC8}};

// Characters that two byte pairs decode to: text is written with the pair
// the original platform writes (the other pair reads the same, but a
// rewrite gives the first). Any other duplicate keeps its first pair.
struct Preferred {
  char16_t unit;
  uint16_t code;
};
constexpr Preferred preferred[] = {
    {0x5341, 0xA451}, {0x5345, 0xA4CA},  // 十 卅 (also at 0xA2CC, 0xA2CE)
    {0x2550, 0xF9F9}, {0x255E, 0xF9E9}, {0x2561, 0xF9EB}, {0x256A, 0xF9EA},  // ═ ╞ ╡ ╪
};

const Tables& buildTables() {
  static Tables t;
  static std::once_flag once;
  std::call_once(once, [] {
    t.pair.reset(new char16_t[128 * 256]());
    t.encode.reset(new uint16_t[65536]());
    iconv_t dec = iconv_open("UTF-16LE", "CP950");
    char out[8];
    size_t n = 0;
    for (int b = 0; b < 0x80; ++b) t.single[b] = static_cast<char16_t>(b);
    if (dec != reinterpret_cast<iconv_t>(-1)) {
      for (int b = 0x80; b < 0x100; ++b) {
        char in = static_cast<char>(b);
        if (convert(dec, &in, 1, out, sizeof out, &n) && n == 2)
          t.single[b] = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                              (static_cast<unsigned char>(out[1]) << 8));
      }
      for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
          if (!isTrail(static_cast<unsigned char>(trail))) continue;
          char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
          if (convert(dec, in, 2, out, sizeof out, &n) && n == 2)
            t.pair[(lead - 0x80) * 256 + trail] = static_cast<char16_t>(
                static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
        }
      iconv_close(dec);
    }
    char16_t next = 0xE000;
    for (const UserArea& a : userAreas)
      for (int lead = a.firstLead; lead <= a.lastLead; ++lead)
        for (int trail = lead == a.firstLead ? a.firstTrail : 0x40; trail <= 0xFE; ++trail)
          if (isTrail(static_cast<unsigned char>(trail)))
            t.pair[(lead - 0x80) * 256 + trail] = next++;

    // A byte that reads as no character (a lead byte alone or before a byte
    // that makes no assigned pair with it, 0xFF) is kept as it is: it reads
    // as a private-use character of its own and is written back as that
    // byte, so that a rewrite never turns a byte it cannot read into "?".
    for (int b = 0x81; b < 0x100; ++b)
      if (!t.single[b]) t.single[b] = static_cast<char16_t>(keptByteBase + b);

    // Encoding is decoding turned round, so that whatever is read can be
    // written back and nothing else can.
    for (int b = 0; b < 0x100; ++b)
      if (t.single[b] && !t.encode[t.single[b]]) t.encode[t.single[b]] = static_cast<uint16_t>(b);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const char16_t u = t.pair[(lead - 0x80) * 256 + trail];
        if (u && !t.encode[u]) t.encode[u] = static_cast<uint16_t>(lead << 8 | trail);
      }
    for (const Preferred& p : preferred) t.encode[p.unit] = p.code;
    for (int u = 0; u < 65536; ++u)
      if (t.encode[u] >= 0x100) t.wide[static_cast<size_t>(u >> 6)] |= uint64_t{1} << (u & 63);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const int k = (lead - 0x80) * 256 + trail;
        const char16_t u = t.pair[k];
        if (u && t.encode[u] == (lead << 8 | trail))
          t.back[static_cast<size_t>(k >> 6)] |= uint64_t{1} << (k & 63);
      }

    t.read.reset(new char16_t[128 * 256]);
    for (int b = 0x80; b < 0x100; ++b) {
      t.high[b - 0x80] = t.single[b] ? t.single[b] : u'?';
      for (int next = 0; next < 0x100; ++next) {
        char16_t& r = t.read[(b - 0x80) * 256 + next];
        const char16_t c = isLead(static_cast<unsigned char>(b)) && isTrail(static_cast<unsigned char>(next))
                               ? t.pair[(b - 0x80) * 256 + next]
                               : char16_t{0};
        r = c ? c : keepsPair(static_cast<unsigned char>(b), static_cast<unsigned char>(next)) ? keptPair : notPair;
      }
    }
  });
  return t;
}

// Built once; later calls only test the guard of the local static.
const Tables& tables() {
  static const Tables& t = buildTables();
  return t;
}

}  // namespace

const ReadTable& readTable() {
  static const ReadTable r{tables().read.get(), tables().high.data()};
  return r;
}

QString decode(const char* data, qsizetype size) {
  QString out;
  decodeInto(out, data, size);
  return out;
}

void decodeInto(QString& out, const char* data, qsizetype size) {
  if (out.size() != size) out.resize(size);
  if (size == 0) return;
  const qsizetype n = decodeTo(reinterpret_cast<char16_t*>(out.data()), data, size);
  if (n != size) out.resize(n);
}

namespace {

// Whether the eight bytes at p are all plain (below 0x80).
inline bool eightPlain(const unsigned char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return !(w & 0x8080808080808080ULL);
}

}  // namespace

qsizetype decodeTo(char16_t* o, const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  // A leading ASCII run (codes, numbers, dates' digits) is found eight bytes
  // at a time and widened in one loop.
  qsizetype i = 0;
  while (i + 8 <= size && eightPlain(p + i)) i += 8;
  while (i < size && p[i] < 0x80) ++i;
  for (qsizetype k = 0; k < i; ++k) o[k] = p[k];
  if (i == size) return size;
  const Tables& t = tables();
  qsizetype n = i;
  while (i < size) {
    unsigned char b = p[i];
    if (b < 0x80) {
      o[n++] = b;
      ++i;
      continue;
    }
    if (isLead(b) && i + 1 < size && isTrail(p[i + 1])) {
      if (const char16_t c = t.pair[(b - 0x80) * 256 + p[i + 1]]) {
        o[n++] = c;
        i += 2;
        continue;
      }
      if (keepsPair(b, p[i + 1])) {
        o[n++] = t.single[b];
        o[n++] = t.single[p[i + 1]];
        i += 2;
        continue;
      }
    }
    char16_t c = t.single[b];
    o[n++] = c ? c : u'?';
    ++i;
  }
  return n;
}

qsizetype decodeUntil(char16_t* o, const char* data, qsizetype size, uint64_t stops,
                      qsizetype* used) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  // The stops the record reader asks for.
  constexpr uint64_t quoted = stopAt('"') | stopAt('\r') | stopAt('\n');
  constexpr uint64_t bare = stopAt(',') | stopAt('\r') | stopAt('\n');
  constexpr uint64_t multiLine = stopAt('"') | stopAt('\n');
  const ReadTable& t = readTable();
  if (stops == quoted) return decodeUntilAny<'"', '\r', '\n'>(t, o, data, size, used);
  if (stops == bare) return decodeUntilAny<',', '\r', '\n'>(t, o, data, size, used);
  if (stops == multiLine) return decodeUntilAny<'"', '\n', '\n'>(t, o, data, size, used);
  qsizetype i = 0, n = 0;
  while (i < size) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      if (b < 0x40 && (stops >> b & 1)) break;
      o[n++] = b;
      ++i;
      continue;
    }
    i += decodeHigh(t, p, i, size, o, n);
  }
  *used = i;
  return n;
}

namespace {

// Where a space goes between a kept lead byte and what follows it: fed the
// code of each character as it is written (code >> 8 is the first byte of a
// pair), it says where one must stand. A kept byte that is the second of an
// unassigned pair the reading kept together (see keepsPair) is no lead.
class KeptApart {
 public:
  explicit KeptApart(const Tables& t) : t_(t) {}
  // Whether a space must be written before the character `u`, written as
  // `code`: where its first byte would make a character with the kept lead
  // byte, or an unassigned pair that reads as two kept bytes, unless `u` is
  // itself that second kept byte.
  bool before(char16_t u, uint16_t code) const {
    if (!lead_) return false;
    const unsigned char first = static_cast<unsigned char>(code >= 0x100 ? code >> 8 : code);
    if (t_.pair[(lead_ - 0x80) * 256 + first] != 0) return true;
    return keepsPair(lead_, first) && !(isKeptByte(u) && code < 0x100);
  }
  // The character `u` was written as `code` (after a space, where before()
  // asked for one).
  void wrote(char16_t u, uint16_t code, bool spaced) {
    const bool second = lead_ && !spaced && code < 0x100 && keepsPair(lead_, static_cast<unsigned char>(code));
    lead_ = !second && isKeptByte(u) && isLead(static_cast<unsigned char>(code)) ? static_cast<unsigned char>(code) : 0;
  }

 private:
  const Tables& t_;
  unsigned char lead_ = 0;
};

// The one loop behind every encoding: grows `out` once by the most the text
// can take, writes through a raw pointer and trims to what was written.
//
// A kept lead byte is written back as itself, so it must never be joined to
// the byte after it: where the text goes on with a byte that would make a
// character with it (a quote dropped between them, or two texts put
// together), a space stands between the two (see KeptApart). Every
// character then reads back as written, the kept byte included. (A kept
// byte takes one byte and its space one more: never more than two bytes a
// character.)
template <bool DropQuotes>
void appendThroughTable(QByteArray& out, QStringView text, bool* ok, char lead = 0, char quote = 0) {
  const qsizetype old = out.size();
  const qsizetype n = text.size();
  if (n == 0 && !lead && !quote) {
    if (ok) *ok = true;
    return;
  }
  out.resize(old + 2 * n + 3);
  auto* o = reinterpret_cast<unsigned char*>(out.data()) + old;
  unsigned char* const begin = o;
  if (lead) *o++ = static_cast<unsigned char>(lead);
  if (quote) *o++ = static_cast<unsigned char>(quote);
  const char16_t* s = text.utf16();
  const Tables* t = nullptr;
  std::optional<KeptApart> kept;  // from the first kept byte on
  bool all = true;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (u < 0x80) {
      if (DropQuotes && u == u'"') continue;
      if (kept) {
        const bool spaced = kept->before(u, u);
        if (spaced) *o++ = ' ';
        kept->wrote(u, u, spaced);
      }
      *o++ = static_cast<unsigned char>(u);
      continue;
    }
    if (!t) t = &tables();
    const uint16_t code = t->encode[u];
    if (!kept && isKeptByte(u)) kept.emplace(*t);
    bool spaced = false;
    if (kept && code) {
      spaced = kept->before(u, code);
      if (spaced) *o++ = ' ';
    }
    if (kept) kept->wrote(u, code ? code : uint16_t{'?'}, spaced);
    if (code >= 0x100) {
      *o++ = static_cast<unsigned char>(code >> 8);
      *o++ = static_cast<unsigned char>(code);
    } else if (code != 0) {
      *o++ = static_cast<unsigned char>(code);
    } else {
      *o++ = '?';
      all = false;
    }
  }
  if (quote) *o++ = static_cast<unsigned char>(quote);
  out.resize(old + (o - begin));
  if (ok) *ok = all;
}

}  // namespace

void appendEncoded(QByteArray& out, QStringView text, bool* ok) {
  appendThroughTable<false>(out, text, ok);
}

void appendEncodedWithoutQuotes(QByteArray& out, QStringView text, bool* ok) {
  appendThroughTable<true>(out, text, ok);
}

void appendQuotedField(QByteArray& out, char lead, QStringView text, bool* ok) {
  appendThroughTable<true>(out, text, ok, lead, '"');
}

QByteArray encode(const QString& text, bool* ok) {
  QByteArray out;
  appendEncoded(out, text, ok);
  return out;
}

bool roundTrips(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const Tables& t = tables();
  qsizetype i = 0;
  while (i < size) {
    const unsigned char b = p[i];
    if (b >= 0x80) {
      // Most such bytes begin a pair that reads back: one bit says so.
      if (i + 1 < size) {
        const int k = (b - 0x80) * 256 + p[i + 1];
        if (t.back[static_cast<size_t>(k >> 6)] >> (k & 63) & 1) {
          i += 2;
          continue;
        }
      }
      if (isLead(b) && i + 1 < size && isTrail(p[i + 1])) {
        // A pair that reads as a character written with another pair.
        if (t.pair[(b - 0x80) * 256 + p[i + 1]]) return false;
        if (keepsPair(b, p[i + 1])) {
          i += 2;
          continue;
        }
      }
      const char16_t c = t.single[b];
      if (!c || t.encode[c] != b) return false;
      ++i;
      continue;
    }
    // Runs of plain characters eight bytes at a time: up to the first byte
    // with its high bit set or below 0x20 (each byte + 0x60 keeps its high
    // bit clear only when it was below 0x20; the plain bytes before it
    // carry nothing into it).
    if (i + 8 <= size) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      const uint64_t other =
          (w & 0x8080808080808080ULL) | (~(w + 0x6060606060606060ULL) & 0x8080808080808080ULL);
      const int plain = other ? std::countr_zero(other) / 8 : 8;
      if (plain > 0) {
        i += plain;
        continue;
      }
    }
    if (b < 0x20) return false;
    ++i;
  }
  return true;
}

bool decodesWhole(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const Tables& t = tables();
  qsizetype i = 0;
  while (i < size) {
    // Plain bytes eight at a time, then one by one up to the next high byte.
    if (i + 8 <= size && eightPlain(p + i)) {
      i += 8;
      continue;
    }
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 < size) {
      const int k = (b - 0x80) * 256 + p[i + 1];
      if (t.back[static_cast<size_t>(k >> 6)] >> (k & 63) & 1) {
        i += 2;
        continue;
      }
    }
    if (isLead(b) && i + 1 < size && isTrail(p[i + 1]) && t.pair[(b - 0x80) * 256 + p[i + 1]]) return false;
    const char16_t c = t.single[b];
    if (isKeptByte(c) || t.encode[c] != b) return false;
    ++i;
  }
  return true;
}

namespace {

// Big5's frequent characters: the codes A440 to C67E.
constexpr bool frequentCode(unsigned code) { return code >= 0xA440 && code <= 0xC67E; }
// The private-use characters: the user-defined areas' and the kept bytes'.
constexpr bool privateUse(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }

}  // namespace

Utf8Reading readUtf8(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const Tables& t = tables();
  Utf8Reading r;
  qsizetype i = 0;  // the UTF-8 reading's place
  qsizetype j = 0;  // the code page 950 reading's (a pair may end past i)
  while (i < size) {
    if (i + 8 <= size && eightPlain(p + i)) {
      i += 8;
      continue;
    }
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    const int length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0) {
      r.state = Utf8Reading::State::Not;
      return r;
    }
    // The second byte's range rules out long forms, surrogates and
    // characters beyond U+10FFFF.
    const unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
    char32_t c = b & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (int k = 1; k < length; ++k) {
      if (i + k >= size) {
        r.state = Utf8Reading::State::CutAtEnd;
        return r;
      }
      const unsigned char n = p[i + k];
      if (k == 1 ? (n < low || n > high) : (n & 0xC0) != 0x80) {
        r.state = Utf8Reading::State::Not;
        return r;
      }
      c = c << 6 | (n & 0x3F);
    }
    if (c >= 0x10000 || !t.encode[c] || privateUse(c))
      r.utf8Lost = true;
    else if (frequentCode(t.encode[c]))
      ++r.utf8Frequent;
    // The same bytes as code page 950 (plain bytes before them are single
    // characters there too).
    j = std::max(j, i);
    i += length;
    while (j < i) {
      const unsigned char lead = p[j];
      if (lead < 0x80) {
        ++j;
        continue;
      }
      const char16_t pair = isLead(lead) && j + 1 < size && isTrail(p[j + 1]) ? t.pair[(lead - 0x80) * 256 + p[j + 1]] : 0;
      if (pair) {
        if (privateUse(pair)) r.cp950Lost = true;
        else if (frequentCode(unsigned(lead) << 8 | p[j + 1])) ++r.cp950Frequent;
        j += 2;
      } else {
        // A byte alone, or a pair assigned no character: kept bytes.
        r.cp950Lost = true;
        j += keepsPair(lead, j + 1 < size ? p[j + 1] : 0) ? 2 : 1;
      }
    }
  }
  return r;
}

bool canEncode(QChar c) {
  char16_t u = c.unicode();
  return u < 0x80 || (tables().encode[u] != 0 && !isKeptByte(u));
}

bool canEncode(const QString& text) {
  for (QChar c : text)
    if (!canEncode(c)) return false;
  return true;
}

int byteLength(QStringView text) {
  // Every character below 0x80 is one byte: runs of them are passed over
  // eight at a time; any other character is looked up in the bit table.
  const uint64_t* const wide = tables().wide.data();
  const char16_t* s = text.utf16();
  const qsizetype size = text.size();
  qsizetype n = size;
  qsizetype i = 0;
  bool kept = false;
  auto one = [&](char16_t c) {
    n += static_cast<qsizetype>((wide[c >> 6] >> (c & 63)) & 1);
    kept = kept || isKeptByte(c);
  };
#ifdef __SSE2__
  const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 8 <= size; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) == 0xFFFF) continue;
    for (qsizetype k = 0; k < 8; ++k) one(s[i + k]);
  }
#endif
  for (; i < size; ++i) one(s[i]);
  if (kept) {
    // The spaces the encoding puts between a kept lead byte and what follows.
    const Tables& t = tables();
    KeptApart apart(t);
    for (qsizetype k = 0; k < size; ++k) {
      const uint16_t code = s[k] < 0x80 ? s[k] : t.encode[s[k]] ? t.encode[s[k]] : uint16_t{'?'};
      const bool spaced = apart.before(s[k], code);
      n += spaced;
      apart.wrote(s[k], code, spaced);
    }
  }
  return static_cast<int>(n);
}

}  // namespace platform::cp950
