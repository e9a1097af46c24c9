// The records window driven offscreen: the daily list and its export, the
// file query (lists, the chosen line, narrowing, what voids a choice,
// deleting and returning with the refresh, a damaged file, printing), and a
// day's transactions (grouping, paging, the drawn table, the pop-up).
#include "sales_records/records_window.h"

#include "app/windows.h"
#include "data_store/goods_stock.h"
#include "data_store/store.h"
#include "platform/core/files.h"
#include "sales_records/window_fixture.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "ui_common/main_window_link.h"

#include <gtest/gtest.h>

#include <new>

namespace sales_records {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::出售欄;
using shoptest::出售行;
using shoptest::寫入;
using shoptest::檔案應為;

QString 行(const char* 條碼, const char* 名, const char* 金額, const char* 量, const char* 日期,
          const char* 序號 = "A1", const char* 狀況 = "") {
  出售欄 f;
  f.條碼編號 = QString::fromUtf8(條碼);
  f.物品類別 = QStringLiteral("飲料");
  f.商品名稱 = QString::fromUtf8(名);
  f.進貨價 = QStringLiteral("5");
  f.出售金額 = QString::fromUtf8(金額);
  f.數量 = QString::fromUtf8(量);
  f.出售日期 = QString::fromUtf8(日期);
  f.結帳狀況 = QString::fromUtf8(狀況);
  f.交易序號 = QString::fromUtf8(序號);
  return 出售行(f);
}

QString 改寫(const QString& line) { return line.chopped(4) + QStringLiteral("50\r\n"); }

QStringList 清單行(const ListBox& l) {
  QStringList out;
  for (int i = 0; i < l.listCount(); ++i) out << l.List(i);
  return out;
}

class 記錄視窗 : public 記錄視窗基底 {
 protected:
  void SetUp() override {
    記錄視窗基底::SetUp();
    第一 = 行("11", "紅茶", "30", "1", "2024年5月3日", "E1");
    第二 = 行("22", "綠茶", "20", "2", "2024年5月3日", "E1", "未結帳");
    第三 = 行("33", "奶茶", "45", "1", "2024年5月15日", "E2");
    寫入(ds::出售記錄檔名(2024, 5), 第一 + 第二 + 第三);
    寫入(ds::出售記錄檔名(2024, 3), 行("44", "咖啡", "60", "1", "2024年3月1日"));
  }

  QString 第一, 第二, 第三;
};

TEST_F(記錄視窗, FileQueryListsTheCurrentMonthNewestFirstWithPadding) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  EXPECT_EQ(清單行(w.檔案清單), (QStringList{u"2024年5月出售記錄"_qs, u"2024年3月出售記錄"_qs}));
  EXPECT_EQ(w.檔案清單.listIndex(), 0);
  // The heads first, then the last line read; each cell padded to its
  // column's widest byte length + 2.
  const QStringList lines = 清單行(w.紀錄清單);
  ASSERT_EQ(lines.size(), 4);
  // No line has a 規格: its column is not shown.
  EXPECT_EQ(lines[0], u"條碼  分類  品名  成本價  交易價  數量  出售日期       累積金額  "_qs);
  EXPECT_EQ(lines[1], u"33    飲料  奶茶  5       45      1     2024年5月15日  95        "_qs);
  EXPECT_EQ(lines[3], u"11    飲料  紅茶  5       30      1     2024年5月3日   30        "_qs);
  // Unpaid lines left out: the next read applies it.
  w.不列入計算.Value = 1;
  EXPECT_TRUE(w.不列入圖(1).visible());
  shoptest::click(w.返回);  // disabled: nothing
  選(w.檔案清單, 1);
  選(w.檔案清單, 0);
  EXPECT_TRUE(w.紀錄清單.List(2).contains(u"未結款"_qs));
  EXPECT_TRUE(w.紀錄清單.List(1).contains(u"75 "_qs));
}

