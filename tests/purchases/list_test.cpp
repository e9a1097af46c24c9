// The purchases window's list of a year: the twelve month files listed as
// aligned lines with running amounts, the three filters, the chosen line
// and what clears it, the delete of a purchase with its stock lot, the
// list's print and the window's three clipboard exports.
#include <gtest/gtest.h>

#include "app/windows.h"
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/system.h"
#include "platform/windows/window_catalog.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/harness.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;

// A purchase line as the store writes it; 備 goes into the spare fields.
QString 行(const QString& 廠商, const QString& 日期, const QString& 種類, const QString& 名稱,
           const QString& 規格, const QString& 價, const QString& 量, const QString& 金額, const QString& 方式,
           const QString& 備 = QString()) {
  QStringList f{廠商, 日期, 種類, 名稱, 規格, 價, 量, 金額, 方式, 備, 備};
  for (QString& s : f) s = u'"' + s + u'"';
  return f.join(u',') + u",35\r\n"_qs;
}
// A shorter one: supplier, amount and method matter.
QString 行(const QString& 廠商, const QString& 金額, const QString& 方式, const QString& 名稱 = u"餅"_qs) {
  return 行(廠商, u"2026年3月1日"_qs, u"零食"_qs, 名稱, u"大"_qs, u"5"_qs, u"2"_qs, 金額, 方式);
}

// A stock lot line as the stock writer writes it.
QString 批(const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 量, const QString& 廠商) {
  return u"\"471\",\""_qs + 類別 + u"\",\""_qs + 名稱 + u"\",\""_qs + 規格 + u"\",\"2026年3月1日\",\"5\",\""_qs + 量 +
         u"\",\"3\",\"\",\"\",\"1\",\""_qs + 廠商 + u"\",\"\",\"\",\"\",42\r\n"_qs;
}

QString 空白(int n) { return QString(n, u' '); }

QString 月檔(int m) { return u"\\進貨資料\\2026年"_qs + QString::number(m) + u"月進貨記錄.bat"_qs; }

class 進貨清單測試 : public 進貨測試基底 {
 protected:
  void SetUp() override {
    進貨測試基底::SetUp();
    app::registerAllWindows();
  }
  進貨商窗& 開啟() {
    進貨商窗& w = 進貨測試基底::開啟();
    env.boxes.clear();
    return w;
  }
  // The window closed and the boxes forgotten between the cases of a table.
  void 下一例() {
    platform::unloadAll();
    shoptest::settle();
    env.boxes.clear();
  }
  // The user picks an item of a box.
  static void 選(ComboBox& 盒, const QString& 文字) {
    const int i = 盒.findExact(文字);
    ASSERT_GE(i, 0) << 文字.toStdString();
    盒.ListIndex = i;
  }
  進貨商窗& 列出(const QString& 年 = u"2026年"_qs) {
    進貨商窗& w = 開啟();
    選(w.清單年份, 年);
    return w;
  }
  // What the list shows, top to bottom, as "month:line" of each data line.
  static QStringList 所列(const 進貨商窗& w) {
    QStringList out;
    EXPECT_EQ(w.進貨清單.listCount(), w.顯示表.empty() ? 0 : static_cast<int>(w.顯示表.size()) + 1);
    for (auto it = w.顯示表.rbegin(); it != w.顯示表.rend(); ++it) out << (*it)[9] + u':' + (*it)[10];
    return out;
  }
  QStringList 訊息() const {
    QStringList out;
    for (const auto& b : env.boxes) out << b.text;
    return out;
  }
};

// ---- Listing a year ---------------------------------------------------------------------------

