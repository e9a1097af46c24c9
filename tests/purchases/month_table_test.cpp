// The purchases window's month table: a month's supplier totals, and the
// paid and unpaid boxes recorded in the year's payment file.
#include <gtest/gtest.h>

#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/system.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/harness.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;

// A purchase line of supplier 廠商 with quantity, amount and method.
QString 進貨行(const QString& 廠商, const QString& 量, const QString& 金額, const QString& 方式) {
  return u"\""_qs + 廠商 + u"\",\"2026年12月1日\",\"零食\",\"餅\",\"\",\"5\",\""_qs + 量 + u"\",\""_qs + 金額 +
         u"\",\""_qs + 方式 + u"\",\"\",\"\",35\r\n"_qs;
}

ds::進貨記錄 記錄(const QString& 廠商, const QString& 量, const QString& 金額, const QString& 方式) {
  ds::進貨記錄 r;
  r.進貨廠商 = 廠商;
  r.進貨量 = 量;
  r.金額 = 金額;
  r.結算方式 = 方式;
  return r;
}

TEST(月表合計, SuppliersInOrderOfFirstAppearanceWithTheirTotals) {
  struct 情況 {
    const char* 名;
    std::vector<ds::進貨記錄> 記錄;
    std::vector<QStringList> 列;  // supplier rows only
  };
  const std::vector<情況> 表{
      {"no lines", {}, {}},
      {"methods",
       {記錄(u"甲"_qs, u"2"_qs, u"10"_qs, u"月結"_qs), 記錄(u"甲"_qs, u"3"_qs, u"0.1"_qs, u"現金"_qs),
        記錄(u"甲"_qs, u"4"_qs, u"99"_qs, u"其他"_qs), 記錄(u"甲"_qs, u"1"_qs, u"0.2"_qs, u"現金"_qs)},
       {{u"甲"_qs, u"10"_qs, u"10"_qs, u"0.3"_qs, u""_qs}}},
      {"other method only raises the quantity",
       {記錄(u"乙"_qs, u"7"_qs, u"50"_qs, u""_qs)},
       {{u"乙"_qs, u"7"_qs, u""_qs, u""_qs, u""_qs}}},
      {"empty supplier counted nowhere",
       {記錄(u""_qs, u"9"_qs, u"90"_qs, u"月結"_qs), 記錄(u"丙"_qs, u"1"_qs, u"5"_qs, u"月結"_qs),
        記錄(u""_qs, u"9"_qs, u"90"_qs, u"現金"_qs)},
       {{u"丙"_qs, u"1"_qs, u"5"_qs, u""_qs, u""_qs}}},
      {"names differing in case or blanks",
       {記錄(u"Abc"_qs, u"1"_qs, u"1"_qs, u"現金"_qs), 記錄(u"abc"_qs, u"2"_qs, u"2"_qs, u"現金"_qs),
        記錄(u"Abc "_qs, u"3"_qs, u"3"_qs, u"現金"_qs), 記錄(u"abc"_qs, u"4"_qs, u"4"_qs, u"月結"_qs)},
       {{u"Abc"_qs, u"1"_qs, u""_qs, u"1"_qs, u""_qs},
        {u"abc"_qs, u"6"_qs, u"4"_qs, u"2"_qs, u""_qs},
        {u"Abc "_qs, u"3"_qs, u""_qs, u"3"_qs, u""_qs}}},
  };
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    const std::vector<QStringList> 月表 = 進貨商窗::建立月表(c.記錄);
    ASSERT_EQ(月表.size(), c.列.size() + 1);
    EXPECT_EQ(月表[0], (QStringList{u"廠商"_qs, u"進貨量"_qs, u"月結"_qs, u"現金"_qs, u" 結 帳 狀 況"_qs}));
    for (size_t i = 0; i < c.列.size(); ++i) EXPECT_EQ(月表[i + 1], c.列[i]);
  }
}

TEST(月表合計, YearNamedOnlyByFourDigitsAndNian) {
  EXPECT_EQ(進貨商窗::年份數字(u"2026年"_qs), 2026);
  for (const QString& t : {u""_qs, u"2026"_qs, u"26年"_qs, u"..\\x年"_qs, u"20261年"_qs, u" 2026年"_qs})
    EXPECT_EQ(進貨商窗::年份數字(t), 0) << t.toStdString();
}