TEST_F(記錄視窗, ChosenLineNarrowingAndWhatVoidsTheChoice) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  選(w.紀錄清單, 2);  // row 1: 綠茶
  ASSERT_TRUE(w.選取.has_value());
  EXPECT_EQ(w.選取->記錄序號, 1);
  EXPECT_EQ(w.選取->月, 5);
  EXPECT_TRUE(w.刪除清單.enabled());
  EXPECT_TRUE(w.退貨按鈕.enabled());
  EXPECT_EQ(w.退貨按鈕.caption(), u"綠茶 (退貨)"_qs);
  EXPECT_EQ(w.查詢按鈕(8).caption(), u"2024年5月3日"_qs);
  EXPECT_FALSE(w.查詢按鈕(7).enabled());

  // Narrowing by the date keeps the two lines of the 3rd with their own total.
  shoptest::click(w.查詢按鈕(8));
  env.advance(200);
  EXPECT_FALSE(w.選取.has_value());
  EXPECT_FALSE(w.刪除清單.enabled());
  ASSERT_EQ(w.紀錄清單.listCount(), 3);
  EXPECT_TRUE(w.紀錄清單.List(1).contains(u"綠茶"_qs));
  EXPECT_TRUE(w.紀錄清單.List(1).contains(u"50"_qs));
  EXPECT_TRUE(w.返回.enabled());

  // Each of these voids a choice and disables the buttons that need it.
  struct 例 {
    const char* 名;
    std::function<void()> 做;
  };
  const 例 例表[] = {
      {"返回", [&] { shoptest::click(w.返回); }},
      {"column box", [&] { shoptest::click(w.顯示選項(1)); }},
      {"another month", [&] { 選(w.檔案清單, 1); }},
      {"a query button", [&] { shoptest::click(w.查詢按鈕(2)); }},
      {"a mode switch", [&] { 模式(w, "每筆交易查詢"); 模式(w, "檔案查詢"); }},
  };
  for (const 例& c : 例表) {
    選(w.檔案清單, 0);
    選(w.紀錄清單, 1);
    ASSERT_TRUE(w.選取.has_value()) << c.名;
    c.做();
    env.advance(300);
    EXPECT_FALSE(w.選取.has_value()) << c.名;
    EXPECT_FALSE(w.刪除清單.enabled()) << c.名;
    EXPECT_FALSE(w.退貨按鈕.enabled()) << c.名;
  }
}

// The list draws its lines from the table it was laid out from: a narrowing
// or a new read waiting for its layout leaves the lines on show as they
// were, and a line asked for again reads the same.
TEST_F(記錄視窗, ShownLinesStayAsLaidOutUntilTheNextLayout) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  const QStringList 原 = 清單行(w.紀錄清單);
  ASSERT_EQ(原.size(), 4);
  選(w.紀錄清單, 1);
  shoptest::click(w.查詢按鈕(8));  // 2024年5月15日: one line
  EXPECT_EQ(清單行(w.紀錄清單), 原) << "the layout has not run yet";
  env.advance(300);
  ASSERT_EQ(w.紀錄清單.listCount(), 2);
  EXPECT_TRUE(w.紀錄清單.List(1).startsWith(u"33"_qs));
  // The file changes and is read again; the old lines stay until the layout.
  寫入(ds::出售記錄檔名(2024, 5), 第三);
  const QStringList 窄 = 清單行(w.紀錄清單);
  runHandler(&w, [&] { w.讀取查詢檔案_Timer(); });
  EXPECT_EQ(清單行(w.紀錄清單), 窄);
  env.advance(300);
  EXPECT_EQ(w.紀錄清單.listCount(), 2);
  EXPECT_EQ(清單行(w.紀錄清單), 清單行(w.紀錄清單));
}

TEST_F(記錄視窗, YearReadLinesNarrowButCannotBeDeleted) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  for (int i = 0; i < w.詳細查年.listCount(); ++i)
    if (w.詳細查年.List(i) == u"2024年") runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
  env.advance(300);
  EXPECT_EQ(w.檔案清單.listIndex(), -1);
  ASSERT_EQ(w.紀錄清單.listCount(), 5);
  EXPECT_TRUE(w.紀錄清單.List(0).startsWith(u"條碼  分類  品名  進貨價"_qs));
  EXPECT_TRUE(w.紀錄清單.List(0).contains(u"累加金額"_qs));
  EXPECT_TRUE(w.紀錄清單.List(4).startsWith(u"44"_qs)) << "March first";
  選(w.紀錄清單, 4);
  EXPECT_FALSE(w.選取.has_value());
  EXPECT_FALSE(w.刪除清單.enabled());
  EXPECT_TRUE(w.查詢按鈕(0).enabled());
  // A year without files.
  for (int i = 0; i < w.詳細查年.listCount(); ++i)
    if (w.詳細查年.List(i) == u"2010年") runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
  env.advance(300);
  EXPECT_EQ(清單行(w.紀錄清單), QStringList{u"查無！ 2010年的出售記錄！"_qs});
}

