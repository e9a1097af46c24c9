// Text cleaning, password scrambling, row heights and code letters.
#include <gtest/gtest.h>

#include "data_store/text.h"
#include "platform/core/services.h"

namespace data_store {
namespace {

TEST(清除特殊字元, DropsTheFiveCharactersAtAnyLength) {
  EXPECT_EQ(清除特殊字元(u"a\"b,c”dㄑe★f，'＂"_qs), u"abcdef，'＂"_qs);
  EXPECT_EQ(清除特殊字元(QString()), QString());
  QString t300(300, u'字');
  t300[289] = u',';
  EXPECT_EQ(清除特殊字元(t300).size(), 299);
  const QString t255(255, u'x');
  EXPECT_EQ(清除特殊字元(t255), t255);
}

class 密碼 : public ::testing::Test {
 protected:
  void TearDown() override { platform::setRandomSource(nullptr); }
};

TEST_F(密碼, EncodingUsesTheKeyAndCodePage950Bytes) {
  platform::setRandomSource([] { return 0.0; });  // key 65 = 0x41
  EXPECT_EQ(密碼編碼(u"AB"_qs), u"418283"_qs);
  EXPECT_EQ(密碼編碼(QString()), u"41"_qs);
  platform::setRandomSource([] { return 0.9999; });  // key 90 = 0x5A
  // 中 is A4 A4 in code page 950: (0xA4 + 0x5A) mod 256 = 0xFE.
  EXPECT_EQ(密碼編碼(u"中"_qs), u"5AFEFE"_qs);
  EXPECT_EQ(密碼編碼(u"中文"_qs).size(), 10);
}

TEST_F(密碼, EveryStorablePasswordComesBack) {
  const QString passwords[] = {u"abc123"_qs, u"中文"_qs, u"P@ss word!~"_qs, u"許功蓋"_qs,
                               u"z"_qs, QString(u'\x7f'), u"密碼A1"_qs};
  for (double r : {0.0, 0.5, 0.99999}) {
    platform::setRandomSource([r] { return r; });
    for (const QString& p : passwords)
      EXPECT_EQ(密碼解碼(密碼編碼(p)), p) << p.toStdString() << " key " << r;
  }
  platform::setRandomSource(nullptr);
  for (int i = 0; i < 200; ++i) {
    QString e = 密碼編碼(u"中a"_qs);
    int key = e.left(2).toInt(nullptr, 16);
    ASSERT_GE(key, 65);
    ASSERT_LE(key, 90);
    ASSERT_EQ(密碼解碼(e), u"中a"_qs);
  }
}

TEST_F(密碼, DecodingOddInputs) {
  struct 案例 {
    QString 輸入, 結果;
  } cases[] = {
      {QString(), QString()},
      {u"41"_qs, QString()},
      {u"4"_qs, QString()},
      {u"418"_qs, QString()},           // one hex digit: no whole byte
      {u"ZZ4142"_qs, u"AB"_qs},         // no key digits: key 0
      {u"00414"_qs, u"A\x04"_qs},       // a last pair cut short reads what is there
      {u"41828"_qs, QString()},         // ... here a lone lead byte C7: not text
      {u"41a2b3"_qs, u"ar"_qs},         // lower case digits read too
      {u"00A4"_qs, QString()},          // a lone lead byte is no code page 950 text
      {u"00A4A4"_qs, u"中"_qs},
  };
  for (const 案例& c : cases) EXPECT_EQ(密碼解碼(c.輸入), c.結果) << c.輸入.toStdString();
}

TEST(字體行高, SizesOfThePrintDesigners) {
  const std::pair<double, int> cases[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325}, {13, 0},
                                          {14, 345}, {16, 405}, {18, 425}, {9.5, 0}, {0, 0}};
  for (auto [size, height] : cases) EXPECT_EQ(字體行高(size), height) << size;
}

TEST(代碼, YearAndMonthLetters) {
  EXPECT_EQ(年份代碼(2007), u"A"_qs);
  EXPECT_EQ(年份代碼(2008), u"B"_qs);
  EXPECT_EQ(年份代碼(2032), u"Z"_qs);
  EXPECT_EQ(年份代碼(2006), QString());
  EXPECT_EQ(年份代碼(2033), QString());
  EXPECT_EQ(月份代碼(1), u"A"_qs);
  EXPECT_EQ(月份代碼(12), u"L"_qs);
  EXPECT_EQ(月份代碼(0), QString());
  EXPECT_EQ(月份代碼(13), QString());
  EXPECT_EQ(月份代碼(2.5), QString());
}

}  // namespace
}  // namespace data_store
