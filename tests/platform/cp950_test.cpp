#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/core/cp950.h"

using namespace platform;

TEST(Cp950, SpecialCharactersRoundTrip) {
  struct Case { const char16_t* text; QByteArray bytes; };
  const Case cases[] = {
      {u"”", QByteArray("\xA1\xA8")}, {u"ㄑ", QByteArray("\xA3\xA2")}, {u"★", QByteArray("\xA1\xB9")},
      {u"出售", QByteArray("\xA5\x58\xB0\xE2")}, {u"A1,", QByteArray("A1,")},
  };
  for (const Case& c : cases) {
    QString text = QString::fromUtf16(c.text);
    bool ok = false;
    EXPECT_EQ(cp950::encode(text, &ok), c.bytes);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cp950::decode(c.bytes), text);
  }
}

// A byte that reads as no character (0xFF, a lead byte alone, at the end
// or before a byte it makes no pair with, a pair of the unassigned row) is
// kept: it reads as a private-use character of its own, never as "?", and
// is written back as the same byte. Such bytes do not decode whole; text
// with control characters does.
TEST(Cp950, BytesThatReadAsNoCharacterAreKeptByteForByte) {
  struct Case {
    QByteArray bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {QByteArray("a\xFF" "b"), u"a\uF8FFb"},
      {QByteArray("x\xA4"), u"x\uF8A4"},
      {QByteArray("\xA4\x20z"), u"\uF8A4 z"},
      {QByteArray("\xA3\xC0,"), u"\uF8A3\uF8C0,"},  // 0xA3C0 unassigned: both bytes kept
      // ... never the second one as the first of a pair (0xF9FA, which is
      // written back as 0xA27E, would make 0xA3A2 of it).
      {QByteArray("\xA3\xF9\xFA"), u"\uF8A3\uF8F9\uF8FA"},
      {QByteArray("\xAF\xF9\xA3"), u"茶\uF8A3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
    const QString text = cp950::decode(c.bytes);
    EXPECT_EQ(text, QString::fromStdU16String(c.text));
    EXPECT_FALSE(text.contains(u'?'));
    bool ok = false;
    EXPECT_EQ(cp950::encode(text, &ok), c.bytes);
    EXPECT_TRUE(ok);
    EXPECT_EQ(cp950::byteLength(text), c.bytes.size());
    EXPECT_TRUE(cp950::roundTrips(c.bytes.constData(), c.bytes.size()));
    EXPECT_FALSE(cp950::decodesWhole(c.bytes));
  }
  EXPECT_TRUE(cp950::decodesWhole(QByteArray("\xA5\x58\xB0\xE2,\t\"A\"\r\n\x1A")));
  EXPECT_TRUE(cp950::decodesWhole(QByteArray()));
  // 十 written with its twin pair reads back as the other pair.
  EXPECT_FALSE(cp950::decodesWhole(QByteArray("\xA2\xCC")));
}

// A kept lead byte is never joined to the byte after it by a rewrite that
// drops a quote between them (a stray quote in a field) or puts two texts
// together: a space stands between them, and every character, the kept
// byte included, reads back. Where the next byte makes no character with
// it, nothing is put in.
TEST(Cp950, AKeptLeadByteIsNeverJoinedToTheNextCharacter) {
  struct Case {
    QByteArray read;     // a field's bytes as a file holds them
    QByteArray written;  // as a rewrite without quotes writes them
  };
  const Case cases[] = {
      {QByteArray("\x92\"P0.jpg"), QByteArray("\x92 P0.jpg")},  // 0x9250 is a character
      {QByteArray("\xFE\"y"), QByteArray("\xFE y")},
      {QByteArray("\xA4\"\xA4\xA4"), QByteArray("\xA4 \xA4\xA4")},  // 0xA4A4 is 中
      // 0xA3C8 is unassigned: it would read as two kept bytes, and 0xC8A4
      // would lose its first byte.
      {QByteArray("\xA3\"\xC8\xA4"), QByteArray("\xA3 \xC8\xA4")},
      {QByteArray("\xA4\",9"), QByteArray("\xA4,9")},  // ',' makes no pair
      {QByteArray("\xFF\"A"), QByteArray("\xFF" "A")},  // 0xFF is never a lead byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read.toHex(' ').toStdString());
    const QString text = cp950::decode(c.read);
    QByteArray out;
    bool ok = false;
    cp950::appendEncodedWithoutQuotes(out, text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, c.written);
    QString back = cp950::decode(out);
    QString want = text;
    want.remove(u'"');
    back.remove(u' ');
    want.remove(u' ');
    EXPECT_EQ(back, want);
  }
  // Two texts put together: a kept byte at the end of one, a letter first
  // in the other.
  EXPECT_EQ(cp950::encode(cp950::decode(QByteArray("\xC8")) + u"A"_qs), QByteArray("\xC8 A"));
  // Typed text never holds a kept byte: it stands for a byte of a file.
  EXPECT_FALSE(cp950::canEncode(cp950::decode(QByteArray("\xA4"))));
}

TEST(Cp950, UnencodableIsReported) {
  bool ok = true;
  EXPECT_EQ(cp950::encode(u"a😀b"_qs, &ok), QByteArray("a??b"));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(cp950::canEncode(u"한"_qs));
  EXPECT_TRUE(cp950::canEncode(u"價格 NT$"_qs));
}

TEST(Cp950, ByteLength) {
  EXPECT_EQ(cp950::byteLength(u"abc"_qs), 3);
  EXPECT_EQ(cp950::byteLength(u"商品A"_qs), 5);
  EXPECT_EQ(cp950::byteLength(u""_qs), 0);
}

TEST(Cp950, AppendEncodedWritesBehindWhatIsThere) {
  QByteArray out("ab");
  bool ok = false;
  cp950::appendEncoded(out, u"出售,A"_qs, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(out, QByteArray("ab\xA5\x58\xB0\xE2,A"));
  cp950::appendEncodedWithoutQuotes(out, u"\"x\"售😀"_qs, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, QByteArray("ab\xA5\x58\xB0\xE2,Ax\xB0\xE2??"));
  cp950::appendEncoded(out, QStringView(), &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(out.size(), 13);
}

namespace {
bool isTrailByte(int b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }
}  // namespace

// Every byte pair a file can hold reads as one character and is written
// back as the same two bytes, the user-defined areas included; only the
// unassigned row 0xA3C0-0xA3FE (bar the euro sign) reads as its two bytes
// kept (see BytesThatReadAsNoCharacterAreKeptByteForByte). Ten pairs
// read as the same character as another pair (so did they on the platform
// the files come from): they write back as that platform's pair.
TEST(Cp950, EveryPairComesBackAsItsOwnBytes) {
  const std::map<int, int> twins = {
      {0xA2CC, 0xA451}, {0xA2CE, 0xA4CA}, {0xA2A4, 0xF9F9}, {0xA2A5, 0xF9E9},
      {0xA2A6, 0xF9EA}, {0xA2A7, 0xF9EB}, {0xF9FA, 0xA27E}, {0xF9FB, 0xA2A1},
      {0xF9FC, 0xA2A2}, {0xF9FD, 0xA2A3}};
  int kept = 0, unassigned = 0;
  QString all;
  QByteArray allBytes;
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (!isTrailByte(trail)) continue;
      const int code = lead << 8 | trail;
      const char b[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const QString text = cp950::decode(b, 2);
      if (code >= 0xA3C0 && code <= 0xA3FE && code != 0xA3E1) {
        // Two bytes kept as they are.
        ASSERT_EQ(text.size(), 2) << std::hex << code;
        EXPECT_TRUE(cp950::isKeptByte(text[0].unicode()) && cp950::isKeptByte(text[1].unicode()));
        EXPECT_EQ(cp950::encode(text), QByteArray(b, 2)) << std::hex << code;
        ++unassigned;
        continue;
      }
      ASSERT_EQ(text.size(), 1) << std::hex << code;
      ASSERT_NE(text, u"?"_qs) << std::hex << code;
      EXPECT_TRUE(cp950::canEncode(text[0])) << std::hex << code;
      EXPECT_EQ(cp950::byteLength(text), 2) << std::hex << code;
      bool ok = false;
      const QByteArray back = cp950::encode(text, &ok);
      EXPECT_TRUE(ok);
      const auto twin = twins.find(code);
      const int expected = twin == twins.end() ? code : twin->second;
      const char want[2] = {static_cast<char>(expected >> 8), static_cast<char>(expected)};
      EXPECT_EQ(back, QByteArray(want, 2)) << std::hex << code;
      if (twin == twins.end()) {
        ++kept;
        all += text;
        allBytes.append(b, 2);
      }
    }
  EXPECT_EQ(unassigned, 62);
  EXPECT_EQ(kept, 126 * 157 - 62 - 10);
  // The same through whole texts, as files are read and written.
  EXPECT_EQ(cp950::decode(allBytes), all);
  EXPECT_EQ(cp950::encode(all), allBytes);
}

TEST(Cp950, UserDefinedAreasAreThePrivateUseCharacters) {
  struct Case { QByteArray bytes; char16_t unit; };
  const Case cases[] = {
      {QByteArray("\xFA\x40"), 0xE000}, {QByteArray("\xFE\xFE"), 0xE310},
      {QByteArray("\x8E\x40"), 0xE311}, {QByteArray("\xA0\xFE"), 0xEEB7},
      {QByteArray("\x81\x40"), 0xEEB8}, {QByteArray("\x8D\xFE"), 0xF6B0},
      {QByteArray("\xC6\xA1"), 0xF6B1}, {QByteArray("\xC8\xFE"), 0xF848},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp950::decode(c.bytes), QString(QChar(c.unit))) << c.bytes.toHex().constData();
    EXPECT_EQ(cp950::encode(QString(QChar(c.unit))), c.bytes);
  }
  // A name with a shop's own character between two common ones survives a
  // rewrite.
  const QByteArray name("\xAA\x4C\xFA\x41\xAF\xF9");  // 林 + user character + 茶
  EXPECT_EQ(cp950::encode(cp950::decode(name)), name);
  EXPECT_FALSE(cp950::canEncode(QChar(0xF849)));
}

// A field's text is decoded up to the first stop byte straight from the
// file: any bytes give what decoding the bytes before that stop gives, for
// the stops the record reader uses (done sixteen bytes at a time) and any
// other set.
TEST(Cp950, DecodingUpToAStopIsDecodingTheBytesBeforeIt) {
  std::mt19937 rng(950);
  const uint64_t stopSets[] = {
      cp950::stopAt('"') | cp950::stopAt('\r') | cp950::stopAt('\n'),
      cp950::stopAt(',') | cp950::stopAt('\r') | cp950::stopAt('\n'),
      cp950::stopAt('"') | cp950::stopAt('\n'),
      cp950::stopAt(';') | cp950::stopAt('\t'),
  };
  const char kinds[][3] = {"\xa4\x40", "\xb0\xd3", "\xa1\x7e", "\xfa\x40", "\x81", "\xff",
                           "\x80", "\xa4", "A",  "7", "\"", ",", "\r", "\n", ";", "\t", "@"};
  for (int k = 0; k < 4000; ++k) {
    QByteArray b;
    const int size = static_cast<int>(rng() % 100);
    while (b.size() < size) {
      if (rng() % 3 == 0) b += QByteArray(static_cast<int>(rng() % 24), "a5 "[rng() % 3]);
      else b += kinds[rng() % std::size(kinds)];
    }
    for (uint64_t stops : stopSets) {
      qsizetype stop = 0;
      while (stop < b.size() && !(static_cast<unsigned char>(b[stop]) < 0x40 &&
                                  (stops >> static_cast<unsigned char>(b[stop]) & 1)))
        ++stop;
      std::vector<char16_t> out(static_cast<size_t>(b.size()) + 1, u'#');
      qsizetype used = -1;
      const qsizetype n = cp950::decodeUntil(out.data(), b.constData(), b.size(), stops, &used);
      ASSERT_EQ(used, stop) << b.toHex().constData();
      ASSERT_EQ(QStringView(out.data(), n), cp950::decode(b.constData(), stop)) << b.toHex().constData();
      ASSERT_EQ(out[static_cast<size_t>(b.size())], u'#');  // nothing written beyond the room
    }
  }
}

// The width of a text in the files is the length of its encoding, for any
// character (one that cannot be stored counts as its "?").
// Every code unit, alone and in runs that start anywhere: the length is
// the encoded one (one byte for a character that has no code: its "?").
TEST(Cp950, ByteLengthOfEveryCharacterAndEveryRunIsTheEncodedLength) {
  QString all(65536, Qt::Uninitialized);
  for (int u = 0; u < 65536; ++u) all[u] = QChar(static_cast<char16_t>(u));
  std::vector<int> one(65536);
  for (int u = 0; u < 65536; ++u) {
    one[static_cast<size_t>(u)] = static_cast<int>(cp950::encode(all.mid(u, 1)).size());
    ASSERT_EQ(cp950::byteLength(QStringView(all).mid(u, 1)), one[static_cast<size_t>(u)]) << std::hex << u;
  }
  std::mt19937 rng(950);
  for (int k = 0; k < 2000; ++k) {
    const int from = static_cast<int>(rng() % 65536);
    const int len = std::min(static_cast<int>(rng() % 40), 65536 - from);
    int expected = 0;
    for (int u = from; u < from + len; ++u) expected += one[static_cast<size_t>(u)];
    ASSERT_EQ(cp950::byteLength(QStringView(all).mid(from, len)), expected) << from << " " << len;
  }
  EXPECT_EQ(cp950::byteLength(all), static_cast<int>(cp950::encode(all).size()));
}

TEST(Cp950, ByteLengthIsTheEncodedLength) {
  std::mt19937 rng(9500);
  for (int k = 0; k < 3000; ++k) {
    QString s;
    for (int i = static_cast<int>(rng() % 30); i > 0; --i) {
      const unsigned r = rng() % 4;
      s += QChar(static_cast<char16_t>(r == 0 ? rng() % 0x80 : r == 1 ? 0x4E00 + rng() % 0x5200
                                                            : r == 2 ? 0xE000 + rng() % 0x1900
                                                                     : rng() % 0x10000));
    }
    ASSERT_EQ(cp950::byteLength(s), cp950::encode(s).size()) << s.toStdString();
  }
}

// Bytes pass as written back unchanged exactly when reading and writing
// them again gives them back: every single byte and every byte pair, alone
// and behind a run of plain characters (the eight-at-a-time path).
TEST(Cp950, RoundTripsAgreesWithReadingAndWritingAgain) {
  auto 來回 = [](const QByteArray& b) {
    for (const char c : b)
      if (static_cast<unsigned char>(c) < 0x20) return false;
    return cp950::encode(cp950::decode(b)) == b;
  };
  int 不回 = 0;
  for (int x = 0; x < 0x100; ++x) {
    const QByteArray one(1, static_cast<char>(x));
    EXPECT_EQ(cp950::roundTrips(one.constData(), 1), 來回(one)) << x;
    for (int y = 0; y < 0x100; ++y) {
      QByteArray two(1, static_cast<char>(x));
      two += static_cast<char>(y);
      const bool expected = 來回(two);
      不回 += !expected;
      ASSERT_EQ(cp950::roundTrips(two.constData(), 2), expected) << x << " " << y;
      const QByteArray longer = QByteArray("abcdefgh1") + two + QByteArray("ijklmnopq");
      ASSERT_EQ(cp950::roundTrips(longer.constData(), longer.size()), 來回(longer)) << x << " " << y;
    }
  }
  // Some do not: control bytes and pairs that read as a character written
  // with another pair.
  EXPECT_GT(不回, 0);
  EXPECT_TRUE(cp950::roundTrips("", 0));
  EXPECT_FALSE(cp950::roundTrips("abcdefgh\tij", 11));
}