// A year chosen again is read into the place of the one shown (the click
// cleared the list), not beside it.
TEST_F(記錄視窗, YearReadAgainTakesThePlaceOfTheYearShown) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  auto 選年 = [&](const QString& 年) {
    for (int i = 0; i < w.詳細查年.listCount(); ++i)
      if (w.詳細查年.List(i) == 年) runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
    env.advance(300);
  };
  選年(u"2024年"_qs);
  ASSERT_EQ(w.紀錄清單.listCount(), 5);
  const void* 前 = w.顯示表.get();
  runHandler(&w, [&] { w.詳細查年.ListIndex = -1; });
  選年(u"2024年"_qs);
  EXPECT_EQ(w.紀錄清單.listCount(), 5);
  EXPECT_EQ(static_cast<const void*>(w.顯示表.get()), 前);
}

// A year read that fails (no memory for it) is told, and leaves the year's
// heads and no line in place of the table it let go: the list, the query
// buttons, the column boxes and the layout go on over it.
TEST_F(記錄視窗, AYearReadThatFailsLeavesAnEmptyList) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  auto 選年 = [&] {
    for (int i = 0; i < w.詳細查年.listCount(); ++i)
      if (w.詳細查年.List(i) == u"2024年") runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
    env.advance(300);
  };
  選年();
  ASSERT_EQ(w.紀錄清單.listCount(), 5);
  // Narrowed, the lines of the year stay listed while 返回 reads it again.
  選(w.紀錄清單, 4);
  shoptest::click(w.查詢按鈕(1));
  env.advance(300);
  ASSERT_EQ(w.紀錄清單.listCount(), 5);
  setReadHook([](const QString& path) {
    if (path.contains(u"出售記錄"_qs)) throw std::bad_alloc();
  });
  shoptest::click(w.返回);
  env.advance(300);
  setReadHook(nullptr);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  ASSERT_TRUE(w.顯示表);
  EXPECT_TRUE(w.顯示表->列.empty());
  ASSERT_EQ(w.紀錄清單.listCount(), 1) << "the heads' line alone";
  // The list, each query button, a column box and a new size of the window.
  選(w.紀錄清單, 0);
  for (int k = 0; k < 9; ++k) runHandler(&w, [&] { w.查詢按鈕_Click(k); });
  env.advance(300);
  shoptest::click(w.顯示選項(1));
  env.advance(300);
  runHandler(&w, [&] { w.Move(0, 0, 9000, 7000); });
  env.advance(300);
  EXPECT_EQ(env.boxes.size(), 1u);
  EXPECT_FALSE(w.選取.has_value());
  ASSERT_EQ(w.紀錄清單.listCount(), 1);
  EXPECT_FALSE(w.紀錄清單.List(0).contains(u"飲料"_qs));
  // The year read again lists it.
  runHandler(&w, [&] { w.詳細查年.ListIndex = -1; });
  選年();
  EXPECT_EQ(w.紀錄清單.listCount(), 5);
}

// A year's read, and the layout of its lines, show the wait pointer; the
// normal pointer is back after them, also when the read fails and its
// message is shown (with the normal pointer).
TEST_F(記錄視窗, AYearsReadShowsTheWaitPointerAndGivesItBackAlsoWhenItFails) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  auto 選年 = [&] {
    runHandler(&w, [&] { w.詳細查年.ListIndex = -1; });
    for (int i = 0; i < w.詳細查年.listCount(); ++i)
      if (w.詳細查年.List(i) == u"2024年") runHandler(&w, [&] { w.詳細查年.ListIndex = i; });
    env.advance(300);
  };
  const std::vector<int> 讀取與排列{vbHourglass, vbDefault, vbHourglass, vbDefault};
  env.pointers.clear();
  選年();
  ASSERT_EQ(w.紀錄清單.listCount(), 5);
  EXPECT_EQ(env.pointers, 讀取與排列);
  EXPECT_TRUE(env.boxes.empty());
  // Fails: its message with the normal pointer, the wait pointer put back
  // under it and taken away at the end.
  env.pointers.clear();
  setReadHook([](const QString& path) {
    if (path.contains(u"出售記錄"_qs)) throw std::bad_alloc();
  });
  選年();
  setReadHook(nullptr);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].pointer, vbDefault);
  EXPECT_EQ(Screen.MousePointer(), vbDefault);
  ASSERT_GE(env.pointers.size(), 2u);
  EXPECT_EQ(env.pointers.front(), vbHourglass);
  EXPECT_EQ(env.pointers.back(), vbDefault);
}

