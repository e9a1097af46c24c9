#include <gtest/gtest.h>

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

TEST(Cp950, InvalidBytesReadAsQuestionMark) {
  // 0xFF alone, a lead byte at the end, and a lead byte with a bad trail.
  EXPECT_EQ(cp950::decode(QByteArray("a\xFF" "b")), u"a?b"_qs);
  EXPECT_EQ(cp950::decode(QByteArray("x\xA4")), u"x?"_qs);
  EXPECT_EQ(cp950::decode(QByteArray("\xA4\x20z")), u"? z"_qs);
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
