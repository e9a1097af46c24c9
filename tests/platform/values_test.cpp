#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/core/values.h"

using namespace platform;

TEST(Val, LeadingNumberOfText) {
  struct Case { const char16_t* text; double want; };
  const Case cases[] = {
      {u"12abc", 12},  {u"1.2.3", 1.2}, {u"", 0},          {u"1,000", 1},     {u".5", 0.5},
      {u"1 2", 12},    {u"35 (月結)", 35}, {u"  -7.5x", -7.5}, {u"+3", 3},       {u"abc", 0},
      {u"1e3", 1000},  {u"2E-2", 0.02}, {u"1e", 1},         {u"1e+", 1},       {u"\t4\n2", 42},
      {u"-", 0},       {u".", 0},       {u"0.1", 0.1},      {u"8.5折", 8.5},   {u"１２", 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(c.text)), c.want) << QString::fromUtf16(c.text).toStdString();
}

// Plain number texts are read without the general parse: each must give
// the very double strtod gives for it (signs, -0, fractions no double holds,
// 15 digits on either side of the point, and random ones).
TEST(Val, PlainNumbersReadExactlyAsStrtod) {
  std::vector<std::string> texts = {"0.1",  "0.3",   "-2.675", "1234567.8901", "+7",    "-0",
                                    "0.00005", "99999999999999.9", "123456789012345", "0.123456789012345",
                                    "0012.50", "3.14159265358979", "9.99999999999999", "1", "-0.0"};
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    std::string t = (rng() % 3 == 0) ? "-" : "";
    const int digits = 1 + static_cast<int>(rng() % 15);
    const int point = static_cast<int>(rng() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) t += '.';
      t += static_cast<char>('0' + rng() % 10);
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    const double want = std::strtod(t.c_str(), nullptr);
    const double got = Val(QString::fromStdString(t));
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t << " " << got << " " << want;
  }
}

TEST(NumberText, FifteenSignificantDigitsNoTrailingZeros) {
  struct Case { double v; const char* want; };
  const Case cases[] = {
      {0.1 + 0.2, "0.3"},        {1.0 / 3, "0.333333333333333"}, {440 * 0.9, "396"},
      {1e15, "1E+15"},           {123456789012345.0, "123456789012345"}, {-260, "-260"},
      {99.5, "99.5"},            {0.0001, "0.0001"}, {0.00001, "1E-05"}, {-0.0, "0"}, {0, "0"},
      {12.5, "12.5"},            {2.0 / 3 * 3, "2"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.v).toStdString(), c.want) << c.v;
}

// numberText writes "%.15G" without printf: exponents, rounding to 15
// digits, whole numbers on both sides of 10^15, and running sums as a
// 10,000-row list builds them, all as printf writes them.
TEST(NumberText, AsPrintfWritesIt) {
  std::vector<double> values = {1.0,  -1.0, 0.1, 0.3 + 0.6, 12.5, 1e14, 1e15, 1e16, 123456789012345.6,
                                999999999999999.5, 1e-4, 1e-5, 1.5e-7, -2.75e21, 1.0 / 3, 2.0 / 3, 1e308,
                                5e-324, 7.0, -7.0, 10.0, 1234567.0, 999999999999999.0, -999999999999999.0,
                                1e15 + 2, 4e18, 9.3e18, -9.3e18,
                                // Around the short form's edges: 15 and 16 significant digits,
                                // the fixed form's ends, a sum that is not its decimal.
                                0.1 + 0.2, 0.123456789012345, 0.1234567890123456, 123456.789012345,
                                123456.7890123456, -0.00012345678901234567, 0.000099999999999999999,
                                0.00010000000000000001, 999999999999999.9, 99999999999999.99};
  double sum = 0;
  for (int i = 1; i <= 3000; ++i) {
    sum += (i % 97) * (i * 0.37 + 0.05);
    values.push_back(sum);
    values.push_back(-sum / 7);
    values.push_back(static_cast<double>(i) * (i % 90 + 20) * 1013);
  }
  // Amounts and quantities with one to four decimals, of every size the
  // files hold, and sums that are near such a decimal but not it.
  for (int i = -20000; i <= 20000; i += 7)
    for (const double scale : {10.0, 100.0, 1000.0, 10000.0})
      for (const double whole : {0.0, 1.0, 999.0, 123456.0, 99999999.0, 9999999999.0, 99999999999.0}) {
        values.push_back(whole + i / scale);
        values.push_back(-whole - i / scale);
      }
  for (int i = 1; i <= 200; ++i) values.push_back(i * 0.1 + 0.2);
  for (double v : values) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    EXPECT_EQ(numberText(v).toStdString(), buf) << v;
  }
}