TEST_F(進貨清單測試, NewestMonthFirstAlignedInBytesWithRunningAmounts) {
  寫檔(月檔(3), 行(u"甲商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"餅"_qs, u"大"_qs, u"5"_qs, u"2"_qs, u"10"_qs,
                  u"月結"_qs) +
                   行(u"AB"_qs, u"2026年3月2日"_qs, u"飲料"_qs, u"茶"_qs, u""_qs, u"3"_qs, u"10"_qs, u"30"_qs,
                      u"現金"_qs));
  寫檔(月檔(11), 行(u"甲商"_qs, u"2026年11月5日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"1.5"_qs, u"4"_qs, u"6"_qs,
                   u"月結"_qs) +
                    行(u""_qs, u"2026年11月6日"_qs, u"雜"_qs, u"袋"_qs, u""_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"現金"_qs));
  進貨商窗& w = 列出();
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(所列(w), (QStringList{u"11:1"_qs, u"11:0"_qs, u"3:1"_qs, u"3:0"_qs}));
  ASSERT_EQ(w.進貨清單.listCount(), 5);
  // Column widths in code-page-950 bytes (a Chinese character 2) + 2
  // blanks; the running amount unpadded at the end.
  EXPECT_EQ(w.進貨清單.List(0), u"廠商"_qs + 空白(2) + u"進貨日"_qs + 空白(9) + u"分類"_qs + 空白(2) + u"名稱"_qs +
                                   空白(2) + u"規格"_qs + 空白(2) + u"進貨價"_qs + 空白(2) + u"數量"_qs + 空白(2) +
                                   u"金額"_qs + 空白(2) + u"結算方式"_qs + 空白(2) + u"累積金額"_qs);
  EXPECT_EQ(w.進貨清單.List(1), 空白(6) + u"2026年11月6日"_qs + 空白(2) + u"雜"_qs + 空白(4) + u"袋"_qs + 空白(4) +
                                   空白(6) + u"1"_qs + 空白(7) + u"1"_qs + 空白(5) + u"1"_qs + 空白(5) + u"現金"_qs +
                                   空白(6) + u"47"_qs);
  EXPECT_EQ(w.進貨清單.List(4), u"甲商"_qs + 空白(2) + u"2026年3月1日"_qs + 空白(3) + u"零食"_qs + 空白(2) + u"餅"_qs +
                                   空白(4) + u"大"_qs + 空白(4) + u"5"_qs + 空白(7) + u"2"_qs + 空白(5) + u"10"_qs +
                                   空白(4) + u"月結"_qs + 空白(6) + u"10"_qs);
  EXPECT_EQ(w.累積金額, (std::vector<QString>{u"10"_qs, u"40"_qs, u"46"_qs, u"47"_qs}));
  EXPECT_EQ(w.進貨清單.horizontalExtent(), 900);
  // Supplier items: distinct, in order of the first line, none for an empty name.
  ASSERT_EQ(w.清單客戶.listCount(), 2);
  EXPECT_EQ(w.清單客戶.List(0), u"甲商"_qs);
  EXPECT_EQ(w.清單客戶.List(1), u"AB"_qs);
  EXPECT_EQ(w.清單客戶.text(), u"查詢廠商"_qs);
  for (ComboBox* c : {&w.清單月份, &w.清單客戶, &w.結算選項}) EXPECT_TRUE(c->enabled());
  EXPECT_TRUE(w.列印鈕.enabled());
  EXPECT_FALSE(w.預設鈕.enabled());
  EXPECT_FALSE(w.刪除鈕.enabled());
}

TEST_F(進貨清單測試, RunningAmountsAddLeadingNumbersAsDoubles) {
  struct 情況 {
    const char* 名;
    QStringList 金額;
    std::vector<QString> 累積;
  };
  const std::vector<情況> 表{
      {"decimals", {u"0.1"_qs, u"0.2"_qs, u"1.25"_qs}, {u"0.1"_qs, u"0.3"_qs, u"1.55"_qs}},
      {"leading number only", {u"12元"_qs, u""_qs, u"x"_qs, u"-2"_qs}, {u"12"_qs, u"12"_qs, u"12"_qs, u"10"_qs}},
      {"large", {u"99999999"_qs, u"1"_qs}, {u"99999999"_qs, u"100000000"_qs}},
  };
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    std::vector<進貨商窗::清單列> 列;
    for (const QString& a : c.金額) {
      進貨商窗::清單列 r;
      r[7] = a;
      列.push_back(r);
    }
    EXPECT_EQ(進貨商窗::計算累積金額(列), c.累積);
  }
}

TEST_F(進貨清單測試, AYearWithoutLinesSaysSoAndKeepsTheFiltersOff) {
  寫檔(月檔(3), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs));
  進貨商窗& w = 列出(u"2025年"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"抱歉查無，進貨記錄資料，無法顯示"_qs);
  EXPECT_EQ(env.boxes[0].title, u"查無檔案提示"_qs);
  EXPECT_EQ(env.boxes[0].icon(), vbExclamation);
  EXPECT_EQ(w.進貨清單.listCount(), 0);
  for (ComboBox* c : {&w.清單月份, &w.清單客戶, &w.結算選項}) EXPECT_FALSE(c->enabled());
  EXPECT_FALSE(w.列印鈕.enabled());
  EXPECT_FALSE(w.刪除鈕.enabled());
  EXPECT_FALSE(w.修改鈕.enabled());
}

TEST_F(進貨清單測試, ADamagedMonthIsToldListedUpToTheDamageAndMendedOnlyWhenAgreed) {
  const QString 壞 = 行(u"甲商"_qs, u"10"_qs, u"月結"_qs) + u"\"乙商\",\"短\"\r\n"_qs + 行(u"丙商"_qs, u"5"_qs, u"現金"_qs);
  寫檔(月檔(4), 壞);
  寫檔(月檔(5), 行(u"丁商"_qs, u"7"_qs, u"月結"_qs));
  進貨商窗& w = 開啟();
  env.answers({vbNo});
  選(w.清單年份, u"2026年"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"第 2 行"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_TRUE(env.boxes[0].text.contains(月檔(4)));
  EXPECT_EQ(所列(w), (QStringList{u"5:0"_qs, u"4:0"_qs}));
  EXPECT_EQ(讀檔(月檔(4)), 壞);
  // A delete in the damaged month is refused; the file stays.
  w.進貨清單.ListIndex = 2;
  env.boxes.clear();
  env.answers({vbYes});
  w.刪除鈕_MouseUp();
  EXPECT_EQ(讀檔(月檔(4)), 壞);
  EXPECT_GE(env.boxes.size(), 2u);
  // Agreed: rewritten from the lines read, the damaged file kept beside it.
  env.boxes.clear();
  env.answers({vbYes});
  w.預設鈕_MouseUp();  // disabled: nothing
  EXPECT_TRUE(env.boxes.empty());
  w.清單年份_Click();
  EXPECT_EQ(讀檔(月檔(4)), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs));
  EXPECT_EQ(讀檔(u"\\進貨資料\\2026年4月進貨記錄_修復前備份.bat"_qs), 壞);
}