class 月表測試 : public 進貨測試基底 {
 protected:
  const QString k十二月 = u"\\進貨資料\\2026年12月進貨記錄.bat"_qs;
  const QString k結款 = u"\\進貨資料\\2026年結款狀況.bat"_qs;
};

TEST_F(月表測試, OpensOnTheCurrentMonthWithPaidRowsFromThePaymentFile) {
  寫檔(k十二月, 進貨行(u"甲商"_qs, u"2"_qs, u"10"_qs, u"月結"_qs) + 進貨行(u"乙商"_qs, u"1"_qs, u"5"_qs, u"現金"_qs));
  寫檔(k結款, u"12,\"乙商\",1,\"\",\"\",35\r\n11,\"甲商\",1,\"\",\"\",35\r\n"_qs);
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.月表列數, 3);
  EXPECT_EQ(w.月進貨表.tag(), u"12"_qs);
  EXPECT_EQ(w.已結選(1).value(), 0);  // 甲商 paid only for November
  EXPECT_EQ(w.未結選(1).value(), 1);
  EXPECT_EQ(w.已結選(2).value(), 1);
  EXPECT_EQ(w.未結選(2).value(), 0);
  EXPECT_EQ(w.已結選(2).foreColor(), RGB(0, 0, 192));
  EXPECT_FALSE(w.已結選.exists(0));  // the heading row has none
  EXPECT_TRUE(w.已結選(1).visible());
  // A month without a file: the heading row only; earlier pairs gone.
  w.查詢月份_Click(3);
  EXPECT_EQ(w.月表列數, 1);
  EXPECT_FALSE(w.已結選.exists(1));
}

TEST_F(月表測試, ManySuppliersGetTheirBoxesAndAQueryStartsAtTheTopLeft) {
  QString 內容;
  for (int i = 0; i < 1200; ++i) 內容 += 進貨行(u"廠"_qs + QString::number(i), u"1"_qs, u"1"_qs, u"現金"_qs);
  寫檔(k十二月, 內容);
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.月表列數, 1201);
  EXPECT_TRUE(w.月上下捲軸.visible());
  // The boxes of the rows in view only; the last row's once scrolled to.
  EXPECT_TRUE(w.已結選.exists(1));
  EXPECT_FALSE(w.已結選.exists(1200));
  w.月上下捲軸.Value = w.月上下捲軸.max();
  EXPECT_TRUE(w.已結選.exists(1200));
  EXPECT_FALSE(w.已結選.exists(1));
  w.月上下捲軸.Value = 0;
  w.月上下捲軸.Value = 5;
  EXPECT_EQ(w.月進貨表.top(), -(5 * 210) - 15);
  w.查詢月份_Click(12);
  EXPECT_EQ(w.月上下捲軸.value(), 0);
  EXPECT_EQ(w.月進貨表.top(), -15);
}

TEST_F(月表測試, TickAppendsUntickRewritesAndAnotherYearShownLaterIsNotWritten) {
  寫檔(k十二月, 進貨行(u"甲商"_qs, u"2"_qs, u"10"_qs, u"月結"_qs));
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.月表列數, 2);
  w.已結選(1).Value = 1;  // the click ticks it
  EXPECT_EQ(讀檔(k結款), u"12,\"甲商\",1,\"\",\"\",35\r\n"_qs);
  EXPECT_EQ(w.未結選(1).value(), 0);
  EXPECT_EQ(w.已結選(1).foreColor(), RGB(0, 0, 192));
  EXPECT_EQ(w.合作廠商.listCount(), 2);  // the supplier joins the partners
  EXPECT_EQ(w.已結費用(12).caption(), u"10"_qs);
  // Another year picked: the month table is that year's, and a stale box
  // records nothing anywhere.
  w.查詢年份.Text = u"2025年"_qs;
  EXPECT_EQ(w.月表列數, 1);
  EXPECT_FALSE(w.已結選.exists(1));
  w.結款選_Click(1, true);  // a late event of a box of the table before
  EXPECT_EQ(讀檔(k結款), u"12,\"甲商\",1,\"\",\"\",35\r\n"_qs);
  EXPECT_FALSE(fileExists(u"\\進貨資料\\2025年結款狀況.bat"_qs));
  w.查詢年份.Text = u"2026年"_qs;
  ASSERT_EQ(w.月表列數, 2);
  EXPECT_EQ(w.已結選(1).value(), 1);
  w.已結選(1).Value = 0;
  EXPECT_EQ(讀檔(k結款), u"\"12\",\"甲商\",\"0\",\"\",\"\",35\r\n"_qs);
  // Unticked: both boxes may stay unticked.
  EXPECT_EQ(w.未結選(1).value(), 0);
}