TEST_F(記錄視窗, DeleteFromTheFileQueryRewritesTheMonthAndReadsItAgain) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  選(w.紀錄清單, 2);  // 綠茶
  env.answers({vbYes});
  shoptest::click(w.刪除清單);
  env.advance(400);
  檔案應為(ds::出售記錄檔名(2024, 5), 改寫(第一) + 改寫(第三));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"刪除資料"_qs);
  EXPECT_EQ(env.boxes[0].text,
            u"確定要將 綠茶 的交易資料進行刪除動作嗎 ?\r\n刪除後，此交易記錄將會取消，庫存量不會增加回數量"_qs);
  EXPECT_EQ(w.紀錄清單.listCount(), 3) << "the month read again";

  // A line changed in the file since it was listed is refused.
  選(w.紀錄清單, 1);  // 奶茶, now line 1
  寫入(ds::出售記錄檔名(2024, 5), 第一);
  env.answers({vbYes});
  shoptest::click(w.刪除清單);
  env.advance(400);
  檔案應為(ds::出售記錄檔名(2024, 5), 第一);
  EXPECT_EQ(env.boxes.size(), 3u) << "the question, then the store's message";
  EXPECT_EQ(w.紀錄清單.listCount(), 2) << "read again";
}

TEST_F(記錄視窗, ReturnFromTheFileQueryUpdatesGoodsAndStockAndReloads) {
  寫入(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {}, {},
                                        u"9"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
  寫入(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"1"_qs}));
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(ds::讀取庫存資料());
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  選(w.紀錄清單, 2);
  env.answers({vbYes});
  shoptest::click(w.退貨按鈕);
  env.advance(400);
  檔案應為(ds::出售記錄檔名(2024, 5), 改寫(第一) + 改寫(第三));
  檔案應為(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {}, {},
                                            u"7"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
  檔案應為(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"3"_qs}));
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].text, u"完成出售退貨紀錄"_qs);
  EXPECT_EQ(ds::庫存商品表[0].庫存數量, u"3"_qs) << "the tables reloaded";
  EXPECT_EQ(w.紀錄清單.listCount(), 3);
}

TEST_F(記錄視窗, DamagedMonthIsReportedListedAndNotRepaired) {
  寫入(ds::出售記錄檔名(2024, 5), 第一 + u"\"x\",\"y\"\r\n"_qs + 第三);
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(w.紀錄清單.listCount(), 2);
  EXPECT_EQ(env.endCalls, 0);
  檔案應為(ds::出售記錄檔名(2024, 5), 第一 + u"\"x\",\"y\"\r\n"_qs + 第三);
  // A month that vanished since the list was built: told, nothing listed.
  deleteFile(ds::出售記錄檔名(2024, 3));
  選(w.檔案清單, 1);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].text, u"找不到出售記錄檔案，無法讀取"_qs);
  EXPECT_EQ(w.紀錄清單.listCount(), 1);
}

TEST_F(記錄視窗, DailyListRepairsOnlyAFileWithABrokenRecord) {
  // A date that is no date is content: listed, no message.
  寫入(ds::出售記錄檔名(2024, 5), 第一 + 行("66", "茶", "5", "1", "某日"));
  查詢記錄& w = 開啟();
  模式(w, "每日交易記錄");
  EXPECT_EQ(w.交易清單.listCount(), 3);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(env.endCalls, 0);
  // A record without its 15 fields: the warning, then the repair keeps the
  // good lines and ends the program.
  寫入(ds::出售記錄檔名(2024, 5), 第一 + u"\"x\",\"y\"\r\n"_qs + 第三);
  shoptest::click(w.顯示月份(5));
  ASSERT_GE(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].title, u"檔案需修復提示"_qs);
  EXPECT_EQ(env.boxes[0].text, u"讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"_qs);
  EXPECT_EQ(env.boxes[1].title, u"完成修復提示"_qs);
  EXPECT_EQ(env.endCalls, 1);
  EXPECT_TRUE(fileExists(u"\\出售資料\\2024年5月出售記錄_修復前備份.bat"_qs));
}