// ---- Filters ----------------------------------------------------------------------------------

TEST_F(進貨清單測試, FilterSequences) {
  // 3月: 甲商 月結, 乙商 現金, 甲商 現金; 5月: 乙商 月結, 甲商 月結; 11月: 丙商 月結.
  const QString 三月 = 行(u"甲商"_qs, u"10"_qs, u"月結"_qs) + 行(u"乙商"_qs, u"20"_qs, u"現金"_qs) +
                       行(u"甲商"_qs, u"30"_qs, u"現金"_qs);
  const QString 五月 = 行(u"乙商"_qs, u"40"_qs, u"月結"_qs) + 行(u"甲商"_qs, u"50"_qs, u"月結"_qs);
  const QString 十一月 = 行(u"丙商"_qs, u"60"_qs, u"月結"_qs);
  enum 盒 { 月, 商, 結 };
  struct 步 {
    盒 b;
    QString 文字;
  };
  struct 情況 {
    const char* 名;
    std::vector<步> 步驟;
    QStringList 列;              // listed, top to bottom
    std::array<bool, 3> 可用;   // month, supplier, settlement boxes enabled
    QStringList 廠商項;          // supplier items afterwards
    QString 查無;                // the no-match message, if any
  };
  const std::vector<情況> 表{
      {"second month replaces the first",
       {{月, u"3月"_qs}, {月, u"5月"_qs}},
       {u"5:1"_qs, u"5:0"_qs},
       {true, true, true},
       {u"乙商"_qs, u"甲商"_qs},
       {}},
      {"supplier after months narrows and fixes the month",
       {{月, u"3月"_qs}, {月, u"5月"_qs}, {商, u"甲商"_qs}},
       {u"5:1"_qs},
       {false, true, true},
       {u"乙商"_qs, u"甲商"_qs},
       {}},
      {"month after supplier fixes the supplier and resets its text",
       {{商, u"甲商"_qs}, {月, u"3月"_qs}},
       {u"3:2"_qs, u"3:0"_qs},
       {true, false, true},
       {u"甲商"_qs},
       {}},
      {"a second supplier replaces the first",
       {{商, u"甲商"_qs}, {商, u"丙商"_qs}},
       {u"11:0"_qs},
       {true, true, true},
       {u"甲商"_qs, u"乙商"_qs, u"丙商"_qs},
       {}},
      {"settlement replaced while last, month fixed",
       {{月, u"3月"_qs}, {結, u"月結"_qs}, {結, u"現金"_qs}},
       {u"3:2"_qs, u"3:1"_qs},
       {false, true, true},
       {u"甲商"_qs, u"乙商"_qs},
       {}},
      {"no month line for the supplier",
       {{商, u"丙商"_qs}, {月, u"3月"_qs}},
       {},
       {true, false, true},
       {},
       u"查無3月 的相關 進貨記錄資料"_qs},
      {"another month in the still open box lists again",
       {{商, u"丙商"_qs}, {月, u"3月"_qs}, {月, u"11月"_qs}},
       {u"11:0"_qs},
       {true, false, true},
       {u"丙商"_qs},
       u"查無3月 的相關 進貨記錄資料"_qs},
      {"settlement finding nothing fixes the supplier",
       {{商, u"丙商"_qs}, {結, u"現金"_qs}},
       {},
       {true, false, true},
       {u"甲商"_qs, u"乙商"_qs, u"丙商"_qs},
       u"查無現金 的相關 進貨記錄資料"_qs},
  };
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    寫檔(月檔(3), 三月);
    寫檔(月檔(5), 五月);
    寫檔(月檔(11), 十一月);
    進貨商窗& w = 列出();
    ASSERT_EQ(w.顯示表.size(), 6u);
    for (const 步& s : c.步驟) {
      ComboBox& b = s.b == 月 ? w.清單月份 : s.b == 商 ? w.清單客戶 : w.結算選項;
      選(b, s.文字);
    }
    EXPECT_EQ(所列(w), c.列);
    EXPECT_EQ(w.清單月份.enabled(), c.可用[0]);
    EXPECT_EQ(w.清單客戶.enabled(), c.可用[1]);
    EXPECT_EQ(w.結算選項.enabled(), c.可用[2]);
    QStringList 項;
    for (int i = 0; i < w.清單客戶.listCount(); ++i) 項 << w.清單客戶.List(i);
    EXPECT_EQ(項, c.廠商項);
    EXPECT_EQ(訊息(), c.查無.isEmpty() ? QStringList{} : QStringList{c.查無});
    EXPECT_TRUE(w.預設鈕.enabled());
    // The reset lists the whole year again with every filter open.
    env.boxes.clear();
    shoptest::click(w.預設鈕);
    EXPECT_EQ(w.顯示表.size(), 6u);
    EXPECT_FALSE(w.預設鈕.enabled());
    for (ComboBox* b : {&w.清單月份, &w.清單客戶, &w.結算選項}) EXPECT_TRUE(b->enabled());
    EXPECT_EQ(w.清單月份.text(), u"月份"_qs);
    EXPECT_EQ(w.結算選項.text(), u"結算"_qs);
    下一例();
  }
}