// A tick refreshes the year table from the month files as they are now:
// one changed since the table was read (by whatever writer) is read again,
// never shown as it was.
TEST_F(月表測試, ATickShowsMonthFilesChangedSinceTheYearTableWasRead) {
  const QString 三月 = u"\\進貨資料\\2026年3月進貨記錄.bat"_qs;
  const QString 原三月 = 進貨行(u"甲商"_qs, u"1"_qs, u"30"_qs, u"月結"_qs);
  const struct {
    const char* 名;
    QString 新三月;  // empty: the file removed
    QString 三月已結, 年已結;
  } 表[] = {
      {"a line appended", 原三月 + 進貨行(u"甲商"_qs, u"1"_qs, u"4"_qs, u"現金"_qs), u"0"_qs, u"44"_qs},
      {"rewritten to the same size", 進貨行(u"甲商"_qs, u"1"_qs, u"70"_qs, u"月結"_qs), u"0"_qs, u"80"_qs},
      {"removed", QString(), u"0"_qs, u"10"_qs},
  };
  for (const auto& c : 表) {
    SCOPED_TRACE(c.名);
    寫檔(k十二月, 進貨行(u"甲商"_qs, u"2"_qs, u"10"_qs, u"月結"_qs));
    寫檔(三月, 原三月);
    寫檔(k結款, u"3,\"甲商\",1,\"\",\"\",35\r\n"_qs);
    進貨商窗& w = 開啟();
    ASSERT_EQ(w.已結費用(3).caption(), u"30"_qs);
    ASSERT_EQ(w.未結費用(12).caption(), u"10"_qs);
    if (c.新三月.isEmpty())
      deleteFile(三月);
    else
      寫檔(三月, c.新三月);
    w.已結選(1).Value = 1;  // December's 甲商 paid
    EXPECT_EQ(w.已結費用(12).caption(), u"10"_qs);
    EXPECT_EQ(w.未結費用(12).caption(), u"0"_qs);
    EXPECT_EQ(w.未結費用(3).caption(), c.三月已結);
    EXPECT_EQ(w.已結費用(13).caption(), c.年已結);
    Unload(w);
    shoptest::settle();
    deleteFile(k結款);
  }
}

// A tick given to a row scrolled into view is recorded for that row's
// supplier and kept while the row is out of view: scrolled back, redrawn at
// another font size, exported.
TEST_F(月表測試, ATickOnARowScrolledIntoViewIsItsSuppliers) {
  QString 內容;
  for (int i = 1; i <= 400; ++i) 內容 += 進貨行(u"廠"_qs + QString::number(i), u"1"_qs, QString::number(i), u"月結"_qs);
  寫檔(k十二月, 內容);
  寫檔(k結款, u"12,\"廠2\",1,\"\",\"\",35\r\n"_qs);
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.月表列數, 401);
  const int 已見 = w.已結選.Count();
  ASSERT_GT(已見, 1);
  EXPECT_LT(已見, 100);
  EXPECT_EQ(w.未結選.Count(), 已見);
  // The rows in view lie at the middle of the table.
  w.月上下捲軸.Value = w.月上下捲軸.max() / 2;
  const std::vector<int> 列 = w.已結選.indices();
  ASSERT_FALSE(列.empty());
  const int r = 列[列.size() / 2];
  ASSERT_GT(r, 100);
  EXPECT_EQ(w.未結選(r).value(), 1);
  EXPECT_EQ(w.已結選(r).top(), 45 + r * (w.月進貨表.height() - 30) / 401);
  w.已結選(r).Value = 1;
  const QString 廠 = u"廠"_qs + QString::number(r);
  EXPECT_EQ(讀檔(k結款), u"12,\"廠2\",1,\"\",\"\",35\r\n12,\""_qs + 廠 + u"\",1,\"\",\"\",35\r\n"_qs);
  EXPECT_EQ(w.已結費用(12).caption(), QString::number(2 + r));
  // Back at the top the row has no boxes; its tick is kept.
  w.月上下捲軸.Value = 0;
  EXPECT_FALSE(w.已結選.exists(r));
  EXPECT_EQ(w.已結選(2).value(), 1);
  EXPECT_EQ(w.已結選(2).foreColor(), RGB(0, 0, 192));
  EXPECT_EQ(w.未結選(3).value(), 1);
  EXPECT_EQ(w.未結選(3).foreColor(), RGB(192, 0, 0));
  w.轉至Excel_MouseUp(1);
  const QStringList 行們 = Clipboard.GetText().split(u"\r\n"_qs);
  ASSERT_EQ(行們.size(), 402);
  EXPECT_EQ(行們[r], 廠 + u"\t1\t"_qs + QString::number(r) + u"\t\t已結"_qs);
  EXPECT_TRUE(行們[r + 1].endsWith(u"╳未結"_qs));
  // A redraw at another font size: the same ticks, boxes at the new rows.
  w.文字大小.ListIndex = 2;
  w.月上下捲軸.Value = w.月上下捲軸.max();
  w.月上下捲軸.Value = w.月上下捲軸.max() / 2;
  ASSERT_FALSE(w.已結選.indices().empty());
  for (const int i : w.已結選.indices()) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.已結選(i).value(), i == r ? 1 : 0);
    EXPECT_EQ(w.未結選(i).value(), i == r ? 0 : 1);
    EXPECT_EQ(w.已結選(i).top(), 45 + i * (w.月進貨表.height() - 30) / 401);
  }
  // A new query shows the file's state.
  w.查詢月份_Click(12);
  EXPECT_EQ(w.已結選(2).value(), 1);
  EXPECT_EQ(w.已結選(3).value(), 0);
  EXPECT_EQ(w.已結勾[static_cast<size_t>(r)], 1);
}