TEST_F(記錄視窗, ListPrintedThroughTheListPrintingPage) {
  查詢記錄& w = 開啟();
  模式(w, "檔案查詢");
  shoptest::click(w.列印清單);
  const shoptest::PrintedList printed = shoptest::printFromListPage(env);
  EXPECT_EQ(printed.subject, u"4"_qs);
  ASSERT_EQ(printed.documents, 1);
  EXPECT_TRUE(printed.texts.contains(w.紀錄清單.List(0)));
  EXPECT_TRUE(printed.texts.contains(w.紀錄清單.List(3)));
}

TEST_F(記錄視窗, DailyListViewsAndTheClipboard) {
  查詢記錄& w = 開啟();
  模式(w, "每日交易記錄");
  EXPECT_TRUE(w.日交易窗.visible());
  EXPECT_EQ(w.遮蓋月份.tag(), u"5"_qs);
  ASSERT_EQ(w.交易清單.listCount(), 4);
  // Every column but the running total is filled up with blanks.
  EXPECT_EQ(w.交易清單.List(0), u"條碼  分類  名稱  規格  進貨價  交易價     數量  出售日期       累積金額"_qs);
  EXPECT_EQ(w.交易清單.List(2), u"22    飲料  綠茶        5       20 (月結)  2     2024年5月3日   50"_qs);
  ASSERT_EQ(w.每日種類查詢.listCount(), 2);
  EXPECT_EQ(w.每日種類查詢.List(0), u"飲料"_qs);
  EXPECT_EQ(w.每日種類查詢.List(1), u"全部種類"_qs);
  shoptest::click(w.顯示日期(3));
  EXPECT_EQ(w.交易清單.listCount(), 3);
  runHandler(&w, [&] { w.每日查法(2).Value = true; });
  EXPECT_EQ(w.交易清單.listCount(), 2);
  for (int k : {0, 1, 3, 4, 6, 7}) runHandler(&w, [&] { w.清單選項(k).Value = 0; });
  EXPECT_EQ(w.交易清單.List(0), u"名稱  交易價  累積金額"_qs);
  EXPECT_EQ(w.交易清單.List(1), u"綠茶  20      20"_qs);
  shoptest::click(w.轉至Excel);
  EXPECT_EQ(Clipboard.GetText(), u"名稱\t交易價\t累積金額\t\r\n綠茶\t20\t20\t\r\n"_qs);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"載入完成 提示"_qs);
  // A month without a file: one line, and the export does nothing.
  shoptest::click(w.顯示月份(4));
  EXPECT_EQ(清單行(w.交易清單), QStringList{u"查無 : 2024年4月 交易記錄"_qs});
  shoptest::click(w.轉至Excel);
  EXPECT_EQ(env.boxes.size(), 1u);
}