TEST_F(進貨清單測試, SupplierFilterIsCaseSensitiveAndMonthFilterByValue) {
  寫檔(月檔(10), 行(u"abc"_qs, u"1"_qs, u"月結"_qs) + 行(u"ABC"_qs, u"2"_qs, u"月結"_qs));
  寫檔(月檔(1), 行(u"abc"_qs, u"4"_qs, u"現金"_qs));
  進貨商窗& w = 列出();
  ASSERT_EQ(w.清單客戶.List(1), u"ABC"_qs);
  w.清單客戶.ListIndex = 1;
  EXPECT_EQ(所列(w), QStringList{u"10:1"_qs});
  w.清單年份_Click();
  選(w.清單月份, u"1月"_qs);  // 1, not 10, 11 or 12
  EXPECT_EQ(所列(w), QStringList{u"1:0"_qs});
}

// ---- The chosen line ------------------------------------------------------------------------------

TEST_F(進貨清單測試, ALineCapturesItsFileAndLineAndEveryRebuildClearsIt) {
  const QString 三月 = 行(u"甲商"_qs, u"10"_qs, u"月結"_qs) + 行(u"乙商"_qs, u"20"_qs, u"現金"_qs);
  寫檔(月檔(3), 三月);
  寫檔(月檔(7), 行(u"丙商"_qs, u"30"_qs, u"月結"_qs));
  struct 情況 {
    const char* 名;
    std::function<void(進貨商窗&)> 動作;
  };
  const std::vector<情況> 表{
      {"heading line", [](進貨商窗& w) { w.進貨清單.ListIndex = 0; }},
      {"year loaded again", [](進貨商窗& w) { w.清單年份_Click(); }},
      {"another year", [this](進貨商窗& w) { 選(w.清單年份, u"2025年"_qs); }},
      {"month filter", [this](進貨商窗& w) { 選(w.清單月份, u"3月"_qs); }},
      {"supplier filter", [this](進貨商窗& w) { 選(w.清單客戶, u"乙商"_qs); }},
      {"settlement filter chosen twice",
       [this](進貨商窗& w) {
         選(w.結算選項, u"現金"_qs);
         w.進貨清單.ListIndex = 1;
         選(w.結算選項, u"月結"_qs);
       }},
      {"reset after a filter",
       [this](進貨商窗& w) {
         選(w.清單月份, u"3月"_qs);
         w.進貨清單.ListIndex = 1;
         ASSERT_TRUE(w.選定進貨.has_value());
         w.修改窗.Visible = true;
         shoptest::click(w.預設鈕);
       }},
      {"delete of another line", [this](進貨商窗& w) {
         w.進貨清單.ListIndex = 1;
         env.answers({vbYes, vbNo});
         w.刪除鈕_MouseUp();
       }},
  };
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    寫檔(月檔(3), 三月);
    進貨商窗& w = 列出();
    // Line 2 shows the second row of the year: March's line 1.
    w.進貨清單.ListIndex = 2;
    ASSERT_TRUE(w.選定進貨.has_value());
    EXPECT_EQ(w.選定進貨->年, 2026);
    EXPECT_EQ(w.選定進貨->月, 3);
    EXPECT_EQ(w.選定進貨->行, 1);
    EXPECT_EQ(w.選定進貨->記錄.進貨廠商, u"乙商"_qs);
    EXPECT_TRUE(w.刪除鈕.enabled());
    EXPECT_TRUE(w.修改鈕.enabled());
    w.修改窗.Visible = true;
    c.動作(w);
    EXPECT_FALSE(w.選定進貨.has_value());
    EXPECT_FALSE(w.刪除鈕.enabled());
    EXPECT_FALSE(w.修改鈕.enabled());
    EXPECT_FALSE(w.修改窗.visible());
    下一例();
  }
}

// ---- Delete ---------------------------------------------------------------------------------------

