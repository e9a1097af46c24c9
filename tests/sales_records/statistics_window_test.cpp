// The statistics modes of the records window, offscreen: the goods
// statistics' table, month labels, drill-down and profit chart (read from
// the display lists), the monthly income table across and down with its
// shape buttons, and what a run without figures leaves on screen.
#include <QSet>
#include <algorithm>

#include "data_store/files.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "sales_records/records_window.h"
#include "support/harness.h"
#include "support/records.h"

namespace sales_records {
namespace {

namespace ds = data_store;
using namespace platform;

QString 行(const char* 類, const char* 名, const char* 成本, const char* 金額, const char* 量, const char* 日期) {
  shoptest::出售欄 f;
  f.條碼編號 = QStringLiteral("1");
  f.物品類別 = QString::fromUtf8(類);
  f.商品名稱 = QString::fromUtf8(名);
  f.進貨價 = QString::fromUtf8(成本);
  f.出售金額 = QString::fromUtf8(金額);
  f.數量 = QString::fromUtf8(量);
  f.出售日期 = QString::fromUtf8(日期);
  f.交易序號 = QStringLiteral("A1");
  return shoptest::出售行(f);
}

void 寫入(const QString& 檔名, const QString& 內容) {
  ASSERT_TRUE(replaceFile(檔名, cp950::encode(內容)).ok);
}

QStringList 文字(const Canvas& c) {
  QStringList out;
  for (const DrawOp& op : c.displayList())
    if (op.kind == DrawOp::Kind::Text) out << op.text;
  return out;
}

class 統計視窗測試 : public ::testing::Test {
 protected:
  void SetUp() override {
    makeFolder(QStringLiteral("\\出售資料"));
    寫入(ds::出售設定檔, u"x\r\n"_qs);
    ds::出售商品筆數 = 3;
    ds::出售品名表[0] = {u"飲料"_qs, u"紅茶"_qs, {}};
    ds::出售品名表[1] = {u"零食"_qs, u"洋芋片"_qs, {}};
    ds::出售品名表[2] = {u"雜項"_qs, {}, {}};
    shoptest::show(w);
  }
  void TearDown() override { ds::出售商品筆數 = 0; }
  void 模式(int i) {
    w.查詢功能.ListIndex = i;
    env.advance(100);
  }
  // Year 2024 (2007 is the first entry), then a category by its entry.
  void 商品統計(int 分類) {
    模式(2);
    w.查詢年份.ListIndex = 2024 - 2007;
    w.分類清單.ListIndex = 分類;
    env.advance(200);
  }
  shoptest::TestEnv env;
  查詢記錄 w;
};

TEST_F(統計視窗測試, GoodsTableChartAndDrillDown) {
  寫入(ds::出售記錄檔名(2024, 3), 行("飲料", "紅茶", "10", "1000", "5", "2024年3月2日"));  // profit 950
  寫入(ds::出售記錄檔名(2024, 5), 行("零食", "洋芋片", "1", "101", "1", "2024年5月9日"));
  商品統計(3);  // 飲料, 零食, 雜項, 查詢全部種類
  ASSERT_EQ(w.分類清單.listCount(), 4);
  EXPECT_TRUE(env.boxes.empty());
  ASSERT_TRUE(w.統計表格.visible());
  const QStringList t = 文字(w.統計表格);
  // The first column: the heads and the totals (the month labels stand
  // between them).
  EXPECT_EQ(t.mid(0, 2), QStringList({u"月份"_qs, u"共計"_qs}));
  EXPECT_TRUE(t.contains(u"950"_qs) && t.contains(u"1050"_qs));
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(w.月份文字(m).visible(), m <= 5) << m;
  EXPECT_EQ(w.分析內容說明.caption(), u"2024年 查詢全部種類，全部出售分析"_qs);
  EXPECT_EQ(w.分析內容說明.top(), w.統計表格.top() + w.統計表格.height() + 60);
  // Rows of 255 twips at size 10; a new size redraws the table at once.
  EXPECT_EQ(w.統計表格.height(), 7 * 255 + 15);  // heads, January to May, totals
  w.文字大小.Text = u"12"_qs;
  w.文字大小_Click();
  EXPECT_EQ(w.統計表格.height(), 7 * 325 + 15);
  EXPECT_EQ(w.月份文字(2).top(), 45 + 2 * 325);
  // The chart: the scale from the best month (950 -> 1000), March's point
  // high, the other months on the base line.
  ASSERT_TRUE(w.走勢圖.visible());
  QStringList 刻度;
  for (int k = 0; k <= 4; ++k) 刻度 << w.走勢金額(k).caption();
  EXPECT_EQ(刻度, QStringList({"0", "250", "500", "750", "1000"}));
  EXPECT_FALSE(w.無法統計.visible());
  EXPECT_EQ(w.金額點(1).top(), 2220);
  EXPECT_EQ(w.金額點(3).top(), 2340 - 2100 * 950 / 1000);
  EXPECT_EQ(w.金額點(3).left(), 2310 - 60);
  bool 紫線 = false;
  for (const DrawOp& op : w.走勢圖.displayList())
    if (op.kind == DrawOp::Kind::Line && op.color == RGB(153, 51, 255) && op.width == 3) 紫線 = true;
  EXPECT_TRUE(紫線);

  // A month label drills down to that month's days; the chart goes.
  w.月份文字.onMouseUp(3, vbLeftButton, 0, 0, 0);
  env.advance(200);
  const QStringList d = 文字(w.統計表格);
  EXPECT_EQ(d.first(), u"日期"_qs);
  EXPECT_TRUE(d.contains(u"31日"_qs));
  EXPECT_FALSE(w.走勢圖.visible());
  EXPECT_EQ(w.分析內容說明.caption(), u"2024年3月份 查詢全部種類，全部出售分析"_qs);
}

TEST_F(統計視窗測試, OneGoodsNameThenTheCategoryAgain) {
  寫入(ds::出售記錄檔名(2024, 3), 行("飲料", "紅茶", "10", "100", "1", "2024年3月2日") +
                                   行("零食", "洋芋片", "1", "9", "1", "2024年3月2日"));
  商品統計(0);  // 飲料: its month view, and its goods names to pick
  ASSERT_TRUE(w.商品清單.enabled());
  EXPECT_EQ(w.商品清單.text(), u"單一商品，出售狀況查詢"_qs);
  EXPECT_EQ(w.分析內容說明.caption(), u"2024年 飲料，全部出售分析"_qs);
  w.商品清單.ListIndex = 0;
  env.advance(200);
  EXPECT_EQ(w.商品清單.tag(), u"1"_qs);
  EXPECT_EQ(w.分析內容說明.caption(), u"2024年 紅茶 商品，全部出售分析"_qs);
  // A further pick waits for the category to be chosen again.
  w.商品清單.ListIndex = -1;
  w.商品清單.ListIndex = 0;
  EXPECT_FALSE(w.出售讀取.enabled());
  w.分類清單.ListIndex = -1;
  w.分類清單.ListIndex = 0;
  env.advance(200);
  EXPECT_EQ(w.商品清單.tag(), u"0"_qs);
  EXPECT_EQ(w.分析內容說明.caption(), u"2024年 飲料，全部出售分析"_qs);
}

TEST_F(統計視窗測試, SmallProfitsShowTheNoticeAndEmptyRunsHideTheOldTable) {
  寫入(ds::出售記錄檔名(2024, 3), 行("飲料", "紅茶", "10", "19.49", "1", "2024年3月2日"));  // profit 9.49
  商品統計(3);
  ASSERT_TRUE(w.走勢圖.visible());
  EXPECT_TRUE(w.無法統計.visible());
  EXPECT_FALSE(w.金額點(3).visible());
  // A category without goods names: nothing computed, nothing old left.
  w.分類清單.ListIndex = 2;
  env.advance(200);
  EXPECT_FALSE(w.統計表格.visible());
  EXPECT_FALSE(w.走勢圖.visible());
  // A typed year counts only as four digits and 年.
  w.查詢年份.Text = u"24年"_qs;
  w.分類清單.ListIndex = -1;
  w.分類清單.ListIndex = 3;
  env.advance(200);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"查無資料、無法統計"_qs);
  env.boxes.clear();
  // A year without sales says so and leaves no table.
  商品統計(3);
  w.查詢年份.ListIndex = 2023 - 2007;
  w.分類清單.ListIndex = 3;
  env.advance(200);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"查無資料、無法統計"_qs);
  EXPECT_FALSE(w.統計表格.visible());
  EXPECT_FALSE(w.走勢圖.visible());
}