TEST_F(月表測試, RefusedWriteLeavesTheFileAndShowsItsState) {
  寫檔(k十二月, 進貨行(u"甲商"_qs, u"2"_qs, u"10"_qs, u"月結"_qs));
  const QString 原 = u"12,\"甲商\",1,\"\",\"\",35\r\n"_qs;
  寫檔(k結款, 原);
  進貨商窗& w = 開啟();
  ASSERT_EQ(w.已結選(1).value(), 1);
  env.boxes.clear();
  setWriteFaultHook([](const QString& p) { return p.contains(u"結款") ? 28 : 0; });
  w.未結選(1).Value = 1;  // ticking unpaid: the write fails
  setWriteFaultHook(nullptr);
  EXPECT_FALSE(env.boxes.empty());
  EXPECT_EQ(讀檔(k結款), 原);
  EXPECT_EQ(w.已結選(1).value(), 1);
  EXPECT_EQ(w.未結選(1).value(), 0);
  // A damaged file: refused and told, the file kept, the boxes as the file says.
  const QString 壞 = 原 + u"\"5\",\"乙商\"\r\n"_qs;
  寫檔(k結款, 壞);
  env.boxes.clear();
  w.未結選(1).Value = 1;
  EXPECT_FALSE(env.boxes.empty());
  EXPECT_EQ(讀檔(k結款), 壞);
  EXPECT_EQ(w.已結選(1).value(), 1);
}