class 進貨刪除測試 : public 進貨清單測試 {
 protected:
  void SetUp() override {
    進貨清單測試::SetUp();
    寫檔(月檔(3), k三月);
    寫檔(月檔(5), 行(u"乙商"_qs, u"2026年5月1日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"2"_qs, u"3"_qs, u"6"_qs,
                    u"現金"_qs));
    寫檔(ds::庫存商品檔, k庫存);
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // The listed line of March's line n (lines: 5月 first, then 3月 2, 1, 0).
  static int 三月行(int n) { return 4 - n; }
  // March written afresh, the year listed and March's line n chosen.
  進貨商窗& 選三月(int n) {
    寫檔(月檔(3), k三月);
    進貨商窗& w = 列出();
    w.進貨清單.ListIndex = 三月行(n);
    return w;
  }
  const QString k三月 =
      行(u"甲商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"餅"_qs, u"大"_qs, u"5"_qs, u"2"_qs, u"10"_qs, u"月結"_qs, u"舊"_qs) +
      行(u"甲商"_qs, u"2026年3月2日"_qs, u"飲料"_qs, u"茶"_qs, u""_qs, u"3"_qs, u"10"_qs, u"30"_qs, u"現金"_qs) +
      行(u"乙商"_qs, u"2026年3月3日"_qs, u"雜"_qs, u"袋"_qs, u""_qs, u"1"_qs, u"4"_qs, u"4"_qs, u"月結"_qs);
  // Lot 0 sold from, lots 1 and 2 as bought (equal), lot 3 another supplier.
  const QString k庫存 = 批(u"飲料"_qs, u"茶"_qs, u""_qs, u"9"_qs, u"甲商"_qs) +
                        批(u"飲料"_qs, u"茶"_qs, u""_qs, u"10"_qs, u"甲商"_qs) +
                        批(u"飲料"_qs, u"茶"_qs, u""_qs, u"10"_qs, u"甲商"_qs) +
                        批(u"飲料"_qs, u"茶"_qs, u""_qs, u"10"_qs, u"乙商"_qs);
};

TEST_F(進貨刪除測試, TheLineGoesTheOthersAreWrittenAgainAndTheFirstUntouchedLotGoesToo) {
  進貨商窗& w = 列出();
  w.查詢月份_Click(3);
  ASSERT_EQ(w.月表列數, 3);
  w.進貨清單.ListIndex = 三月行(1);
  env.answers({vbYes, vbYes});
  shoptest::click(w.刪除鈕);
  ASSERT_EQ(訊息(), (QStringList{u"確定刪除 甲商 的進貨資料嗎 ?"_qs, u"進貨記錄已經刪除，是否一併刪除 飲料茶 庫存數量 ?"_qs}));
  EXPECT_EQ(env.boxes[0].title, u"刪除資料"_qs);
  EXPECT_EQ(env.boxes[1].title, u"刪除庫存提示"_qs);
  for (const auto& b : env.boxes) EXPECT_EQ(b.flags, vbYesNo + vbQuestion);
  // Every remaining line as a purchase writes it: spares empty, 35 bare.
  EXPECT_EQ(讀檔(月檔(3)),
            行(u"甲商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"餅"_qs, u"大"_qs, u"5"_qs, u"2"_qs, u"10"_qs, u"月結"_qs) +
                行(u"乙商"_qs, u"2026年3月3日"_qs, u"雜"_qs, u"袋"_qs, u""_qs, u"1"_qs, u"4"_qs, u"4"_qs, u"月結"_qs));
  EXPECT_FALSE(fileExists(u"\\進貨資料\\2026年3月進貨記錄_修改後"_qs));
  // The first lot with the key, the supplier and the bought quantity.
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批(u"飲料"_qs, u"茶"_qs, u""_qs, u"9"_qs, u"甲商"_qs) +
                                   批(u"飲料"_qs, u"茶"_qs, u""_qs, u"10"_qs, u"甲商"_qs) +
                                   批(u"飲料"_qs, u"茶"_qs, u""_qs, u"10"_qs, u"乙商"_qs));
  EXPECT_EQ(ds::庫存商品筆數, 3);
  // The list, the year table and the month table showing March follow.
  EXPECT_EQ(所列(w), (QStringList{u"5:0"_qs, u"3:1"_qs, u"3:0"_qs}));
  EXPECT_EQ(w.月表列數, 3);
  EXPECT_EQ(w.月表內容[1][2], u"10"_qs);  // 甲商 on account only now
  EXPECT_EQ(w.月表內容[1][3], u""_qs);
  EXPECT_EQ(w.現金費用(3).caption(), u"0"_qs);
  EXPECT_FALSE(w.刪除鈕.enabled());
}

// A deletion refused because another program changed the line meanwhile:
// the list, the year table and the month table all show the file as it is
// now.
TEST_F(進貨刪除測試, ARefusedDeletionShowsTheFileInTheYearAndMonthTables) {
  進貨商窗& w = 列出();
  w.查詢月份_Click(3);
  w.進貨清單.ListIndex = 三月行(1);
  ASSERT_EQ(w.現金費用(3).caption(), u"30"_qs);
  ASSERT_EQ(w.月表內容[1][3], u"30"_qs);
  const QString 他寫 =
      行(u"甲商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"餅"_qs, u"大"_qs, u"5"_qs, u"2"_qs, u"10"_qs, u"月結"_qs, u"舊"_qs) +
      行(u"甲商"_qs, u"2026年3月2日"_qs, u"飲料"_qs, u"茶"_qs, u""_qs, u"3"_qs, u"15"_qs, u"45"_qs, u"現金"_qs) +
      行(u"乙商"_qs, u"2026年3月3日"_qs, u"雜"_qs, u"袋"_qs, u""_qs, u"1"_qs, u"4"_qs, u"4"_qs, u"月結"_qs);
  ASSERT_TRUE(replaceFile(月檔(3), cp950::encode(他寫)).ok);
  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w.刪除鈕);
  EXPECT_EQ(讀檔(月檔(3)), 他寫) << "nothing deleted";
  EXPECT_EQ(w.現金費用(3).caption(), u"45"_qs) << "the year table reads the file again";
  EXPECT_EQ(w.月表內容[1][3], u"45"_qs) << "the month table reads the file again";
  EXPECT_FALSE(w.刪除鈕.enabled());
}

TEST_F(進貨刪除測試, TheStockQuestionAnsweredNoOrNoLotFoundKeepsTheStock) {
  struct 情況 {
    const char* 名;
    int 三月行;
    int 答;
    QString 警告;
  };
  const std::vector<情況> 表{
      {"no to the lot", 1, vbNo, {}},
      {"no lot as bought",
       0,
       vbYes,
       u"找不到 進貨時的庫存品，無法進行刪除庫存數量\r\n若進貨庫存有進行出售了將無法進行刪除，需手動到庫存功能中查詢刪除掉"_qs},
      {"quantity text differs (10.0 against 10)", 1, vbYes, {}},
  };
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    QString 庫存 = k庫存;
    if (c.名[0] == 'q') 庫存.replace(u"\"10\",\"3\""_qs, u"\"10.0\",\"3\""_qs);
    寫檔(ds::庫存商品檔, 庫存);
    ASSERT_TRUE(ds::讀取庫存資料());
    進貨商窗& w = 選三月(c.三月行);
    env.answers({vbYes, c.答});
    w.刪除鈕_MouseUp();
    EXPECT_EQ(w.顯示表.size(), 3u) << "the purchase is gone all the same";
    EXPECT_EQ(讀檔(ds::庫存商品檔), 庫存);
    const QString 警告 = c.名[0] == 'q' ? u"找不到 進貨時的庫存品，無法進行刪除庫存數量\r\n若進貨庫存有進行出售了將無法進行刪除，需手動到庫存功能中查詢刪除掉"_qs
                                        : c.警告;
    if (警告.isEmpty()) {
      EXPECT_EQ(env.boxes.size(), 2u);
    } else {
      ASSERT_EQ(env.boxes.size(), 3u);
      EXPECT_EQ(env.boxes[2].text, 警告);
      EXPECT_EQ(env.boxes[2].title, u"提示"_qs);
      EXPECT_EQ(env.boxes[2].icon(), vbExclamation);
    }
    下一例();
  }
}

TEST_F(進貨刪除測試, AnsweredNoChangesNothing) {
  進貨商窗& w = 列出();
  w.進貨清單.ListIndex = 三月行(1);
  env.answers({vbNo});
  w.刪除鈕_MouseUp();
  EXPECT_EQ(讀檔(月檔(3)), k三月);
  EXPECT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(w.選定進貨.has_value());
}

// Another program wrote the month file since the list read it: the line
// leaves the file as it is now, the other program's lines kept (a file
// removed is written again from the lines listed); where that program
// changed or removed the very line, nothing is stored, byte for byte, the
// user is told and the list shows the file.
TEST_F(進貨刪除測試, AFileChangedSinceTheListingKeepsWhatTheOtherProgramWroteOrRefusesByteForByte) {
  struct 情況 {
    const char* 名;
    QString 檔;    // the month file as it stands at the delete ("" : gone)
    QString 存後;  // the file after the delete ("": refused)
  };
  // The lines as a rewrite writes them (the spares empty).
  const QString 行0 = 行(u"甲商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"餅"_qs, u"大"_qs, u"5"_qs, u"2"_qs, u"10"_qs, u"月結"_qs);
  const QString 行2 = k三月.section(u"\r\n"_qs, 2, 2) + u"\r\n"_qs;
  const QString 新行 = 行(u"新商"_qs, u"1"_qs, u"現金"_qs);
  const std::vector<情況> 表{
      {"a line put before it", 新行 + k三月, 新行 + 行0 + 行2},
      {"the line changed", QString(k三月).replace(u"\"30\""_qs, u"\"31\""_qs), QString()},
      {"the line removed", k三月.section(u"\r\n"_qs, 0, 0) + u"\r\n"_qs, QString()},
      {"the file gone", {}, 行0 + 行2},
  };
  const QString 衝突 = u"檔案在讀取之後已經被其他程式變更，這次的變更沒有儲存，檔案已經重新讀取，請再操作一次："_qs + 月檔(3);
  for (const 情況& c : 表) {
    SCOPED_TRACE(c.名);
    進貨商窗& w = 選三月(1);
    if (c.檔.isEmpty())
      ASSERT_TRUE(deleteFile(月檔(3)).ok);
    else
      寫檔(月檔(3), c.檔);
    env.answers({vbYes});  // the stock question, if asked, answered No
    w.刪除鈕_MouseUp();
    ASSERT_EQ(env.boxes.size(), 2u);
    if (c.存後.isEmpty()) {
      EXPECT_EQ(env.boxes[1].text, 衝突);
      EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
      EXPECT_EQ(env.boxes[1].icon(), vbExclamation);
      EXPECT_EQ(讀檔(月檔(3)), c.檔);
    } else {
      EXPECT_EQ(env.boxes[1].title, u"刪除庫存提示"_qs);
      EXPECT_EQ(讀檔(月檔(3)), c.存後);
    }
    EXPECT_EQ(讀檔(ds::庫存商品檔), k庫存);
    // The list is read again and nothing stays chosen.
    EXPECT_FALSE(w.選定進貨.has_value());
    const QString 現 = c.存後.isEmpty() ? c.檔 : c.存後;
    EXPECT_EQ(w.顯示表.size(), 1u + static_cast<size_t>(現.count(u"\r\n"_qs)));
    下一例();
  }
}

TEST_F(進貨刪除測試, FailedWritesAreToldAndLeaveTheirFiles) {
  // The month file cannot be written: nothing changes, no lot question.
  進貨商窗& w = 列出();
  w.進貨清單.ListIndex = 三月行(1);
  env.answers({vbYes});
  setWriteFaultHook([](const QString& p) { return p.contains(u"進貨記錄"_qs) ? 28 : 0; });
  w.刪除鈕_MouseUp();
  setWriteFaultHook(nullptr);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(月檔(3)), k三月);
  EXPECT_FALSE(fileExists(u"\\進貨資料\\2026年3月進貨記錄_修改後"_qs));
  EXPECT_EQ(讀檔(ds::庫存商品檔), k庫存);
  // The stock file cannot be written: the purchase is gone (as the question
  // said), the failure told, the lot stays.
  env.boxes.clear();
  env.answers({vbYes, vbYes});
  setWriteFaultHook([](const QString& p) { return p.contains(u"庫存商品"_qs) ? 28 : 0; });
  w.刪除鈕_MouseUp();
  setWriteFaultHook(nullptr);
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes[2].title, u"錯誤提示"_qs);
  EXPECT_EQ(w.顯示表.size(), 3u);
  EXPECT_EQ(讀檔(ds::庫存商品檔), k庫存);
  EXPECT_EQ(ds::庫存商品筆數, 4);
}