TEST_F(記錄視窗, TransactionsPagedDrawnAndReturnedFromThePopup) {
  寫入(ds::出售設定檔, QString());
  寫入(ds::庫存商品檔, QString());
  ds::讀取庫存資料();
  寫入(ds::出售記錄檔名(2024, 5), 第一 + 第二 + 第三 + 行("55", "可可", "10", "1", "2024年5月3日", "E3"));
  查詢記錄& w = 開啟();
  模式(w, "每筆交易查詢");
  // The months of the year that have a file.
  for (int i = 0; i < w.每筆年份.listCount(); ++i)
    if (w.每筆年份.List(i) == u"2024年") runHandler(&w, [&] { w.每筆年份.ListIndex = i; });
  EXPECT_EQ(w.每筆月份.listCount(), 2);
  EXPECT_EQ(w.每筆月份.List(0), u"3月"_qs);
  runHandler(&w, [&] { w.每筆年份.Text = u"2024年"_qs; });
  runHandler(&w, [&] { w.每筆月份.Text = u"5月"_qs; });
  runHandler(&w, [&] { w.每筆日期.Text = u"3日"_qs; w.每筆日期_Click(); });
  env.advance(200);
  EXPECT_EQ(w.共計筆數.caption(), u"共計交易次數 2 筆"_qs);
  EXPECT_TRUE(w.統計表格.visible());
  EXPECT_FALSE(w.筆數按鈕(0).enabled());
  // The drawn table: heads and the two lines of E1, a ╳ on each.
  QStringList texts;
  for (const DrawOp& op : w.統計表格.displayList())
    if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty()) texts << op.text;
  EXPECT_TRUE(texts.contains(u"紅茶"_qs));
  EXPECT_TRUE(texts.contains(u"綠茶"_qs));
  EXPECT_FALSE(texts.contains(u"可可"_qs));
  EXPECT_TRUE(w.移除商品(1).visible());
  EXPECT_EQ(w.移除商品(1).top(), 2 * 255 + 45);
  EXPECT_EQ(w.統計表格.height(), 3 * 255 + 15);
  // No settings file: the heads' band and every second line are grey.
  int 灰帶 = 0;
  for (const DrawOp& op : w.統計表格.displayList())
    if (op.kind == DrawOp::Kind::FilledBox && op.color == RGB(218, 218, 218)) ++灰帶;
  EXPECT_EQ(灰帶, 2);

  shoptest::click(w.筆數按鈕(1));
  EXPECT_EQ(w.顯示筆數.caption(), u"顯示筆數 2"_qs);
  EXPECT_FALSE(w.筆數按鈕(1).enabled());
  EXPECT_TRUE(w.筆數按鈕(0).enabled());
  shoptest::click(w.筆數按鈕(0));

  // The ╳ of 綠茶 opens the pop-up; the return takes that line back.
  shoptest::click(w.移除商品(1));
  EXPECT_TRUE(w.刪除或退貨.visible());
  ASSERT_TRUE(w.選取.has_value());
  EXPECT_EQ(w.選取->記錄序號, 1);
  env.answers({vbYes});
  shoptest::click(w.確定退貨);
  env.advance(400);
  EXPECT_FALSE(w.刪除或退貨.visible());
  檔案應為(ds::出售記錄檔名(2024, 5),
           改寫(第一) + 改寫(第三) + 改寫(行("55", "可可", "10", "1", "2024年5月3日", "E3")));
  QStringList titles;
  for (const auto& b : env.boxes) titles << b.title;
  // No goods record and no lot: both are told before the done message.
  EXPECT_EQ(titles, (QStringList{u"刪除資料"_qs, u"無法退回 庫存數量提示"_qs, u"錯誤提示"_qs, u"完成提示"_qs}));
  EXPECT_EQ(w.共計筆數.caption(), u"共計交易次數 2 筆"_qs) << "the day read again";

  // The pop-up's deletion: 可可 (transaction 2) goes, nothing else changes.
  shoptest::click(w.筆數按鈕(1));
  shoptest::click(w.移除商品(0));
  ASSERT_TRUE(w.選取.has_value());
  EXPECT_EQ(w.選取->記錄.商品名稱, u"可可"_qs);
  env.answers({vbYes});
  shoptest::click(w.確定刪除);
  env.advance(400);
  檔案應為(ds::出售記錄檔名(2024, 5), 改寫(第一) + 改寫(第三));
  EXPECT_EQ(w.共計筆數.caption(), u"共計交易次數 1 筆"_qs);
  EXPECT_FALSE(w.刪除或退貨.visible());

  // A date choice that starts no read hides the table.
  runHandler(&w, [&] { w.每筆年份.Text = u"2023年"_qs; w.每筆年份_Click(); });
  EXPECT_FALSE(w.統計表格.visible());
}

TEST_F(記錄視窗, ExitAndACloseByTheWindowSystemLeaveAlike) {
  for (bool 系統 : {false, true}) {
    查詢記錄& w = 開啟();
    EXPECT_EQ(w.width(), 12090);
    EXPECT_EQ(w.left(), (Screen.Width() - 12090) / 2);
    if (系統)
      w.hostWidget()->close();
    else
      shoptest::click(w.取消);
    shoptest::settle();
    EXPECT_FALSE(isLoaded<查詢記錄>());
    EXPECT_TRUE(ui_common::主視窗().視窗().Visible);
    EXPECT_FALSE(ui_common::主視窗().讀取檔案().Enabled) << "no reload";
  }
}

}  // namespace
}  // namespace sales_records
