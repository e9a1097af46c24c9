// The sales statistics without the window: the goods statistics per month
// and per day, for all categories, a category and a goods name, with unpaid
// lines counted and left out; the chart's scale; the monthly income table
// of a year and of a month; the pick lists.
#include "sales_records/statistics.h"

#include <time.h>

#include "platform/core/cp950.h"
#include "platform/core/files.h"

#include "data_store/fixture.h"
#include "data_store/files.h"
#include "data_store/sales_files.h"

namespace sales_records {
namespace {

namespace ds = data_store;
using ds::testing::資料夾測試;
using shoptest::出售欄;
using shoptest::出售行;
using shoptest::寫入;

// A sales line: category, name, cost, amount, quantity, date, payment state.
QString 行(const char* 類, const char* 名, const char* 成本, const char* 金額, const char* 量, const char* 日期,
          const char* 狀況 = "") {
  出售欄 f;
  f.條碼編號 = QStringLiteral("1");
  f.物品類別 = QString::fromUtf8(類);
  f.商品名稱 = QString::fromUtf8(名);
  f.進貨價 = QString::fromUtf8(成本);
  f.出售金額 = QString::fromUtf8(金額);
  f.數量 = QString::fromUtf8(量);
  f.出售日期 = QString::fromUtf8(日期);
  f.結帳狀況 = QString::fromUtf8(狀況);
  f.交易序號 = QStringLiteral("A1");
  return 出售行(f);
}

QStringList 列(std::initializer_list<const char*> cells) {
  QStringList r;
  for (const char* c : cells) r << QString::fromUtf8(c);
  return r;
}

class 統計測試 : public 資料夾測試 {
 protected:
  // A small year: March and May; a May line filed in June; an unpaid line;
  // one goods name under two categories.
  void 寫入小年() {
    寫入(ds::出售記錄檔名(2009, 3), 行("飲料", "紅茶", "10", "100", "2", "2009年3月1日") +
                                     行("零食", "洋芋片", "5", "30", "1", "2009年3月1日") +
                                     行("飲料", "綠茶", "20", "50", "1", "2009年3月15日", "未結帳"));
    寫入(ds::出售記錄檔名(2009, 5), 行("飲料", "紅茶", "10", "45.5", "1", "2009年5月2日") +
                                     行("零食", "紅茶", "1", "9", "3", "2009年5月31日"));
    寫入(ds::出售記錄檔名(2009, 6), 行("飲料", "紅茶", "10", "25", "1", "2009年5月31日"));
  }
};

TEST_F(統計測試, GoodsStatisticsPerMonthAndDayByScope) {
  寫入小年();
  struct 例 {
    const char* 說明;
    商品統計條件 條件;
    std::vector<QStringList> 表;
  };
  const QString 全部 = k查詢全部種類;
  const std::vector<例> 例子 = {
      {"all categories, months",
       {2009, 全部, "", 0, false},
       {列({"月份", "出售數量", "共計成本", "收入金額", "剩餘利潤"}), 列({"", "", "", "", "0"}), 列({"", "", "", "", "0"}),
        列({"", "4", "45", "180", "135"}), 列({"", "", "", "", "0"}),
        列({"", "4", "13", "54.5", "41.5"}), 列({"", "1", "10", "25", "15"}),
        列({"共計", "9", "68", "259.5", "191.5"})}},
      {"unpaid lines count no income",
       {2009, 全部, "", 0, true},
       {列({"月份", "出售數量", "共計成本", "收入金額", "剩餘利潤"}), 列({"", "", "", "", "0"}), 列({"", "", "", "", "0"}),
        列({"", "4", "45", "130", "85"}), 列({"", "", "", "", "0"}),
        列({"", "4", "13", "54.5", "41.5"}), 列({"", "1", "10", "25", "15"}),
        列({"共計", "9", "68", "209.5", "141.5"})}},
      {"one goods name counts only within its category",
       {2009, "飲料", "紅茶", 0, false},
       {列({"月份", "出售數量", "共計成本", "收入金額", "剩餘利潤"}), 列({"", "", "", "", "0"}), 列({"", "", "", "", "0"}),
        列({"", "2", "20", "100", "80"}), 列({"", "", "", "", "0"}),
        列({"", "1", "10", "45.5", "35.5"}), 列({"", "1", "10", "25", "15"}),
        列({"共計", "4", "40", "170.5", "130.5"})}},
  };
  for (const 例& c : 例子) {
    SCOPED_TRACE(c.說明);
    const 商品統計結果 r = 商品統計(c.條件);
    ASSERT_EQ(r.狀態, 統計狀態::完成);
    EXPECT_EQ(r.列數, 7);
    EXPECT_EQ(r.表, c.表);
  }
}

TEST_F(統計測試, DayViewCountsLinesByTheirOwnDate) {
  寫入小年();
  // A line filed in June but dated in May counts on May 31; a date that is
  // not a date is on no day and starts no repair.
  寫入(ds::出售記錄檔名(2009, 7), 行("飲料", "紅茶", "10", "7", "1", "五月"));
  const 商品統計結果 r = 商品統計({2009, "飲料", "", 5, false});
  ASSERT_EQ(r.狀態, 統計狀態::完成);
  ASSERT_EQ(r.列數, 32);
  EXPECT_EQ(r.表[0][0], u"日期"_qs);
  EXPECT_EQ(r.表[2], 列({"2日", "1", "10", "45.5", "35.5"}));
  EXPECT_EQ(r.表[31], 列({"31日", "1", "10", "25", "15"}));
  EXPECT_EQ(r.表[1], 列({"1日", "", "", "", "0"}));
  EXPECT_EQ(r.表[32], 列({"共計", "2", "20", "70.5", "50.5"}));
  寫入(ds::出售記錄檔名(2008, 2), 行("飲料", "紅茶", "10", "7", "1", "2008年2月29日"));
  EXPECT_EQ(商品統計({2008, "飲料", "", 2, false}).表.size(), 31u);  // 29 days, heads, totals
}

TEST_F(統計測試, FieldsReadAsNumbersAndDatesAlwaysWere) {
  // Amounts in another form than plain decimals count as Val reads them;
  // dates with leading zeros count, an impossible date on no day.
  寫入(ds::出售記錄檔名(2009, 5), 行("飲料", "紅茶", "0.1", "1e1", "3", "2009年05月02日") +
                                   行("飲料", "紅茶", "1", "-2.5", "1", "2009年5月2日") +
                                   行("飲料", "紅茶", "1", "7", "1", "2009年2月30日") +
                                   行("飲料", "紅茶", "1", "123456789012345678", "1", "2009年5月3日"));
  const 商品統計結果 r = 商品統計({2009, "飲料", "", 5, false});
  ASSERT_EQ(r.狀態, 統計狀態::完成);
  EXPECT_EQ(r.表[2], 列({"2日", "4", "1.3", "7.5", "6.2"}));
  EXPECT_EQ(r.表[3][3], u"1.23456789012346E+17"_qs);
  EXPECT_EQ(r.表[32][1], u"5"_qs);  // the 30 February line is on no day
}

TEST_F(統計測試, NoSalesAndDamagedFiles) {
  EXPECT_EQ(商品統計({2009, k查詢全部種類, "", 0, false}).狀態, 統計狀態::無資料);
  寫入(ds::出售記錄檔名(2009, 4), 行("飲料", "紅茶", "10", "100", "2", "2009年4月1日") + u"\"壞\",\"行\"\r\n"_qs);
  const 商品統計結果 r = 商品統計({2009, k查詢全部種類, "", 0, false});
  EXPECT_EQ(r.狀態, 統計狀態::損壞);
  EXPECT_EQ(r.損壞月, 4);
  EXPECT_EQ(每月收入統計(2009, 0, false).狀態, 統計狀態::損壞);
}

TEST_F(統計測試, Caption) {
  EXPECT_EQ(統計說明(u"2009年"_qs, {2009, "飲料", "", 5, false}), u"2009年5月份 飲料，全部出售分析"_qs);
  EXPECT_EQ(統計說明(u"2009年"_qs, {2009, "飲料", "", 0, false}), u"2009年 飲料，全部出售分析"_qs);
  EXPECT_EQ(統計說明(u"2009年"_qs, {2009, "飲料", "紅茶", 0, false}), u"2009年 紅茶 商品，全部出售分析"_qs);
}

TEST(走勢刻度, TopOfTheScale) {
  const std::pair<long long, long long> 例子[] = {{9, 0},       {10, 100},     {99, 100},     {100, 200},
                                                  {850, 900},   {950, 1000},   {1000, 1100},  {1234, 1300},
                                                  {9999, 10000}, {10000, 11000}, {12346, 13000}};
  for (auto [M, T] : 例子) EXPECT_EQ(走勢上限(M), T) << M;
  // The best month rounds to a whole number, a half to the even one.
  for (auto [利潤, M] : std::initializer_list<std::pair<const char*, long long>>{
           {"9.49", 9}, {"9.5", 10}, {"10.5", 10}, {"12345.67", 12346}, {"-50", 0}}) {
    商品統計結果 r;
    r.表 = {列({"月份"}), 列({"", "", "", "", "0"}), 列({"", "", "", "", 利潤}), 列({"共計", "", "", "", "99999"})};
    r.列數 = 3;
    EXPECT_EQ(最佳月利潤(r), M) << 利潤;
  }
}

TEST_F(統計測試, MonthlyIncomeYearTable) {
  寫入小年();
  寫入(ds::出售設定檔, u"x\r\n"_qs);
  // A line without a category widens nothing here (it is in March) and
  // counts in no row.
  寫入(ds::出售記錄檔名(2009, 3), 行("飲料", "紅茶", "10", "100", "2", "2009年3月1日") +
                                   行("", "無名", "1", "1", "1", "2009年3月1日") +
                                   行("飲料", "綠茶", "20", "50", "1", "2009年3月15日", "未結帳"));
  for (bool 不列入 : {false, true}) {
    SCOPED_TRACE(不列入);
    const 收入統計結果 r = 每月收入統計(2009, 0, 不列入);
    ASSERT_EQ(r.狀態, 統計狀態::完成);
    EXPECT_EQ(r.欄數, 11);
    EXPECT_EQ(r.末列, 5);
    EXPECT_EQ(r.分類, 列({"飲料", "零食"}));
    EXPECT_EQ(r.表[0], 列({"出售種類", "1月", "2月", "3月", "4月", "5月", "6月", "收入", "成本", "利潤", "數量",
                          "出售種類"}));
    EXPECT_EQ(r.表[2], 列({"零食", "", "", "", "", "9", "", "9", "3", "6", "3", "零食"}));
    if (!不列入) {
      EXPECT_EQ(r.表[1], 列({"飲料", "", "", "150", "", "45.5", "25", "220.5", "60", "160.5", "5", "飲料"}));
      EXPECT_EQ(r.表[3], 列({"收入共計", "0", "0", "150", "0", "54.5", "25", "229.5", "63", "166.5", "8",
                            "收入共計"}));
      EXPECT_EQ(r.表[5], 列({"利潤共計", "0", "0", "110", "0", "41.5", "15", "166.5", "", "", "", "利潤共計"}));
    } else {
      EXPECT_EQ(r.表[1], 列({"飲料", "", "", "100", "", "45.5", "25", "170.5", "60", "110.5", "5", "飲料"}));
    }
    EXPECT_EQ(r.表[4], 列({"成本共計", "", "", "40", "", "13", "10", "63", "", "", "", "成本共計"}));
  }
}

TEST_F(統計測試, MonthlyIncomeMonthTableAndFailures) {
  寫入小年();
  EXPECT_EQ(每月收入統計(2009, 5, false).狀態, 統計狀態::無商品檔);
  寫入(ds::出售設定檔, u"x\r\n"_qs);
  const 收入統計結果 r = 每月收入統計(2009, 6, false);  // the June file holds a May 31 line
  ASSERT_EQ(r.狀態, 統計狀態::完成);
  EXPECT_EQ(r.欄數, 36);
  EXPECT_EQ(r.表[0][31], u"31日"_qs);
  EXPECT_EQ(r.表[1][31], u"25"_qs);
  EXPECT_EQ(r.表[1][1], QString());
  EXPECT_EQ(r.表[2][1], u"0"_qs);  // 收入共計 of a day without sales
  寫入(ds::出售記錄檔名(2009, 8), 行("", "無名", "1", "1", "1", "2009年8月1日"));
  EXPECT_EQ(每月收入統計(2009, 8, false).狀態, 統計狀態::無分類);
  EXPECT_EQ(每月收入統計(2009, 9, false).狀態, 統計狀態::無分類);  // no file
}

TEST(統計清單, CategoriesSortByStrokesNotCodePoints) {
  QStringList t = 列({"三明治", "二手書", "一般", "Tea", "apple"});
  繁體排序(t);
  EXPECT_EQ(t, 列({"一般", "二手書", "三明治", "apple", "Tea"}));
}

TEST(統計清單, PickListsKeepEachEntryOnceInLinearTime) {
  ds::槽表<ds::品名> t(10001);
  const int n = 10000;
  for (int i = 0; i < n; ++i)
    t[i] = {QString::number(i % 500) + u"類"_qs, QString::number(i % 3000) + u"號"_qs, QString()};
  t[1].物品類別.clear();
  // The processor time this thread spent, not the time by the clock: a
  // loaded machine that keeps the test waiting adds nothing to it.
  auto 處理器毫秒 = [] {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
  };
  const double 起 = 處理器毫秒();
  const QStringList 類 = 統計分類清單(t, n);
  const QStringList 名 = 統計品名清單(t, n, u"7類"_qs);
  EXPECT_LT(處理器毫秒() - 起, 500);
  EXPECT_EQ(類.size(), 501);
  EXPECT_EQ(類.front(), u"0類"_qs);
  EXPECT_EQ(類.back(), k查詢全部種類);
  EXPECT_EQ(名.size(), 6);  // 7號, 507號 ... 2507號, each once
  EXPECT_EQ(名.front(), u"7號"_qs);
}

// ---- Yearly income and expenses ---------------------------------------------------------

QString 收支行(const char* 年, const char* 項, const char* 名, const char* 金額) {
  QString s = u"\"%1\",\"%2\",\"%3\""_qs.arg(QString::fromUtf8(年), QString::fromUtf8(項), QString::fromUtf8(名));
  for (int i = 0; i < 12; ++i) s += u",\""_qs + (i == 0 ? QString::fromUtf8(金額) : u"0"_qs) + u'"';
  return s + u",42\r\n"_qs;
}

QString 檔案文字() {
  return platform::cp950::decode(platform::readAll(收支分析檔));
}

TEST_F(統計測試, YearlyIncomeCountsEveryLine) {
  寫入小年();
  const 年度收入 r = 讀取年度收入(2009);
  EXPECT_FALSE(r.損壞);
  EXPECT_EQ(r.收入[3].text(), u"180"_qs);  // the unpaid line counts here
  EXPECT_EQ(r.成本[3].text(), u"45"_qs);
  EXPECT_EQ(r.收入[5].text(), u"54.5"_qs);
  EXPECT_EQ(r.收入[1].text(), u"0"_qs);
}

TEST_F(統計測試, AnalysisFileSavedWholeOtherYearsKept) {
  寫入(收支分析檔, 收支行("2008年", "1", "進貨", "0012.50") + 收支行("2009年", "2", "舊", "7") +
                       收支行("2007年", "09", "雜", "") );
  收支讀取 r = 讀取收支分析(u"2009年"_qs);
  ASSERT_FALSE(r.損壞);
  EXPECT_EQ(r.列[1].名稱, u"舊"_qs);
  EXPECT_EQ(r.列[1].金額[0], u"7"_qs);
  EXPECT_EQ(r.列[0].名稱, u"進貨金額"_qs);  // not stored: the default
  r.列[2].金額[11] = u"1.50"_qs;
  r.列[2].金額[10] = QString();  // an emptied box is stored as 0
  r.列[3].名稱 = u"廣告"_qs;
  for (int 次 = 0; 次 < 2; ++次) ASSERT_EQ(儲存收支分析(u"2009年"_qs, r.列, r.所讀), ds::存檔結果::已儲存);
  // The stored row where it was, the rows the year had none of after the
  // file's records.
  QString 期望 = 收支行("2008年", "1", "進貨", "12.5") + 收支行("2009年", "2", "舊", "7") + 收支行("2007年", "9", "雜", "0");
  const char* 名[] = {"進貨金額", "舊", "員工薪資", "廣告", "自訂項目", "自訂項目", "自訂項目", "自訂項目"};
  for (int k = 0; k < 8; ++k) {
    if (k == 1) continue;
    QString 行文 = 收支行("2009年", QByteArray::number(k + 1).constData(), 名[k], "0");
    if (k == 2) 行文.replace(u"\"0\",\"0\",42"_qs, u"\"0\",\"1.5\",42"_qs);
    期望 += 行文;
  }
  EXPECT_EQ(檔案文字(), 期望);
  EXPECT_EQ(讀取收支分析(u"2009年"_qs).列[3].名稱, u"廣告"_qs);
}

TEST_F(統計測試, DamagedAnalysisFileIsReportedAndNeverRewritten) {
  const QString 壞 = 收支行("2008年", "1", "進貨", "5") + u"\"2009年\",\"1\"\r\n"_qs;
  寫入(收支分析檔, 壞);
  收支讀取 r = 讀取收支分析(u"2008年"_qs);
  EXPECT_TRUE(r.損壞);
  EXPECT_EQ(r.列[0].名稱, u"進貨"_qs);  // what came before the damage
  EXPECT_EQ(儲存收支分析(u"2008年"_qs, r.列, r.所讀), ds::存檔結果::損壞);
  EXPECT_EQ(檔案文字(), 壞);
}

TEST(收支計算, TotalsBalancesBarsAndLabels) {
  收支表 t = 預設收支表();
  t[1].金額[2] = u"500"_qs;
  t[0].金額[2] = u"1.2.3"_qs;
  t[7].金額[0] = QString();
  std::array<double, 13> 利潤{};
  利潤[3] = 1000;
  利潤[4] = 200;
  const 收支結算 r = 計算收支(利潤, t);
  EXPECT_DOUBLE_EQ(r.支出[3], 501.2);
  EXPECT_DOUBLE_EQ(r.餘額[3], 498.8);
  EXPECT_DOUBLE_EQ(r.餘額[4], 200);
  EXPECT_DOUBLE_EQ(r.支出[0], 501.2);
  EXPECT_DOUBLE_EQ(r.餘額[0], 698.8);
  EXPECT_DOUBLE_EQ(r.列共計[2], 500);
  EXPECT_EQ(劑量頂(1000, 1000, 1395), 360);
  EXPECT_EQ(劑量頂(1000, 500, 1000), 1255);
  EXPECT_EQ(劑量頂(1000, 0, 1000), 1755);
  EXPECT_EQ(劑量頂(0, 5, 1000), 1755);
  EXPECT_EQ(標籤可用文字(u"廣\"告\U0002000B費"_qs), u"廣告費"_qs);
}

TEST(統計列印, LayoutAcrossAndDownFromTheAnchor) {
  // Each text measures 100 twips a character.
  const auto 量 = [](const QString& s) { return static_cast<int>(s.size()) * 100; };
  const std::vector<QStringList> 表 = {列({"種類", "1"}), 列({"茶", ""}), 列({"計", "12"})};
  統計列印版面 v{&表, false, 240, 240, 10};
  const std::vector<platform::PrintOp> ops = 統計列印內容(v, 量);
  std::vector<std::tuple<int, int, QString, bool>> 字;
  std::vector<std::array<int, 4>> 線;
  for (const auto& op : ops)
    if (op.kind == platform::PrintOp::Kind::Text)
      字.emplace_back(op.x1, op.y1, op.text, op.font.bold);
    else
      線.push_back({op.x1, op.y1, op.x2, op.y2});
  // Column 0 at 330 (widest 200: its rule at 590), column 1 at 710 (widest
  // 200: its rule at 1030); rows 255 apart from 285; the grid's corner at
  // the anchor.
  EXPECT_EQ(字, (std::vector<std::tuple<int, int, QString, bool>>{{330, 285, u"種類"_qs, true},
                                                                   {330, 540, u"茶"_qs, false},
                                                                   {330, 795, u"計"_qs, false},
                                                                   {710, 285, u"1"_qs, true},
                                                                   {710, 795, u"12"_qs, false}}));
  EXPECT_EQ(線, (std::vector<std::array<int, 4>>{{240, 240, 240, 1005},
                                                 {590, 240, 590, 1005},
                                                 {1030, 240, 1030, 1005},
                                                 {240, 240, 1030, 240},
                                                 {240, 495, 1030, 495},
                                                 {240, 750, 1030, 750},
                                                 {240, 1005, 1030, 1005}}));
  // Down: the same cells turned; the top line is the table's column 0.
  v.直排 = true;
  QStringList 直;
  for (const auto& op : 統計列印內容(v, 量))
    if (op.kind == platform::PrintOp::Kind::Text) 直 << op.text + (op.font.bold ? u"*"_qs : QString());
  EXPECT_EQ(直, 列({"種類*", "1", "茶*", "計*", "12"}));
  EXPECT_EQ(紙張尺寸(1, true), std::make_pair(12000, 8350));
  EXPECT_EQ(紙張尺寸(2, false), std::make_pair(10300, 14650));
}

}  // namespace
}  // namespace sales_records