TEST_F(進貨刪除測試, TheOnlyLineOfTheYearLeavesAnEmptyMonthFileAndTheNoDataMessage) {
  寫檔(月檔(3), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs));
  ASSERT_TRUE(deleteFile(月檔(5)).ok);
  進貨商窗& w = 列出();
  w.進貨清單.ListIndex = 1;
  env.answers({vbYes, vbNo});
  w.刪除鈕_MouseUp();
  EXPECT_TRUE(fileExists(月檔(3)));
  EXPECT_EQ(readAll(月檔(3)), QByteArray());
  EXPECT_EQ(訊息().last(), u"抱歉查無，進貨記錄資料，無法顯示"_qs);
  EXPECT_EQ(w.進貨清單.listCount(), 0);
}

// ---- Print ------------------------------------------------------------------------------------------

TEST_F(進貨清單測試, ThePrintButtonHandsTheListToTheListPrintingPage) {
  寫檔(月檔(3), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs) + 行(u"乙商"_qs, u"20"_qs, u"現金"_qs));
  進貨商窗& w = 開啟();
  EXPECT_FALSE(w.列印鈕.enabled());
  選(w.清單年份, u"2026年"_qs);
  ASSERT_TRUE(w.列印鈕.enabled());
  shoptest::click(w.列印鈕);
  Form* p = findWindow(u"P_列印"_qs);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tag(), u"10"_qs);
  shoptest::click(shoptest::find(*p, u"確定列印"_qs));
  ASSERT_EQ(env.printer->documents.size(), 1u);
  QStringList texts;
  for (const auto& page : env.printer->documents[0].pages)
    for (const auto& op : page) texts << op.text;
  for (int i = 0; i < w.進貨清單.listCount(); ++i) EXPECT_TRUE(texts.contains(w.進貨清單.List(i))) << i;
}

