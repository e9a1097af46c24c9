// The member, points-offer and monthly-customer files as the checkout reads
// them, the points a member earns and the discount tier that applies.
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/points.h"

using platform::Currency;
namespace ds = data_store;

namespace {

// Writes small member, monthly-customer and points-offer files, reads them back through the data
// store and compares the records, mostly as text; the later cases need no files and check the
// arithmetic alone. Spending divided by the money per point gives whole points, and the points
// choose a row of the discount table. That row's digits become a rate, and the rate is applied to
// each line amount before the lines are added up. The file cases run on the checkout fixture,
// which supplies the writing helper.
class 會員檔測試 : public checkout_test::結帳測試 {};

TEST_F(會員檔測試, 讀取數字與文字兩種寫法並在損壞處停止) {
  寫入(ds::會員客戶檔,
       "\"A1\",\"2023年1月2日\",0,\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"
       "\"B7\",\"2023年3月4日\",\"1234.5\",\"李大華\",\"0922\",\"\",\"台北\",\"3\",0,0,\"常客\"\r\n"
       "\"C9\",\"2024年1月1日\",\"10\"\r\n"  // no name: damage (fields after the name may be left out)
       "\"D1\",\"2024年1月1日\",\"10\",\"林四\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  const ds::會員檔 f = ds::讀取會員客戶檔();
  EXPECT_TRUE(f.讀取.read());
  EXPECT_TRUE(f.損壞);
  EXPECT_EQ(f.損壞行, 3);
  ASSERT_EQ(f.記錄.size(), 2u);
  EXPECT_EQ(f.記錄[0].消費金額, "0");
  EXPECT_EQ(f.記錄[1].消費金額, "1234.5");
  EXPECT_EQ(f.記錄[1].已兌點數, "3");
  EXPECT_EQ(f.記錄[1].備註, "常客");

  // A missing file is reported as absent, a state of its own beside read and damaged.
  platform::deleteFile(ds::會員客戶檔);
  EXPECT_TRUE(ds::讀取會員客戶檔().讀取.absent());
}

TEST_F(會員檔測試, 新會員記錄的格式) {
  // The function returns code page 950 bytes, hence the decode. The amount is written without
  // quotes, and the six fields after the fifth are empty but still present, which makes eleven.
  EXPECT_EQ(platform::cp950::decode(ds::新會員記錄("K1", "2024年5月15日", Currency::fromDouble(99.5), "林一", "02")),
            "\"K1\",\"2024年5月15日\",99.5,\"林一\",\"02\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(會員檔測試, 月結客戶最多讀取32500筆_其餘留在檔案) {
  // Below, at and one past the limit. The full flag is already set at exactly 32500 rows, so it
  // does not by itself mean that rows were left out.
  for (int n : {3, 32500, 32501}) {
    SCOPED_TRACE(n);
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
      bytes += platform::cp950::encode(QStringLiteral("\"客戶%1\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n").arg(i));
    QFile f(platform::path(ds::月結客戶檔));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    const ds::月結客戶檔內容 c = ds::讀取月結客戶檔();
    EXPECT_EQ(static_cast<int>(c.記錄.size()), std::min(n, 32500));
    EXPECT_EQ(c.已滿, n >= 32500);
    // Names count from 0: with 32501 rows the last one read is 客戶32499.
    EXPECT_EQ(c.記錄.back().客戶名稱, QStringLiteral("客戶%1").arg(std::min(n, 32500) - 1));
    EXPECT_EQ(platform::readAll(ds::月結客戶檔), bytes);
  }
  寫入(ds::月結客戶檔, "\"甲\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n\"乙\",\"\"\r\n");
  const ds::月結客戶檔內容 c = ds::讀取月結客戶檔();
  EXPECT_TRUE(c.損壞);
  EXPECT_EQ(c.損壞行, 2);
  ASSERT_EQ(c.記錄.size(), 1u);
  EXPECT_EQ(c.記錄[0].客戶名稱, "甲");
}

// A points-offer line: points, kind, goods or discount digits, money per point.
QString 優惠行(const QString& 點數, const QString& 方式, const QString& 商品, const QString& 兌點金額) {
  return QStringLiteral("%1,\"%2\",\"%3\",0,\"\",\"\",\"\",%4,32\r\n").arg(點數, 方式, 商品, 兌點金額);
}

TEST_F(會員檔測試, 點數折扣檔只取打折優惠列_最多17列) {
  QString text;
  // Rows 2 and 4 are discounts, row 6 is a goods exchange and row 8 is damaged. Unlike in the
  // member file, damage does not end the reading: the money per point still comes from the last
  // row, 100 against 50 elsewhere.
  for (int i = 0; i < 17; ++i) {
    if (i == 2) text += 優惠行("100", "打折優惠", "9", "50");
    else if (i == 4) text += 優惠行("300", "打折優惠", "8.5", "50");
    else if (i == 6) text += 優惠行("50", "兌換商品", "雨傘", "50");
    else if (i == 8) text += QStringLiteral("\"壞掉的一行\"\r\n");
    else text += 優惠行("0", "優惠方式", "", i == 16 ? "100" : "50");
  }
  寫入(ds::積分優惠檔, text);
  ds::點數折扣 p = ds::讀取點數折扣檔();
  EXPECT_TRUE(p.讀取.read());
  EXPECT_EQ(p.兌點金額, "100");  // the last line's
  ASSERT_EQ(p.打折列.size(), 2u);
  EXPECT_EQ(p.打折列[0], std::make_pair(QStringLiteral("100"), QStringLiteral("9")));
  EXPECT_EQ(p.打折列[1], std::make_pair(QStringLiteral("300"), QStringLiteral("8.5")));

  text.clear();
  // Twenty valid discount rows, of which the first 17 are kept. The digits "09" come back as "9".
  for (int i = 0; i < 20; ++i) text += 優惠行(QString::number(i + 1), "打折優惠", "09", "10");
  寫入(ds::積分優惠檔, text);
  p = ds::讀取點數折扣檔();
  ASSERT_EQ(p.打折列.size(), 17u);
  EXPECT_EQ(p.打折列[16].first, "17");
  EXPECT_EQ(p.打折列[0].second, "9");
}

TEST(點數, 消費除以兌點金額的整數部分) {
  struct 例 {
    double 消費, 兌點;
    long long 點數;
  };
  // The fraction is dropped: 1234 / 100 gives 12. A zero or negative money per point, or negative
  // spending, gives 0 points.
  for (const 例& c : {例{250, 100, 2}, 例{99, 100, 0}, 例{100, 100, 1}, 例{1234, 100, 12}, 例{500, 0, 0},
                      例{500, -10, 0}, 例{-300, 100, 0}})
    EXPECT_EQ(ds::會員點數(c.消費, c.兌點), c.點數) << c.消費 << " / " << c.兌點;
}

TEST(點數, 折數換算成折扣率) {
  struct 例 {
    const char* 折數;
    double 率;  // 0: none
  };
  // One digit before the point counts in tenths, two in hundredths, so "8.5" and "85" both give
  // 0.85. Zero, empty, negative or non-numeric text gives no rate.
  for (const 例& c : {例{"9", 0.9}, 例{"85", 0.85}, 例{"8.5", 0.85}, 例{"95", 0.95}, 例{"5", 0.5}, 例{"50", 0.5},
                      例{"0", 0}, 例{"", 0}, 例{"-5", 0}, 例{"9折", 0}}) {
    const std::optional<double> r = ds::折扣率(QString::fromUtf8(c.折數));
    if (c.率 == 0) {
      EXPECT_FALSE(r) << c.折數;
    } else {
      EXPECT_DOUBLE_EQ(r.value_or(-1), c.率) << c.折數;
    }
  }
}

TEST(打折計算, 取點數達到的最高門檻_同門檻取第一列) {
  sales_screen::打折表 表{};
  // The thresholds are out of order, so taking the first or the last row reached would fail. 20
  // appears twice, and its earlier row, "9", must win over "8".
  const char* 門檻[] = {"10", "30", "20", "300", "20"};
  const char* 折數[] = {"95", "85", "9", "7", "8"};
  for (int n = 0; n < 5; ++n) {
    表[0][n] = QString::fromUtf8(門檻[n]);
    表[1][n] = QString::fromUtf8(折數[n]);
  }
  // A row beyond the count (left from an earlier read) never applies.
  表[0][5] = "1";
  表[1][5] = "5";
  struct 例 {
    double 消費;
    const char* 折數;
  };
  // 2599 earns 25 points, which reaches 10 and 20 but not 30, so "9" applies. 999 earns 9 points
  // and gets nothing, although the row past the count asks for only 1.
  for (const 例& c : {例{999, ""}, 例{1000, "95"}, 例{2599, "9"}, 例{2999, "9"}, 例{3000, "85"}, 例{30000, "7"}}) {
    const sales_screen::折扣判定 d = sales_screen::打折計算(c.消費, 100, 表, 5);
    EXPECT_EQ(d.點數, static_cast<long long>(c.消費 / 100));
    EXPECT_EQ(d.折數, QString::fromUtf8(c.折數)) << c.消費;
  }
  EXPECT_DOUBLE_EQ(sales_screen::打折計算(3000, 100, 表, 5).折扣率, 0.85);
  EXPECT_EQ(sales_screen::打折計算(3000, 0, 表, 5).折數, "");  // no points programme

  // All 17 rows are discount rows.
  sales_screen::打折表 全{};
  // Thresholds run from 10 to 170 and digits from 99 down to 83. Spending 17000 earns 170 points,
  // just enough for the last row.
  for (int n = 0; n < 17; ++n) {
    全[0][n] = QString::number((n + 1) * 10);
    全[1][n] = QString::number(99 - n);
  }
  EXPECT_EQ(sales_screen::打折計算(17 * 10 * 100, 100, 全, 17).折數, "83");
}

TEST(打折計算, 各列折後金額相加就是收取的總額) {
  const std::vector<Currency> 原價{Currency::fromDouble(33.3333), Currency::fromDouble(33.3333),
                                   Currency::fromDouble(0.0005), Currency::fromDouble(100)};
  const std::optional<sales_screen::折後金額> r = sales_screen::套用折扣(原價, 0.85);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->列[0].text(), "28.3333");
  EXPECT_EQ(r->列[2].text(), "0.0004");  // 0.000425 to four decimals
  EXPECT_EQ(r->列[3].text(), "85");
  Currency sum;
  for (const Currency& c : r->列) sum += c;
  EXPECT_EQ(r->總額, sum);
  // Each line is rounded to four decimals before adding: 28.3333 + 28.3333 + 0.0004 + 85 =
  // 141.667.
  EXPECT_EQ(r->總額.text(), "141.667");
}

}  // namespace