TEST_F(統計視窗測試, IncomeTableAcrossAndDown) {
  寫入(ds::出售記錄檔名(2024, 2), 行("飲料", "紅茶", "10", "100", "2", "2024年2月1日"));
  寫入(ds::出售記錄檔名(2024, 4), 行("零食", "洋芋片", "1", "9", "3", "2024年4月5日"));
  模式(3);
  EXPECT_FALSE(w.每月直表.visible());
  w.每天年份.ListIndex = 2024 - 2007;
  env.advance(100);
  EXPECT_EQ(w.每天月份.listCount(), 2);
  ASSERT_TRUE(w.統計表格.visible());
  EXPECT_TRUE(w.每月直表.visible());
  EXPECT_FALSE(w.每月橫表.visible());
  // Across: the heads row first, column by column: 出售種類 and the rows'
  // labels, then 1月 ...
  const QStringList 橫 = 文字(w.統計表格);
  EXPECT_EQ(橫.mid(0, 6), QStringList({u"出售種類"_qs, u"飲料"_qs, u"零食"_qs, u"收入共計"_qs, u"成本共計"_qs,
                                       u"利潤共計"_qs}));
  EXPECT_EQ(橫.mid(6, 3), QStringList({u"1月"_qs, u"0"_qs, u"0"_qs}));  // January: nothing sold
  // The goods statistics now pick from this run's categories.
  EXPECT_EQ(w.分類清單.List(w.分類清單.listCount() - 1), k查詢全部種類);
  EXPECT_EQ(w.分類清單.List(0), u"飲料"_qs);

  w.每月直表.onMouseDown(vbLeftButton, 0, 0, 0);
  w.每月直表.onMouseUp(vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(w.每月直表.visible());
  EXPECT_TRUE(w.每月橫表.visible());
  const QStringList 直 = 文字(w.統計表格);
  EXPECT_EQ(直.mid(0, 4), QStringList({u"出售種類"_qs, u"1月"_qs, u"2月"_qs, u"3月"_qs}));
  // A month: its days, in the shape on show.
  w.每天月份.ListIndex = 0;
  env.advance(100);
  EXPECT_TRUE(文字(w.統計表格).contains(u"1日"_qs));
  EXPECT_TRUE(w.每月橫表.visible());
  // Another visit of the mode: no shape button until its first table.
  模式(2);
  模式(3);
  EXPECT_FALSE(w.每月直表.visible());
  EXPECT_FALSE(w.每月橫表.visible());
}

// Every text of a drawn table ends before the grid line that closes its
// column (the first line right of where it starts), drawn at any size.
// (A drawing on screen or a printed page.)
template <typename Op>
void 各格在欄內(const std::vector<Op>& 表) {
  std::vector<int> 直線;
  for (const Op& op : 表)
    if (op.kind == Op::Kind::Line && op.x1 == op.x2 && std::abs(op.y2 - op.y1) > 300) 直線.push_back(op.x1);
  std::sort(直線.begin(), 直線.end());
  ASSERT_GE(直線.size(), 3u);
  int 數過 = 0;
  for (const Op& op : 表) {
    if (op.kind != Op::Kind::Text || op.text.isEmpty()) continue;
    const auto 右線 = std::upper_bound(直線.begin(), 直線.end(), op.x1);
    ASSERT_NE(右線, 直線.end()) << op.text.toStdString();
    EXPECT_LE(op.x2, *右線) << op.text.toStdString() << " from " << op.x1 << (op.font.bold ? " (bold)" : "");
    ++數過;
  }
  EXPECT_GT(數過, 10);
}

// Figures of eight and nine digits (a month's income of 20,892,309, a
// year's of 208,923,090) stay in their columns: the goods statistics, its
// bold totals row too, and the monthly income table across and down, at
// the sizes the box offers.
TEST_F(統計視窗測試, EightAndNineDigitFiguresStayInTheirColumns) {
  for (int m = 1; m <= 10; ++m) {
    const QString 日 = QStringLiteral("2024年%1月3日").arg(m);
    寫入(ds::出售記錄檔名(2024, m), 行("飲料", "紅茶", "1000000", "20892309", "9", 日.toUtf8().constData()) +
                                      行("零食", "洋芋片", "999999", "18888888", "12", 日.toUtf8().constData()));
  }
  // November: a profit of nine digits, the chart's scale of nine too.
  寫入(ds::出售記錄檔名(2024, 11), 行("飲料", "紅茶", "10", "208923090", "1", "2024年11月3日"));
  for (const char* 大小 : {"9", "10", "12", "14"}) {
    SCOPED_TRACE(大小);
    w.文字大小.Text = QString::fromUtf8(大小);
    {
      SCOPED_TRACE("goods statistics");
      模式(2);
      w.查詢年份.ListIndex = 2024 - 2007;
      w.分類清單.ListIndex = w.分類清單.listCount() - 1;  // 查詢全部種類
      env.advance(200);
      ASSERT_TRUE(w.統計表格.visible());
      ASSERT_TRUE(文字(w.統計表格).contains(u"606735060"_qs));  // the year's income, nine digits
      各格在欄內(w.統計表格.displayList());
      // The chart's amounts within their boxes left of its value axis.
      ASSERT_TRUE(w.走勢圖.visible());
      EXPECT_EQ(w.走勢金額(4).caption().size(), 9) << w.走勢金額(4).caption().toStdString();
      for (int k = 0; k <= 4; ++k)
        EXPECT_LE(textWidthTwips(w.走勢金額(k).font(), w.走勢金額(k).caption()), w.走勢金額(k).width()) << k;
    }
    {
      SCOPED_TRACE("income across");
      模式(3);
      w.每天年份.ListIndex = 2024 - 2007;
      env.advance(100);
      ASSERT_TRUE(w.統計表格.visible());
      ASSERT_TRUE(文字(w.統計表格).contains(u"20892309"_qs));
      各格在欄內(w.統計表格.displayList());
      // Printed at that size, on a paper that holds it whole.
      env.printer->width = env.printer->height = 200000;
      env.printer->documents.clear();
      w.列印.onClick();
      w.列印功能_MouseUp(2);
      ASSERT_EQ(env.printer->documents.size(), 1u);
      各格在欄內(env.printer->documents[0].pages.at(0));
      w.列印功能_MouseUp(3);
    }
    {
      SCOPED_TRACE("income down");
      w.每月直表.onMouseDown(vbLeftButton, 0, 0, 0);
      w.每月直表.onMouseUp(vbLeftButton, 0, 0, 0);
      ASSERT_TRUE(w.每月橫表.visible());
      各格在欄內(w.統計表格.displayList());
      w.每月橫表.onMouseDown(vbLeftButton, 0, 0, 0);
      w.每月橫表.onMouseUp(vbLeftButton, 0, 0, 0);
    }
  }
}

// The year or the month shown picked again from its list counts again, with
// 不列入計算 as it now stands: ticked, the unpaid line on account leaves
// the income; unticked, it is back.
TEST_F(統計視窗測試, TheEntryShownPickedAgainCountsWithTheUnpaidOptionAsItStands) {
  shoptest::出售欄 未付;
  未付.條碼編號 = u"1"_qs;
  未付.物品類別 = u"飲料"_qs;
  未付.商品名稱 = u"紅茶"_qs;
  未付.進貨價 = u"10"_qs;
  未付.出售金額 = u"50"_qs;
  未付.數量 = u"1"_qs;
  未付.出售日期 = u"2024年2月3日"_qs;
  未付.月結客戶名稱 = u"長期客戶"_qs;
  未付.結帳狀況 = u"未結帳"_qs;
  未付.交易序號 = u"A2"_qs;
  寫入(ds::出售記錄檔名(2024, 2), 行("飲料", "紅茶", "10", "100", "2", "2024年2月1日") + shoptest::出售行(未付));
  env.advance(200);  // the window's first layout, before the mode is shown
  模式(3);
  shoptest::pickFromList(w.每天年份, 2024 - 2007);
  env.advance(100);
  ASSERT_GE(w.收入表.表.size(), 2u);
  EXPECT_EQ(w.收入表.表[1][2], u"150"_qs);
  shoptest::click(w.不列入計算);
  ASSERT_EQ(w.不列入計算.value(), 1);
  shoptest::pickFromList(w.每天年份, 2024 - 2007);
  env.advance(100);
  EXPECT_EQ(w.收入表.表[1][2], u"100"_qs) << "the year";
  // A month's days likewise (the 3rd's column).
  shoptest::pickFromList(w.每天月份, 0);
  env.advance(100);
  ASSERT_GE(w.收入表.表[1].size(), 4);
  EXPECT_NE(w.收入表.表[1][3], u"50"_qs);
  shoptest::click(w.不列入計算);
  ASSERT_EQ(w.不列入計算.value(), 0);
  shoptest::pickFromList(w.每天月份, 0);
  env.advance(100);
  EXPECT_EQ(w.收入表.表[1][3], u"50"_qs) << "the month";
  EXPECT_TRUE(env.boxes.empty());
}

// The yearly analysis with a month's income of eight digits (20,892,309)
// and one of nine, a loss, and a small month: every figure of the income,
// cost, profit, expense and balance rows and their totals ends before the
// next one begins (a total right-aligned in its box), drawn smaller only
// where it must be; a figure that fits keeps its size and place.
TEST_F(統計視窗測試, YearlyAnalysisFiguresOfAnyLengthStayInTheirColumns) {
  for (int m = 1; m <= 12; ++m) {
    const char* 金額 = m == 7 ? "208923090" : m == 12 ? "950" : "20892309";
    const char* 成本 = m == 5 ? "30000000" : "1000";  // May: a loss of eight digits
    寫入(ds::出售記錄檔名(2024, m),
         行("飲料", "紅茶", 成本, 金額, "1", QStringLiteral("2024年%1月2日").arg(m).toUtf8().constData()));
  }
  w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
  ASSERT_TRUE(w.統計分析窗.visible());
  ASSERT_EQ(w.月收入(7).caption(), u"208923090"_qs);
  ASSERT_EQ(w.月利潤(5).caption(), u"-9107691"_qs);
  const auto 範圍 = [](const Label& l) {
    const int 寬 = textWidthTwips(l.font(), l.caption());
    return l.alignment() == 1 ? std::pair{l.left() + l.width() - 寬, l.left() + l.width()}
                              : std::pair{l.left(), l.left() + 寬};
  };
  for (ControlArray<Label>* 列 : {&w.月收入, &w.月成本, &w.月利潤, &w.月支出, &w.月餘額}) {
    std::vector<std::pair<int, int>> 各;
    for (int i = 1; i <= 12; ++i) 各.push_back(範圍((*列)(i)));
    各.push_back(範圍((*列)(0)));
    for (size_t i = 0; i + 1 < 各.size(); ++i)
      EXPECT_LT(各[i].second, 各[i + 1].first) << (*列)(static_cast<int>(i + 1)).caption().toStdString() << " then "
                                                << (*列)(i + 2 <= 12 ? static_cast<int>(i + 2) : 0).caption().toStdString();
    EXPECT_LE(各.back().second, 11175);
  }
  EXPECT_LT(w.月收入(1).font().size, 9.75);
  EXPECT_GE(w.月收入(1).font().size, 7.5);  // eight digits
  EXPECT_GE(w.月收入(7).font().size, 6.5);  // nine
  // December, small: as designed.
  EXPECT_EQ(w.月收入(12).font().size, 9.75);
  EXPECT_EQ(w.月收入(12).left(), 9795);
  // A new load with small figures: back to the design's size.
  寫入(ds::出售記錄檔名(2023, 1), 行("飲料", "紅茶", "10", "1000", "5", "2023年1月2日"));
  w.分析年.ListIndex = 2023 - 2007;
  EXPECT_EQ(w.月收入(1).caption(), u"1000"_qs);
  EXPECT_EQ(w.月收入(1).font().size, 9.75);
  EXPECT_EQ(w.月收入(1).left(), 1230);
}

TEST_F(統計視窗測試, YearlyAnalysisRecalculatesAndSavesUnderTheLoadedYear) {
  寫入(ds::出售記錄檔名(2024, 3), 行("飲料", "紅茶", "10", "1000", "5", "2024年3月2日"));
  w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
  ASSERT_TRUE(w.統計分析窗.visible());
  EXPECT_EQ(w.分析年.text(), u"2024年"_qs);  // the current year
  EXPECT_EQ(w.月收入(3).caption(), u"1000"_qs);
  EXPECT_EQ(w.月利潤(0).caption(), u"950"_qs);
  EXPECT_EQ(w.月餘額(3).caption(), u"950"_qs);
  EXPECT_EQ(w.收入頂[3], 755);  // the best month 1000 twips high
  EXPECT_EQ(w.剩餘頂[3], 360);  // the best balance 1395 twips high

  // Tab goes on along row 1, then to row 2.
  w.月進額(12).SetFocus();
  shoptest::pressKey(w.月進額(12), vbKeyTab);
  EXPECT_TRUE(w.月水電(1).hasFocus());
  // Typing: only digits and the point reach a box; each change recomputes.
  shoptest::typeText(w.月水電(3), u"-5a0,0"_qs);
  EXPECT_EQ(w.月水電(3).text(), u"500"_qs);
  EXPECT_EQ(w.月支出(3).caption(), u"500"_qs);
  EXPECT_EQ(w.剩餘共計A(2).caption(), u"500"_qs);
  EXPECT_EQ(w.月餘額(0).caption(), u"450"_qs);
  w.月水電(3).Text = QString();  // an emptied box counts 0
  EXPECT_EQ(w.月餘額(0).caption(), u"950"_qs);
  w.月薪資(4).Text = u"2000"_qs;
  EXPECT_EQ(w.月餘額(4).caption(), u"-2000"_qs);
  EXPECT_EQ(w.剩餘頂[3], 360);

  // The label editor takes no double quote.
  w.自訂標籤.onDblClick(3);
  ASSERT_TRUE(w.標籤修改.visible());
  w.標籤修改.Text = QString();
  shoptest::typeText(w.標籤修改, u"廣\"告\r"_qs);
  EXPECT_EQ(w.自訂標籤(3).caption(), u"廣告"_qs);
  EXPECT_FALSE(w.標籤修改.visible());

  // A year typed into the box does not take the rows with it.
  w.分析年.Text = u"1999年"_qs;
  w.儲存分析.onClick();
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
  const QString 檔 = cp950::decode(readAll(收支分析檔));
  EXPECT_TRUE(檔.startsWith(u"\"2024年\",\"1\",\"進貨金額\""_qs));
  EXPECT_TRUE(檔.contains(u"\"2024年\",\"3\",\"員工薪資\",\"0\",\"0\",\"0\",\"2000\""_qs));
  EXPECT_TRUE(檔.contains(u"\"2024年\",\"4\",\"廣告\""_qs));
  EXPECT_FALSE(檔.contains(u"1999"_qs));
}

TEST_F(統計視窗測試, DamagedAnalysisFileIsToldAndNotSaved) {
  makeFolder(QStringLiteral("\\月結資料"));
  const QByteArray 壞 = cp950::encode(u"\"2024年\",\"1\"\r\n"_qs);
  ASSERT_TRUE(replaceFile(收支分析檔, 壞).ok);
  w.統計分析.onMouseUp(vbLeftButton, 0, 0, 0);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  w.儲存分析.onClick();
  EXPECT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(readAll(收支分析檔), 壞);
}

TEST_F(統計視窗測試, PrintPagePlacesThePaperAndPrintsWhatItShows) {
  寫入(ds::出售記錄檔名(2024, 2), 行("飲料", "紅茶", "10", "100", "2", "2024年2月1日"));
  模式(3);
  w.每天年份.ListIndex = 2024 - 2007;
  env.advance(100);
  ASSERT_TRUE(w.列印.visible());
  w.捲軸上下.Value = 0;
  w.列印.onClick();
  ASSERT_TRUE(w.列印紙張.visible());
  EXPECT_FALSE(w.統計表格.visible());
  EXPECT_EQ(w.捲軸上下.value(), 0);
  EXPECT_EQ(w.捲軸左右.value(), 0);
  // A5 landscape in the 12090 x 9375 window: centred, one step to scroll.
  w.紙張大小(1).Value = true;
  w.列印方向(1).Value = true;
  EXPECT_EQ(w.列印紙張.width(), 12000);
  EXPECT_EQ(w.列印紙張.height(), 8350);
  EXPECT_EQ(w.列印紙張.left(), 45);
  EXPECT_EQ(w.列印紙張.top(), 512);
  EXPECT_TRUE(w.捲軸上下.visible());
  EXPECT_EQ(w.捲軸上下.max(), 1);
  // The anchor stays on the paper.
  w.列印位置.onMouseDown(vbLeftButton, 0, 100, 100);
  w.列印位置.onMouseMove(vbLeftButton, 0, -5000, -5000);
  EXPECT_EQ(w.列印位置.left(), 30);
  EXPECT_EQ(w.列印位置.top(), 30);
  w.列印位置.onMouseMove(vbRightButton, 0, 9000, 9000);
  EXPECT_EQ(w.列印位置.left(), 30);
  w.列印位置.onMouseMove(vbLeftButton, 0, 99000, 99000);
  EXPECT_EQ(w.列印位置.left(), 12000 - 30 - 240);
  EXPECT_EQ(w.列印位置.top(), 8350 - 60 - 240);
  w.列印位置.Move(240, 240);
  w.列印位置.onMouseUp(vbLeftButton, 0, 0, 0);
  // Copies: the buttons and the key filter.
  w.份數按鈕.onClick(1);
  EXPECT_EQ(w.列印份數.text(), u"1"_qs);
  w.份數按鈕.onClick(0);
  shoptest::typeText(w.列印份數, u"x"_qs);
  EXPECT_EQ(w.列印份數.text(), u"2"_qs);

  // Printing: copies and orientation before the first output, one page,
  // the same texts and lines as the preview.
  w.列印功能_MouseUp(2);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  const auto& d = env.printer->documents[0];
  EXPECT_EQ(d.job.copies, 2);
  EXPECT_EQ(d.job.orientation, 2);
  EXPECT_EQ(d.job.title, u"每月收入統計"_qs);
  ASSERT_EQ(d.pages.size(), 1u);
  QStringList 紙上, 預覽;
  for (const PrintOp& op : d.pages[0])
    if (op.kind == PrintOp::Kind::Text) 紙上 << op.text + QString::number(op.x1) + u',' + QString::number(op.y1);
  for (const DrawOp& op : w.列印紙張.displayList())
    if (op.kind == DrawOp::Kind::Text) 預覽 << op.text + QString::number(op.x1) + u',' + QString::number(op.y1);
  EXPECT_EQ(紙上, 預覽);
  EXPECT_TRUE(紙上.contains(u"出售種類330,285"_qs));
  EXPECT_TRUE(w.列印紙張.visible());

  // Copies 0 print nothing; a refused job is told and the page stays.
  w.列印份數.Text = u"0"_qs;
  w.列印功能_MouseUp(2);
  EXPECT_EQ(env.printer->documents.size(), 1u);
  EXPECT_EQ(env.boxes.back().text, u"列印份數必須是 1 到 999 份_無法列印"_qs);
  w.列印份數.Text = u"1"_qs;
  env.printer->refuseJob = u"卡紙"_qs;
  const size_t 訊息數 = env.boxes.size();
  w.列印功能_MouseUp(2);
  EXPECT_EQ(env.boxes.size(), 訊息數 + 1);
  EXPECT_TRUE(w.列印紙張.visible());

  // Closing gives the table back.
  w.列印功能_MouseUp(3);
  EXPECT_FALSE(w.列印紙張.visible());
  EXPECT_TRUE(w.統計表格.visible());
  EXPECT_TRUE(w.每天功能.visible());
}

// A month of 31 days is one page in either orientation: past the printable
// width the whole table is drawn smaller, and the preview is the paper.
TEST_F(統計視窗測試, EveryDayOfTheMonthAndTheTotalsOnTheOnePage) {
  寫入(ds::出售記錄檔名(2024, 1), 行("飲料", "紅茶", "10", "123456", "2", "2024年1月31日") +
                                     行("零食很長的名稱", "洋芋片", "1", "987654", "3", "2024年1月2日"));
  模式(3);
  w.每天年份.ListIndex = 2024 - 2007;
  env.advance(100);
  w.每天月份.ListIndex = 0;  // January
  env.advance(100);
  ASSERT_TRUE(文字(w.統計表格).contains(u"31日"_qs));
  w.文字大小.Text = u"12"_qs;
  w.列印.onClick();
  for (const bool 橫 : {false, true}) {
    SCOPED_TRACE(橫 ? "landscape" : "portrait");
    w.列印方向(橫 ? 1 : 0).Value = true;
    const size_t 份 = env.printer->documents.size();
    w.列印功能_MouseUp(2);
    ASSERT_EQ(env.printer->documents.size(), 份 + 1);
    const auto& d = env.printer->documents.back();
    ASSERT_EQ(d.pages.size(), 1u);
    const int 寬 = 橫 ? env.printer->height : env.printer->width;
    const int 高 = 橫 ? env.printer->width : env.printer->height;
    QStringList 紙上, 預覽;
    int 右 = 0, 下 = 0;
    double 字級 = 0;
    for (const PrintOp& op : d.pages[0]) {
      右 = std::max({右, op.x1, op.x2});
      下 = std::max({下, op.y1, op.y2});
      if (op.kind != PrintOp::Kind::Text) continue;
      紙上 << op.text + QString::number(op.x1) + u',' + QString::number(op.y1);
      字級 = op.font.size;
    }
    for (const DrawOp& op : w.列印紙張.displayList())
      if (op.kind == DrawOp::Kind::Text) 預覽 << op.text + QString::number(op.x1) + u',' + QString::number(op.y1);
    EXPECT_EQ(紙上, 預覽);
    EXPECT_LE(右, 寬);
    EXPECT_LE(下, 高);
    if (字級 < 12) {
      EXPECT_GE(std::max(右 * 10 / 寬, 下 * 10 / 高), 9);  // no smaller than needed
    }
    // Every day and the totals: the heads of day 31 and the quantity, the
    // last column's labels.
    const QString 全 = 紙上.join(u'|');
    for (const char* t : {"31日", "數量", "利潤共計", "987654"}) EXPECT_TRUE(全.contains(QString::fromUtf8(t))) << t;
    if (!橫) {
      EXPECT_LT(字級, 12);
    }
  }
}

}  // namespace
}  // namespace sales_records