// ---- Exports ----------------------------------------------------------------------------------------

TEST_F(進貨清單測試, TheListExportCarriesTheListedRunningAmounts) {
  寫檔(月檔(2), 行(u"甲商"_qs, u"100"_qs, u"月結"_qs) + 行(u"乙商"_qs, u"250"_qs, u"現金"_qs, u"茶"_qs));
  寫檔(月檔(6), 行(u"甲商"_qs, u"50"_qs, u"月結"_qs));
  進貨商窗& w = 列出();
  Clipboard.SetText(u"舊"_qs);
  w.轉至Excel_MouseUp(2);
  const QString 表頭 = u"廠商\t進貨日\t分類\t名稱\t規格\t進貨價\t數量\t金額\t結算方式\t累積金額\r\n"_qs;
  auto 列 = [](const QString& 廠商, const QString& 名稱, const QString& 金額, const QString& 方式, const QString& 累積) {
    return 廠商 + u"\t2026年3月1日\t零食\t"_qs + 名稱 + u"\t大\t5\t2\t"_qs + 金額 + u'\t' + 方式 + u'\t' + 累積 + u"\r\n"_qs;
  };
  EXPECT_EQ(Clipboard.GetText(), 表頭 + 列(u"甲商"_qs, u"餅"_qs, u"50"_qs, u"月結"_qs, u"400"_qs) +
                                     列(u"乙商"_qs, u"茶"_qs, u"250"_qs, u"現金"_qs, u"350"_qs) +
                                     列(u"甲商"_qs, u"餅"_qs, u"100"_qs, u"月結"_qs, u"100"_qs));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"載入完成 提示"_qs);
  // The running amounts are the list's own texts.
  EXPECT_TRUE(w.進貨清單.List(1).endsWith(u"400"_qs));
  // A filter keeping no row empties the list: the guard, the clipboard kept.
  選(w.清單客戶, u"乙商"_qs);
  選(w.結算選項, u"月結"_qs);
  ASSERT_EQ(w.進貨清單.listCount(), 0);
  Clipboard.SetText(u"舊"_qs);
  env.boxes.clear();
  w.轉至Excel_MouseUp(2);
  EXPECT_EQ(Clipboard.GetText(), u"舊"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"查資料無法進行 Excel 轉入"_qs);
  EXPECT_EQ(env.boxes[0].title, u"轉入問題 提示"_qs);
  EXPECT_EQ(env.boxes[0].icon(), vbCritical);
}