// A text numberText would write for its own value is recognised (and only
// such a text: whatever it accepts comes back unchanged through Val and
// numberText).
TEST(NumberText, TextsAlreadyWrittenAsNumberTextAreKnown) {
  const char16_t* yes[] = {u"0",     u"7",      u"-7",     u"35.5",   u"0.5",   u"-0.25", u"0.0001",
                           u"100",   u"123456789012345",   u"0.123456789012345", u"99999.9999"};
  const char16_t* no[] = {u"",      u"-",      u"-0",     u"01",     u"1.50",   u"1.",    u".5",
                          u"+1",    u"1e3",    u"1 2",    u" 1",     u"0.00001", u"1234567890123456",
                          u"12345678.123456789", u"１２", u"1,000",  u"0.0",    u"-0.0",  u"1.2.3"};
  for (const char16_t* t : yes) {
    const QString s = QString::fromUtf16(t);
    EXPECT_TRUE(isNumberText(s)) << s.toStdString();
    EXPECT_EQ(numberText(Val(s)), s);
  }
  for (const char16_t* t : no) EXPECT_FALSE(isNumberText(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
  // Whatever is accepted is numberText's own text, over many values.
  for (int i = -2000; i <= 2000; ++i)
    for (const double v : {i / 8.0, i * 1.1, i / 3.0, i * 1e10 + 0.5, i / 100000.0}) {
      const QString s = numberText(v);
      if (isNumberText(s)) {
        EXPECT_EQ(numberText(Val(s)), s);
      }
      // And a number written with trailing zeros is not taken as it is.
      if (s.contains(u'.')) {
        EXPECT_FALSE(isNumberText(s + u'0')) << s.toStdString();
      }
    }
}

TEST(Rounding, HalfToEven) {
  struct Case { double v; long long want; };
  const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-1.6, -2}};
  for (const Case& c : cases) EXPECT_EQ(roundEven(c.v), c.want) << c.v;
  EXPECT_EQ(roundEven(1e300), INT64_MAX);  // far beyond: the largest, never undefined
  EXPECT_EQ(roundEven(-1e300), INT64_MIN);
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Int(1.9), 1);
}

TEST(Currency, RoundsToTenThousandthsAndPrintsBare) {
  struct Case { double v; const char* text; };
  const Case cases[] = {
      {120, "120"}, {99.5, "99.5"}, {-260, "-260"}, {0.0001, "0.0001"}, {0.00005, "0"},
      {0.00016, "0.0002"}, {440 * 0.9, "396"}, {1234567.8912, "1234567.8912"}, {-0.5, "-0.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.v).text().toStdString(), c.text) << c.v;
  EXPECT_EQ(Currency::fromDouble(1e20).raw(), INT64_MAX);
  EXPECT_EQ(Currency::fromDouble(-1e20).raw(), INT64_MIN);
  EXPECT_EQ(Currency::fromText(u"1E+400"_qs).raw(), 0);  // not a number of this world: 0, as Val gives
  Currency a = Currency::fromText(u"10.25元"_qs), b = Currency::fromDouble(0.75);
  EXPECT_EQ((a + b).text(), u"11"_qs);
  EXPECT_EQ((a - b * 2).text(), u"8.75"_qs);
  EXPECT_LT(b, a);
}

TEST(IsNumeric, WholeTextOnly) {
  EXPECT_TRUE(isNumeric(u" 12 "_qs));
  EXPECT_TRUE(isNumeric(u"-1.5e3"_qs));
  EXPECT_FALSE(isNumeric(u"12a"_qs));
  EXPECT_FALSE(isNumeric(u""_qs));
  EXPECT_FALSE(isNumeric(u"."_qs));
  EXPECT_FALSE(isNumeric(u"1 2"_qs));
}