TEST_F(月表測試, YearTableSplitsPaidByTheMonthsPaidSuppliers) {
  寫檔(u"\\進貨資料\\2026年3月進貨記錄.bat"_qs,
       進貨行(u"甲商"_qs, u"2"_qs, u"1.23456"_qs, u"月結"_qs) + 進貨行(u"甲商"_qs, u"1"_qs, u"5"_qs, u"現金"_qs) +
           進貨行(u"乙商"_qs, u"7"_qs, u"7"_qs, u"其他"_qs) + 進貨行(u"甲商"_qs, u"1"_qs, u"1"_qs, u"現金"_qs));
  寫檔(u"\\進貨資料\\2026年4月進貨記錄.bat"_qs, 進貨行(u"甲商"_qs, u"1"_qs, u"2"_qs, u"現金"_qs));
  寫檔(k結款, u"3,\"甲商\",1,\"\",\"\",35\r\n3,\"丙商\",0,\"\",\"\",35\r\n4,\"甲商\",0,\"\",\"\",35\r\n"_qs);
  進貨商窗& w = 開啟();
  struct 格 {
    const char* 名;
    platform::ControlArray<platform::Label>* 列;
    int 欄;
    QString 全部, 甲商;
  };
  const std::vector<格> 表{
      {"quantity march", &w.進貨數量, 3, u"11"_qs, u"4"_qs},
      {"on account rounded to money", &w.月結費用, 3, u"1.2346"_qs, u"1.23456"_qs},
      {"cash", &w.現金費用, 3, u"6"_qs, u"6"_qs},
      {"paid march", &w.已結費用, 3, u"7.2346"_qs, u"7.23456"_qs},
      {"other method unpaid", &w.未結費用, 3, u"7"_qs, u"0"_qs},
      {"on account plus cash", &w.上下共計, 3, u"7.2346"_qs, u"7.23456"_qs},
      {"april unpaid", &w.未結費用, 4, u"2"_qs, u"2"_qs},
      {"empty month", &w.進貨數量, 5, u"0"_qs, u"0"_qs},
      {"year paid", &w.已結費用, 13, u"7.2346"_qs, u"7.23456"_qs},
      {"year unpaid", &w.未結費用, 13, u"9"_qs, u"2"_qs},
  };
  for (const 格& c : 表) EXPECT_EQ((*c.列)(c.欄).caption(), c.全部) << c.名;
  ASSERT_EQ(w.合作廠商.listCount(), 3);
  EXPECT_EQ(w.合作廠商.text(), u"全部廠商"_qs);
  EXPECT_EQ(w.合作廠商.List(2), u"丙商"_qs);  // recorded unpaid only, still a partner
  w.合作廠商.ListIndex = 1;
  for (const 格& c : 表) EXPECT_EQ((*c.列)(c.欄).caption(), c.甲商) << c.名;
  // A refresh of every supplier: the box no longer names one.
  w.讀取年資料();
  EXPECT_EQ(w.合作廠商.text(), u"全部廠商"_qs);
  EXPECT_EQ(w.未結費用(13).caption(), u"9"_qs);
}

// Money sums of every supplier as money adds them: each amount added and
// the sum rounded to four decimals, however many lines and whatever their
// size.
TEST_F(月表測試, YearMoneySumsAddAsMoney) {
  const struct {
    const char* 名;
    std::vector<const char*> 金額;
    QString 和;
  } 表[] = {
      {"tenths", {"0.1", "0.2", "0.3"}, u"0.6"_qs},
      {"four decimals to a whole", {"99999999.9999", "0.0001"}, u"100000000"_qs},
      {"signs", {"-5", "2.5", "0.0003"}, u"-2.4997"_qs},
      {"more decimals rounded at each step", {"0.00006", "0.00006", "1"}, u"1.0002"_qs},
      {"large", {"123456789012", "1"}, u"123456789013"_qs},
  };
  for (const auto& c : 表) {
    SCOPED_TRACE(c.名);
    QString 檔;
    for (const char* a : c.金額) 檔 += 進貨行(u"甲商"_qs, u"1"_qs, QString::fromUtf8(a), u"月結"_qs);
    寫檔(u"\\進貨資料\\2026年3月進貨記錄.bat"_qs, 檔);
    進貨商窗& w = 開啟();
    EXPECT_EQ(w.月結費用(3).caption(), c.和);
    EXPECT_EQ(w.未結費用(13).caption(), c.和);
    Unload(w);
    shoptest::settle();
  }
}

// The year's figures are read whole: a short one keeps the design place, a
// long one moves left to end inside the table, never over December's.
TEST_F(月表測試, YearFiguresOfAnyLengthShowWholeInsideTheTable) {
  for (const char* 金額 : {"1", "1500", "1234567.5"}) {
    寫檔(u"\\進貨資料\\2026年3月進貨記錄.bat"_qs, 進貨行(u"甲商"_qs, u"1"_qs, QString::fromUtf8(金額), u"月結"_qs));
    進貨商窗& w = 開啟();
    for (auto* 列 : {&w.進貨數量, &w.月結費用, &w.現金費用, &w.已結費用, &w.未結費用, &w.上下共計}) {
      const Label& 年 = (*列)(13);
      SCOPED_TRACE(年.caption().toStdString());
      EXPECT_LE(年.left(), 11025);
      EXPECT_LE(年.left() + 年.width(), w.年進貨表下.width());
      EXPECT_GT(年.left(), (*列)(12).left() + (*列)(12).width());
      if (年.caption().size() == 1) {
        EXPECT_EQ(年.left(), 11025);
      }
    }
    EXPECT_EQ(w.月結費用(13).caption(), QString::fromUtf8(金額));
    Unload(w);
    shoptest::settle();
  }
}

}  // namespace
}  // namespace purchases