TEST_F(進貨清單測試, MonthAndYearExports) {
  寫檔(月檔(12), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs) + 行(u"乙商"_qs, u"20"_qs, u"現金"_qs) +
                   行(u"丙商"_qs, u"5"_qs, u"月結"_qs));
  寫檔(u"\\進貨資料\\2026年結款狀況.bat"_qs, u"12,\"乙商\",1,\"\",\"\",35\r\n"_qs);
  進貨商窗& w = 開啟();
  // Before any year is listed the list export is refused.
  Clipboard.SetText(u"舊"_qs);
  w.轉至Excel_MouseUp(2);
  EXPECT_EQ(Clipboard.GetText(), u"舊"_qs);
  env.boxes.clear();
  w.轉至Excel_MouseUp(1);
  EXPECT_EQ(Clipboard.GetText(), u"廠商\t進貨量\t月結\t現金\t結帳狀況\r\n"
                                 "甲商\t2\t10\t\t╳未結\r\n"
                                 "乙商\t2\t\t20\t已結\r\n"
                                 "丙商\t2\t5\t\t╳未結\r\n"_qs);
  EXPECT_EQ(env.boxes.size(), 1u);
  // The year table: seven lines of fourteen cells as they show.
  w.轉至Excel_MouseUp(0);
  const QStringList 行們 = Clipboard.GetText().split(u"\r\n"_qs);
  ASSERT_EQ(行們.size(), 8);
  EXPECT_TRUE(行們[7].isEmpty());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(行們[i].count(u'\t'), 13) << i;
  EXPECT_EQ(行們[0], u"年分析表\t1月份\t2月份\t3月份\t4月份\t5月份\t6月份\t7月份\t8月份\t9月份\t10月份\t11月份\t12月份\t共   計"_qs);
  EXPECT_TRUE(行們[2].startsWith(u"月結記帳\t"_qs));
  EXPECT_TRUE(行們[2].endsWith(u"\t15\t15"_qs)) << 行們[2].toStdString();
  EXPECT_TRUE(行們[6].startsWith(u"共  計\t"_qs));
  // A month without purchases: the guard, the clipboard kept.
  w.查詢月份_Click(4);
  Clipboard.SetText(u"舊"_qs);
  env.boxes.clear();
  w.轉至Excel_MouseUp(1);
  EXPECT_EQ(Clipboard.GetText(), u"舊"_qs);
  EXPECT_EQ(訊息(), QStringList{u"查資料無法進行 Excel 轉入"_qs});
}

TEST_F(進貨清單測試, ButtonLooksAndThePanelPuttingThemBack) {
  寫檔(月檔(3), 行(u"甲商"_qs, u"10"_qs, u"月結"_qs));
  進貨商窗& w = 列出();
  w.進貨清單.ListIndex = 1;
  EXPECT_EQ(w.刪除外觀鈕.目前外觀(), ui_common::外觀::凸);
  shoptest::mouseMove(w.刪除鈕);
  EXPECT_EQ(w.刪除外觀鈕.目前外觀(), ui_common::外觀::亮);
  shoptest::mouseMove(w.轉至Excel(2));
  EXPECT_EQ(w.Excel組.目前外觀(2), ui_common::外觀::亮);
  shoptest::mouseMove(w.查檔案區, 100, 5000);
  EXPECT_EQ(w.刪除外觀鈕.目前外觀(), ui_common::外觀::凸);
  EXPECT_EQ(w.Excel組.目前外觀(2), ui_common::外觀::凸);
  EXPECT_EQ(w.預設外觀鈕.目前外觀(), ui_common::外觀::灰);  // disabled keeps its grey
  w.進貨清單.ListIndex = 0;
  EXPECT_EQ(w.刪除外觀鈕.目前外觀(), ui_common::外觀::灰);
  EXPECT_EQ(w.修改外觀鈕.目前外觀(), ui_common::外觀::灰);
}

}  // namespace
}  // namespace purchases
