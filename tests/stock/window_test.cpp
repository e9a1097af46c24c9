// The stock window driven offscreen: opening by screen size and settings,
// the list and its column boxes, the modes, the entry guidance, the barcode
// lookup, saving a lot, the pickers, the pad and the sold-out offer.
#include <gtest/gtest.h>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/settings.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "stock/stock_window.h"
#include "support/harness.h"
#include "ui_common/main_window_link.h"
#include "ui_common/picture_store.h"
#include "support/main_window_stub.h"
#include "support/read_faults.h"
#include "support/window_fixture.h"

#include <QFile>
#include <sys/stat.h>

namespace stock {
namespace {

using namespace platform;
namespace ds = data_store;

// Builds one stock lot as a line of the stock file: fifteen quoted fields, then a bare 42 and
// CRLF. The arguments fill barcode, category, name, specification, quantity, production date and
// shelf life. The rest is fixed: bought on 2024年1月2日 at a price of 10, low-stock amount 3,
// reminder flag 1, supplier 甲商, remark 備. With the price fixed at 10, the amounts expected in the
// tests are ten times the quantities.
QString 批行(const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 量,
             const QString& 生產 = QString(), const QString& 保質 = QString()) {
  return u"\""_qs + 條碼 + u"\",\""_qs + 類別 + u"\",\""_qs + 名稱 + u"\",\""_qs + 規格 +
         u"\",\"2024年1月2日\",\"10\",\""_qs + 量 + u"\",\"3\",\""_qs + 生產 + u"\",\""_qs + 保質 +
         u"\",\"1\",\"甲商\",\"\",\"\",\"備\",42\r\n"_qs;
}

// Shared base of the stock window tests. A test writes its files first and opens the window
// afterwards, because opening is what reads the files and decides which buttons are enabled.
class 庫存視窗測試 : public shoptest::單窗測試基底<庫存管理> {
 protected:
  // The entry mode with an empty form.
  庫存管理& 新增() {
    庫存管理& w = 開啟();
    w.功能選項(1).Value = true;
    // Lets the timed work started by the mode change run out before a test fills in fields.
    // Without it that step would come later and empty the form over the test's input.
    env.advance(100);
    return w;
  }
  // Slots 0, 1 and 2 hold quantities 5, 8 and 2, so the totals are 15 pieces and an amount of 150.
  // Slots 0 and 2 share barcode 471 and the category but are different products. Slot 1 alone has
  // a production date and a shelf life, and it has no specification.
  const QString 三批 = 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs) +
                       批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs) +
                       批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs);
};

// ---- Opening ---------------------------------------------------------------------

using shoptest::開啟例;

// Runs the opening tests once for each row of screen size and settings entry 13.
class 開啟尺寸 : public 庫存視窗測試, public ::testing::WithParamInterface<開啟例> {};

TEST_P(開啟尺寸, ScreenAndEntry13DecideSizeAndState) {
  庫存管理& w = 依例開啟(GetParam());
  if (!GetParam().放大鈕) {
    EXPECT_EQ(w.縮小視窗.top(), 0 + 360);
  }
  // No stock file is written here, so the window opens without lots: the guidance points to adding
  // stock, and both the list mode and the stocktaking print stay disabled.
  EXPECT_EQ(w.操縱說明1.caption(), u"請選擇 [增加庫存] 建立庫存資料"_qs);
  EXPECT_FALSE(w.功能選項(0).enabled());
  EXPECT_FALSE(w.盤點列印.enabled());
}

// The first three rows leave entry 13 empty, so the screen size alone decides. The last two share
// a 1280 by 1024 screen and differ in entry 13, which shows that the entry then decides between
// the two openings.
INSTANTIATE_TEST_SUITE_P(螢幕, 開啟尺寸,
                         ::testing::Values(開啟例{1024, 768, "", 15000, false, true},
                                           開啟例{800, 700, "", 12000, false, true},
                                           開啟例{800, 600, "", 0, true, false},
                                           開啟例{1280, 1024, "20000000000", 0, true, true},
                                           開啟例{1280, 1024, "1", 15000, false, true}));

// The list panel's close picture lies clear of the window-button strip at
// every window size: a click on it closes the panel.
TEST_P(開啟尺寸, TheListPanelsClosePictureCanBeClicked) {
  const 開啟例 c = GetParam();
  env.setScreen(c.寬, c.高);
  ds::設定值[13] = QString::fromUtf8(c.項13);
  // The list mode is enabled only when there are lots, so the panel could not be opened without
  // this file.
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  env.advance(200);
  ASSERT_TRUE(w.選項框.visible());
  Image& 關 = w.關閉視窗(0);
  // The picture's position is relative to the panel, while the button strip's is relative to the
  // window. Adding the panel's offset puts both rectangles in the same coordinates before they are
  // compared.
  const QRect 圖(w.選項框.left() + 關.left(), w.選項框.top() + 關.top(), 關.width(), 關.height());
  const QRect 鈕(w.關閉區域.left(), w.關閉區域.top(), w.關閉區域.width(), w.關閉區域.height());
  EXPECT_FALSE(圖.intersects(鈕)) << w.width();
  EXPECT_LE(圖.right(), w.width()) << w.width();
  shoptest::click(關);
  EXPECT_FALSE(w.選項框.visible()) << w.width();
}

// The first digit of entry 13 is the window state: 2 for maximised, 0 for normal. A toggle
// replaces that digit, keeps the others and pads the text with zeros to eleven characters, so 2012
// becomes 00120000000 and then 20120000000.
TEST_F(庫存視窗測試, MaximiseButtonTogglesAndRewritesEntry13) {
  ds::設定值[13] = u"2012"_qs;
  庫存管理& w = 開啟();
  ASSERT_EQ(w.windowState(), 2);
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 0);
  EXPECT_EQ(ds::設定值[13], u"00120000000"_qs);
  // The toggle also writes the settings file at once, without waiting for the window to close.
  EXPECT_EQ(讀檔(ds::設定資料檔), shoptest::只有項13的設定檔(u"00120000000"_qs));
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_EQ(ds::設定值[13], u"20120000000"_qs);
}

using shoptest::假主視窗;

TEST_F(庫存視窗測試, ExitAndASystemCloseShowTheSalesScreenTheLockDoesNot) {
  假主視窗 主;
  // The provider hands out a local object by reference, so it has to be taken back at the end of
  // the test, before that object is destroyed.
  ui_common::setMainWindowProvider([&主]() -> ui_common::主視窗介面& { return 主; });
  for (int 方式 : {0, 1, 2}) {
    SCOPED_TRACE(方式);
    // Each pass starts from a hidden sales screen with its reload timer off and one category
    // listed. Showing the screen has to change all three, so the lock's pass can prove that none
    // of them was touched.
    主.Visible = false;
    主.重載.Enabled = false;
    主.分類.AddItem(u"飲料"_qs);
    庫存管理& w = 開啟();
    if (方式 == 0) shoptest::click(w.離開視窗);
    if (方式 == 1) w.widget()->close();  // Alt+F4, the task bar
    if (方式 == 2) runHandler([&w] { Unload(w); });  // the lock
    // Lets the closing finish first; the window may still count as loaded straight after the call.
    shoptest::settle();
    EXPECT_FALSE(isLoaded<庫存管理>());
    EXPECT_EQ(主.visible(), 方式 != 2);
    EXPECT_EQ(主.重載.Enabled, 方式 != 2);
    EXPECT_EQ(主.分類.listCount() == 0, 方式 != 2);
    // The lock leaves the category in place, so it is removed by hand to give the next pass the
    // same start.
    主.分類.Clear();
  }
  ui_common::setMainWindowProvider(nullptr);
}

// ---- List -----------------------------------------------------------------------

TEST_F(庫存視窗測試, ListWithEntry7AndColumnBoxes) {
  寫檔(ds::庫存商品檔, 三批);
  // Character k of the entry ticks column box k. Here boxes 1, 2 and 6 are ticked, which gives
  // category, name and stock quantity. The running amount needs no box and closes each line.
  ds::設定值[7] = u"01100010000"_qs;
  庫存管理& w = 開啟();
  EXPECT_TRUE(w.功能選項(0).enabled());
  w.功能選項(0).Value = true;
  ASSERT_EQ(w.查詢清單.listCount(), 4);
  EXPECT_EQ(w.查詢清單.List(0), u"分類  名稱    庫存量  累積金額"_qs);
  EXPECT_EQ(w.查詢清單.List(1), u"飲料  綠茶    2       150"_qs);
  EXPECT_EQ(w.查詢清單.List(3), u"飲料  紅茶    5       50"_qs);
  EXPECT_EQ(w.花費共計.caption(), u"累積金額 : 150"_qs);
  EXPECT_EQ(w.數量共計.caption(), u"共計數量 : 15"_qs);
  EXPECT_GE(w.查詢清單.horizontalExtent(), 1300);
  EXPECT_TRUE(w.列印.enabled());

  // Box 11 is not remembered; box 0 is, and redraws.
  w.顯示選項(11).Value = 1;
  EXPECT_EQ(ds::設定值[7], u"01100010000"_qs);
  EXPECT_TRUE(w.查詢清單.List(0).startsWith(u"分類  名稱    進貨廠商"_qs));
  w.顯示選項(0).Value = 1;
  EXPECT_EQ(ds::設定值[7], u"11100010000"_qs);
  // The expected settings file is spelled out whole, with entry 7 at index 7 and empty fields
  // around it, so an entry written one place off would show.
  QString 記錄;
  for (int i = 0; i < 19; ++i) 記錄 += i == 7 ? u"\"11100010000\","_qs : u"\"\","_qs;
  EXPECT_EQ(讀檔(ds::設定資料檔), 記錄 + u"\"\",\"\",\"47\"\r\n"_qs);
  // The stocktaking categories: in order of first appearance, then all.
  ASSERT_EQ(w.盤點種類.listCount(), 3);
  EXPECT_EQ(w.盤點種類.List(0), u"飲料"_qs);
  EXPECT_EQ(w.盤點種類.List(1), u"零食"_qs);
  EXPECT_EQ(w.盤點種類.text(), u"全部種類"_qs);
  EXPECT_TRUE(w.查詢清單.List(0).startsWith(u"條碼號  分類"_qs));

  // A click on a lot line chooses its slot; the header line chooses none.
  w.查詢清單.ListIndex = 1;
  // Slot = number of lots - list line, here 3 - 1 = 2. The restock window's tag carries the same
  // slot, and the modify and delete buttons depend on a slot being chosen.
  EXPECT_EQ(w.選定序號(), 2);
  EXPECT_EQ(w.補貨窗.tag(), u"2"_qs);
  EXPECT_TRUE(w.功能選項(2).enabled());
  EXPECT_TRUE(w.刪除.enabled());
  w.查詢清單.ListIndex = 0;
  EXPECT_EQ(w.選定序號(), -1);
  EXPECT_FALSE(w.功能選項(2).enabled());
  EXPECT_EQ(w.操縱說明1.caption(), u"說明狀況無法修改"_qs);
  // A redraw clears the choice.
  w.查詢清單.ListIndex = 3;
  w.顯示選項(3).Value = 1;
  EXPECT_EQ(w.選定序號(), -1);
  EXPECT_FALSE(w.刪除.enabled());
}

TEST_F(庫存視窗測試, Entry7OfAnotherLengthLeavesTheBoxes) {
  寫檔(ds::庫存商品檔, 三批);
  // Ten characters instead of eleven. The entry is then ignored as a whole, not applied to the
  // first ten boxes, so no column is shown but the running amount.
  ds::設定值[7] = u"1111111111"_qs;
  庫存管理& w = 開啟();
  for (int k = 0; k < 12; ++k) EXPECT_EQ(w.顯示選項(k).value(), 0) << k;
  w.功能選項(0).Value = true;
  EXPECT_EQ(w.查詢清單.List(0), u"累積金額"_qs);
}

TEST_F(庫存視窗測試, SoldOutOfferYesDeletesAndReloadsNoKeeps) {
  // The first lot of product A x holds 0 and the third lot is the same product with 5 left. That
  // pair is what brings up the offer: sold out, with a later lot of the same product.
  const QString 檔 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"0"_qs) + 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs) +
                     批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs);
  寫檔(ds::庫存商品檔, 檔);
  // The answer is queued before the window opens, because the question comes up during the load.
  env.answers({vbNo});
  開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"刪除提醒"_qs);
  // The product is named by category, name and specification with spaces between them; the empty
  // specification leaves the space before the bracket.
  EXPECT_EQ(env.boxes[0].text, u"查詢到已經出售完的 (A x ) 庫存商品\r\n此記錄檔案已無作用，程式會自動刪除此記錄資料，提高執行速度"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 檔);
  unloadAll();

  env.boxes.clear();
  env.answers({vbYes});
  庫存管理& w = 開啟();
  // After the yes the file is read again by a timer. The clock has to move for that second load to
  // run and to show that it finds nothing more to offer.
  env.advance(300);
  EXPECT_EQ(env.boxes.size(), 1u) << "the reload asks nothing more";
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs) + 批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs));
  EXPECT_EQ(ds::庫存商品筆數, 2);
  EXPECT_FALSE(w.讀取檔案.Enabled);
}

TEST_F(庫存視窗測試, SoldOutOffersFollowTheSlotsAfterNoAndAnEarlierLoneSoldOutLotEndsTheScan) {
  // Sold-out lots only further down the file: each "no" goes on to the next.
  const QString 檔 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs) + 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"0"_qs) +
                     批行(u"3"_qs, u"C"_qs, u"z"_qs, QString(), u"1"_qs) + 批行(u"4"_qs, u"B"_qs, u"y"_qs, QString(), u"2"_qs) +
                     批行(u"5"_qs, u"D"_qs, u"w"_qs, QString(), u"-1"_qs) + 批行(u"6"_qs, u"D"_qs, u"w"_qs, QString(), u"3"_qs);
  寫檔(ds::庫存商品檔, 檔);
  env.answers({vbNo, vbNo});
  開啟();
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_TRUE(env.boxes[0].text.startsWith(u"查詢到已經出售完的 (B y )"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_TRUE(env.boxes[1].text.startsWith(u"查詢到已經出售完的 (D w )"_qs)) << env.boxes[1].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 檔);
  unloadAll();

  // A sold-out lot no later lot follows is remembered first: no offer.
  env.boxes.clear();
  // E v holds 0 and has no later lot. Placed first, it ends the scan, so the offers for B and D
  // that came up above do not appear although their lots are unchanged.
  寫檔(ds::庫存商品檔, 批行(u"1"_qs, u"E"_qs, u"v"_qs, QString(), u"0"_qs) + 檔);
  開啟();
  EXPECT_TRUE(env.boxes.empty());

  // No sold-out lot at all: no offer, the load ends.
  env.boxes.clear();
  寫檔(ds::庫存商品檔, 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs) + 批行(u"2"_qs, u"A"_qs, u"x"_qs, QString(), u"1"_qs));
  庫存管理& w = 開啟();
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_TRUE(w.庫存分析.enabled());
}

TEST_F(庫存視窗測試, ASoldOutDeletionThatCannotBeWrittenIsReportedOnce) {
  const QString 檔 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"0"_qs) + 批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs);
  寫檔(ds::庫存商品檔, 檔);
  // With the file read-only the load still works but the deletion cannot be written, which leaves
  // the sold-out pair in the file for the reload to meet again.
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner);
  env.answers({vbYes});
  庫存管理& w = 開啟();
  // Long enough for the reload to run. The lot is still sold out, so a scan that asked after each
  // load would show a third box here.
  env.advance(500);
  ASSERT_EQ(env.boxes.size(), 2u) << "the question, then the failure; no second question";
  EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 檔);
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_TRUE(w.庫存分析.enabled()) << "the load went on";
  // Gives the write right back, so that the file can be changed or replaced after this test.
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Modes and entry ---------------------------------------------------------------

TEST_F(庫存視窗測試, EntryModeEmptiesTheFormOrCopiesTheChosenLot) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  w.查詢清單.ListIndex = 2;  // slot 1
  // Entering the mode with a lot chosen copies that lot into the form as a template. The reminder
  // flag is not taken over: the record holds 1, yet the box is 0.
  w.功能選項(1).Value = true;
  EXPECT_TRUE(w.增加.visible());
  EXPECT_FALSE(w.功能選項(2).enabled());
  EXPECT_EQ(w.商品名稱.text(), u"洋芋片"_qs);
  EXPECT_EQ(w.進貨日期.text(), QString()) << "a template leaves both dates empty";
  EXPECT_EQ(w.生產日期.text(), QString());
  EXPECT_EQ(w.保質期.text(), u"6個月"_qs);
  EXPECT_EQ(w.過期提醒.value(), 0);
  env.advance(100);
  EXPECT_EQ(w.商品名稱.text(), u"洋芋片"_qs) << "code 0 keeps the form";

  w.增加.Visible = false;
  // Without a chosen lot there is no template. Leaving the mode and entering it again then empties
  // the form in the timed step.
  w.查詢清單.ListIndex = -1;
  w.功能選項(0).Value = true;
  w.功能選項(1).Value = true;
  env.advance(100);
  EXPECT_EQ(w.商品名稱.text(), QString());
  EXPECT_TRUE(w.操縱說明1.caption().startsWith(u"若有條碼槍"_qs));
}

TEST_F(庫存視窗測試, ModifyModeLoadsTheChosenLotWholeAndOffersItsButton) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  w.查詢清單.ListIndex = 2;  // slot 1
  shoptest::mouseMove(w.功能選項(2));
  EXPECT_EQ(w.操縱說明1.caption(), u"點擊此紐 進行 (洋芋片) 資料修改"_qs);
  w.功能選項(2).Value = true;
  EXPECT_EQ(w.生產日期.text(), u"2024年3月1日"_qs);
  EXPECT_EQ(w.進貨日期.text(), u"2024年1月2日"_qs);
  EXPECT_EQ(w.過期提醒.value(), 1);
  // The form is loaded at once, but the modify button appears only after the timed step. Tests
  // that press it must move the clock first.
  EXPECT_FALSE(w.商品儲存.visible());
  EXPECT_FALSE(w.出售資料窗.visible()) << "never in the modify mode";
  env.advance(100);
  EXPECT_TRUE(w.商品修改.visible());
  // Enter in the barcode box does nothing in this mode.
  w.條碼編號.Text = u"471"_qs;
  shoptest::typeText(w.條碼編號, u"\r"_qs);
  EXPECT_EQ(w.商品名稱.text(), u"洋芋片"_qs);
}

TEST_F(庫存視窗測試, GuidanceNamesWhatIsMissingInOrder) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  // One step of the entry: the field to write, the text, the guidance expected afterwards and
  // whether the save button shows. The field is a pointer to member, so one loop can write any box
  // of the form.
  struct 步 {
    TextBox 庫存管理::*框;
    const char* 文字;
    const char* 提示;
    bool 儲存;
  };
  // The steps build on one another in a single form. Missing fields are named before wrong ones:
  // 2024年12月 has no day but passes as filled in until the quantity is there, and only then is the
  // date refused. 2024年2月30日 has the right shape but is not in the calendar. Production date and
  // shelf life go together: either one alone asks for the other, and both empty is complete.
  const 步 表[] = {
      {&庫存管理::物品類別, "文具", "請輸入庫存品 名稱", false},
      {&庫存管理::商品名稱, "筆", "請輸入 進貨日期", false},
      {&庫存管理::進貨日期, "2024年12月", "請輸入 進貨價", false},
      {&庫存管理::進貨價, "012.50", "請輸入 庫存數量", false},
      {&庫存管理::庫存數量, "007", "進貨日期 輸入錯誤", false},
      {&庫存管理::進貨日期, "2024年2月30日", "進貨日期 輸入錯誤", false},
      {&庫存管理::進貨日期, "2024年1月1日", "資料正確可進行儲存", true},
      {&庫存管理::保質期, "7天", "請輸入 生產日期", false},
      {&庫存管理::生產日期, "2024年1月1日", "資料正確可進行儲存", true},
      {&庫存管理::保質期, "", "請選擇 商品保質期限", false},
      {&庫存管理::生產日期, "", "資料正確可進行儲存", true},
  };
  for (const 步& s : 表) {
    SCOPED_TRACE(s.文字);
    (w.*(s.框)).Text = QString::fromUtf8(s.文字);
    w.建檔流程();  // as the pickers run it after they wrote a date
    EXPECT_EQ(w.操縱說明1.caption(), QString::fromUtf8(s.提示));
    EXPECT_EQ(w.商品儲存.visible(), s.儲存);
    EXPECT_FALSE(w.商品修改.visible());
  }
  // Numbers are put into plain form in the box itself: 012.50 becomes 12.5 and 007 becomes 7.
  EXPECT_EQ(w.進貨價.text(), u"12.5"_qs);
  EXPECT_EQ(w.庫存數量.text(), u"7"_qs);
  EXPECT_TRUE(w.出售資料窗.visible()) << "a new product with a complete entry";
  // Category, name and specification together identify a product. These three match slot 0, so the
  // product already has lots and the direct-sale panel closes.
  w.物品類別.Text = u"飲料"_qs;
  w.商品名稱.Text = u"紅茶"_qs;
  w.規格名稱.Text = u"大"_qs;
  EXPECT_FALSE(w.出售資料窗.visible()) << "a product with lots";

  // A number beyond a double stays as typed and the entry is not complete.
  w.進貨價.Text = QString(400, u'9');
  EXPECT_EQ(w.進貨價.text(), QString(400, u'9'));
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入 進貨價"_qs);
  EXPECT_FALSE(w.商品儲存.visible());
}

TEST_F(庫存視窗測試, TypedKeysAndArrows) {
  庫存管理& w = 新增();
  shoptest::typeText(w.物品類別, u"a\"bä"_qs);
  EXPECT_EQ(w.物品類別.text(), u"ab"_qs) << "no quote, nothing code page 950 cannot hold";
  Clipboard.SetText(u"c\"d"_qs);
  w.備註.SetFocus();
  // Names and remarks refuse pasting (every paste passes as Ctrl+V first).
  shoptest::pasteCtrlV(w.備註);
  shoptest::pasteFromMenu(w.備註);
  shoptest::pasteShiftInsert(w.物品類別);
  EXPECT_EQ(w.備註.text(), QString());
  EXPECT_EQ(w.物品類別.text(), u"ab"_qs);
  shoptest::typeText(w.進貨價, u"1a.5"_qs);
  EXPECT_EQ(w.進貨價.text(), u"1.5"_qs);
  shoptest::typeText(w.庫存數量, u"3.2"_qs);
  // The quantity takes digits only: the point is dropped as it is typed, so 3.2 ends up as 32 and
  // is not rounded to 3.
  EXPECT_EQ(w.庫存數量.text(), u"32"_qs);
  // Purchase date and supplier take no typed text at all; they are filled through their pickers.
  shoptest::typeText(w.進貨日期, u"2024"_qs);
  EXPECT_EQ(w.進貨日期.text(), QString());
  shoptest::typeText(w.進貨廠商, u"x"_qs);
  EXPECT_EQ(w.進貨廠商.text(), QString());
  // The own period is typed in the shelf-life panel, open while its box is.
  shoptest::click(w.保質期);
  shoptest::typeText(w.保期自訂, u"4\"5x"_qs);
  EXPECT_EQ(w.保期自訂.text(), u"45"_qs);
  // The own period is a number of days. Each change writes it to the shelf-life field with 天
  // added.
  EXPECT_EQ(w.保質期.text(), u"45天"_qs);

  struct 移 {
    TextBox 庫存管理::*從;
    int 鍵;
    TextBox 庫存管理::*到;
  };
  // Start field, arrow key and the field that must have the focus afterwards. A change to the
  // layout of the form has to keep these neighbours or update the table.
  const 移 表[] = {{&庫存管理::物品類別, vbKeyRight, &庫存管理::商品名稱},
                   {&庫存管理::條碼編號, vbKeyDown, &庫存管理::生產日期},
                   {&庫存管理::進貨價, vbKeyUp, &庫存管理::商品名稱},
                   {&庫存管理::庫存數量, vbKeyRight, &庫存管理::不足提示量},
                   {&庫存管理::備註, vbKeyRight, &庫存管理::保質期}};
  for (const 移& m : 表) {
    (w.*(m.從)).SetFocus();
    shoptest::pressKey(w.*(m.從), m.鍵);
    EXPECT_TRUE((w.*(m.到)).hasFocus()) << (w.*(m.到)).name().toStdString();
  }
}

TEST_F(庫存視窗測試, BarcodeLookupTakesTheLowestSlotWithTodayAsPurchaseDate) {
  // Both lots carry barcode X1 and differ in name, so the name that appears tells which slot was
  // taken. The lower slot wins.
  寫檔(ds::庫存商品檔, 批行(u"X1"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs, u"2024年3月1日"_qs, u"7天"_qs) +
                           批行(u"X1"_qs, u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"5"_qs));
  庫存管理& w = 新增();
  shoptest::typeText(w.條碼編號, u"x1\r"_qs);
  EXPECT_EQ(w.商品名稱.text(), QString()) << "letter case counts";
  // A barcode that is not found leaves the form empty and moves the guidance on to the category.
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入庫存品 種類"_qs);
  w.條碼編號.Text = QString();
  shoptest::typeText(w.條碼編號, u"X1\r"_qs);
  EXPECT_EQ(w.商品名稱.text(), u"紅茶"_qs);
  // The test clock stands at 2024年5月15日. The lookup puts today in as the purchase date but copies
  // the production date and the reminder flag from the lot, unlike the template of the entry mode,
  // which leaves both dates empty. The form is therefore complete and can be saved at once.
  EXPECT_EQ(w.進貨日期.text(), u"2024年5月15日"_qs);
  EXPECT_EQ(w.生產日期.text(), u"2024年3月1日"_qs);
  EXPECT_EQ(w.過期提醒.value(), 1);
  EXPECT_EQ(w.進貨廠商.text(), u"甲商"_qs);
  EXPECT_TRUE(w.商品儲存.visible());
  EXPECT_TRUE(w.條碼編號.hasFocus());
}

// Fills a complete entry for a new lot.
void 填好(庫存管理& w) {
  // The comma is there on purpose: saving removes it, so records and links are expected with 文具.
  // No lot in the test files has this product, so filling the form also opens the direct-sale
  // panel that later tests use.
  w.物品類別.Text = u"文,具"_qs;
  w.商品名稱.Text = u"鉛筆"_qs;
  w.規格名稱.Text = u"HB"_qs;
  w.進貨日期.Text = u"2024年5月1日"_qs;
  w.進貨價.Text = u"3"_qs;
  w.庫存數量.Text = u"10"_qs;
  w.不足提示量.Text = u"2"_qs;
}

TEST_F(庫存視窗測試, SavingStoresConfirmsEmptiesAndReloads) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  填好(w);
  ASSERT_TRUE(w.商品儲存.visible());
  shoptest::click(w.商品儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成資料紀錄"_qs);
  EXPECT_EQ(env.boxes[0].title, u"完成提示"_qs);
  EXPECT_EQ(env.boxes[0].icon(), vbInformation);
  EXPECT_EQ(w.物品類別.text(), u"文具"_qs) << "cleaned in the box";
  // The new lot is added behind the existing ones, which stay byte for byte. The reminder flag is
  // 0 and the fields the form left empty are written as empty quotes.
  EXPECT_EQ(讀檔(ds::庫存商品檔),
            三批 + u"\"\",\"文具\",\"鉛筆\",\"HB\",\"2024年5月1日\",\"3\",\"10\",\"2\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42\r\n"_qs);
  // A second press at once stores nothing more.
  shoptest::click(w.商品儲存);
  env.advance(200);
  EXPECT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(w.物品類別.text(), QString());
  EXPECT_TRUE(w.條碼編號.hasFocus());
  EXPECT_TRUE(w.功能選項(0).enabled());
  EXPECT_EQ(ds::庫存商品筆數, 4);
  w.功能選項(0).Value = true;
  // Four lots and the header line.
  EXPECT_EQ(w.查詢清單.listCount(), 5);
}

TEST_F(庫存視窗測試, AFailedWriteKeepsTheFormAndShowsNoSuccess) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  // Taken away only after the window has opened and read the file, so that the save is the step
  // that fails.
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner);
  填好(w);
  shoptest::click(w.商品儲存);
  env.advance(200);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
  EXPECT_EQ(w.商品名稱.text(), u"鉛筆"_qs);
  // The count is back at three because the lot that could not be stored is not left behind in
  // memory.
  EXPECT_EQ(ds::庫存商品筆數, 3) << "the table was read again from the file";
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Pickers and pad ----------------------------------------------------------------

TEST_F(庫存視窗測試, DatePickerTodayLeadsOnToThePad) {
  庫存管理& w = 新增();
  shoptest::click(w.生產日期);
  EXPECT_TRUE(w.日期選項(1).visible());
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入 生產日期"_qs);
  // The picker starts at today's year. Its list runs downwards from next year, 2025, to 1990.
  EXPECT_EQ(w.年(1).text(), u"2024年"_qs);
  EXPECT_EQ(w.年(1).List(0), u"2025年"_qs);  // through next year
  EXPECT_EQ(w.年(1).List(w.年(1).listCount() - 1), u"1990年"_qs);
  // Choosing today writes the date, closes the picker and opens the number pad on the price;
  // target 1 is the price box.
  shoptest::click(w.今天(1));
  EXPECT_EQ(w.生產日期.text(), u"2024年5月15日"_qs);
  EXPECT_FALSE(w.日期選項(1).visible());
  EXPECT_TRUE(w.數字框.visible()) << "the price is next";
  EXPECT_EQ(w.鍵盤目標, 1);
  // A text that is no date leaves the picker's texts.
  w.進貨日期.Text = u"2023年7月"_qs;
  w.進貨日期_Click();
  EXPECT_EQ(w.年(0).text(), u"2024年"_qs);
  EXPECT_TRUE(w.日(0).enabled());
  // 取消日期 removes the production date with its shelf life.
  w.保質期.Text = u"7天"_qs;
  w.生產日期_Click();
  shoptest::click(*w.取消日期);
  EXPECT_EQ(w.生產日期.text(), QString());
  EXPECT_EQ(w.保質期.text(), QString());
}

TEST_F(庫存視窗測試, PadSequencesAndConfirmLeadsOn) {
  庫存管理& w = 新增();
  w.進貨日期.Text = u"2024年5月1日"_qs;
  shoptest::click(w.進貨價);
  ASSERT_TRUE(w.數字框.visible());
  // Key 14 adds, 17 divides and 10 confirms. The first run is 12 + 3 = 15. Confirming the price
  // leads on to the quantity, target 2, because it is still empty.
  for (int k : {1, 2, 14, 3, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.進貨價.text(), u"15"_qs);
  EXPECT_TRUE(w.數字框.visible()) << "reopened on the empty quantity";
  EXPECT_EQ(w.鍵盤目標, 2);
  // 14 / 4 = 3.5. The quantity is a whole number, and a half goes to the even neighbour, so the
  // result is 4.
  for (int k : {1, 4, 17, 4, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.庫存數量.text(), u"4"_qs) << "3.5 rounds to the even 4";
  EXPECT_FALSE(w.數字框.visible());
  // The point does nothing on the quantity.
  shoptest::click(w.庫存數量);
  shoptest::click(w.鍵盤.數字按鈕(11));
  EXPECT_EQ(w.庫存數量.text(), u"4"_qs);
}

TEST_F(庫存視窗測試, ShelfLifePanelMarksWithoutChoosingAndChoicesWrite) {
  庫存管理& w = 新增();
  shoptest::click(w.保質期);
  EXPECT_TRUE(w.保質期限框.visible());
  shoptest::click(w.保期選擇(4));
  EXPECT_EQ(w.保質期.text(), u"6個月"_qs);
  EXPECT_FALSE(w.保質期限框.visible());
  // Clears the mark by hand, so that opening the panel again has to set it from the field's text,
  // 6個月.
  w.保期選擇(4).Value = false;
  // Written while the panel is closed, the own period does not reach the shelf-life field. It also
  // stays as it is when the panel opens on one of the listed choices.
  w.保期自訂.Text = u"9"_qs;
  shoptest::click(w.保質期);
  EXPECT_TRUE(w.保期選擇(4).value()) << "marked again";
  EXPECT_TRUE(w.保質期限框.visible()) << "marking it is no new choice";
  EXPECT_EQ(w.保期自訂.text(), u"9"_qs);
  shoptest::click(w.保期選擇(11));
  EXPECT_EQ(w.保質期.text(), u"無限"_qs);
  shoptest::click(w.保質期);
  // The reminder cannot be switched on while the shelf life is 無限; the click leaves the box at 0.
  shoptest::click(w.過期提醒);
  EXPECT_EQ(w.過期提醒.value(), 0) << "no reminder for a life without end";
  // The panel now covers the field: the field's click as Enter gives it.
  w.保質期.Text = u"45天"_qs;
  w.保質期_Click();
  EXPECT_EQ(w.保期自訂.text(), u"45"_qs);
  // With an empty field the panel shows no choice at all: the twelve marks are off and the own
  // period is emptied as well.
  w.保質期.Text = QString();
  w.保質期_Click();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.保期選擇(i).value());
  EXPECT_EQ(w.保期自訂.text(), QString());
}

TEST_F(庫存視窗測試, HistoryListsNarrowAndChain) {
  // The fourth lot gives 紅茶 a second specification, so the last of the three lists has something
  // to choose from.
  寫檔(ds::庫存商品檔, 三批 + 批行(u"9"_qs, u"飲料"_qs, u"紅茶"_qs, u"小"_qs, u"1"_qs));
  庫存管理& w = 新增();
  shoptest::click(w.物品類別);
  ASSERT_TRUE(w.歷史清單框.visible());
  EXPECT_EQ(w.歷史清單.listCount(), 2);
  EXPECT_EQ(w.操縱說明1.caption(), u"若有相同的、種類請選擇、新增種類請輸入"_qs);
  // Setting the list's text counts as choosing. Each choice fills its field and turns the same
  // list to the next field: the tag goes to 2 for names and 3 for specifications, and the list is
  // narrowed by what has been chosen so far. The list box also moves under the next field.
  w.歷史清單.Text = u"飲料"_qs;
  EXPECT_EQ(w.物品類別.text(), u"飲料"_qs);
  EXPECT_EQ(w.歷史清單.tag(), u"2"_qs);
  EXPECT_EQ(w.歷史清單.listCount(), 2) << "紅茶 and 綠茶";
  EXPECT_EQ(w.歷史清單框.left(), w.商品名稱.left());
  EXPECT_TRUE(w.商品名稱.hasFocus());
  w.歷史清單.Text = u"紅茶"_qs;
  EXPECT_EQ(w.歷史清單.tag(), u"3"_qs);
  EXPECT_EQ(w.歷史清單.listCount(), 2) << "大 and 小";
  // The specification is the last link of the chain, so this choice closes the list.
  w.歷史清單.Text = u"小"_qs;
  EXPECT_EQ(w.規格名稱.text(), u"小"_qs);
  EXPECT_FALSE(w.歷史清單框.visible());
}

TEST_F(庫存視窗測試, SupplierPickerListsTheKindAndAcceptsOnlyNames) {
  庫存管理& w = 新增();
  shoptest::click(w.進貨廠商);
  EXPECT_TRUE(w.廠商框.visible());
  EXPECT_EQ(w.廠商清單.listCount(), 0) << "no address book, no names";
  // Hidden so that the next click opens the picker again and reads the address book written below.
  w.廠商框.Visible = false;
  // An address book line with two gaps: %1 is the kind of contact and %2 the name the picker
  // lists.
  const QString 行 = u"\"%1\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs;
  寫檔(u"\\會員資料\\通訊簿.bat"_qs, 行.arg(u"廠商"_qs, u"乙行"_qs) + 行.arg(u"客戶"_qs, u"丙行"_qs) + 行.arg(u"廠商"_qs, u"甲行"_qs));
  shoptest::click(w.進貨廠商);
  EXPECT_EQ(w.廠商清單.listCount(), 2);
  // Option 0 lists 廠商, option 1 lists 客戶, and option 2 matches nothing in this file. An empty
  // result is shown as a message line in the list, and choosing that line must not put the message
  // into the supplier field.
  w.挑選廠商(2).Value = true;
  EXPECT_EQ(w.廠商清單.List(0), u"查無進貨廠商"_qs);
  w.廠商清單.ListIndex = 0;
  EXPECT_TRUE(w.廠商框.visible()) << "a message line is no name";
  w.挑選廠商(1).Value = true;
  w.廠商清單.ListIndex = 0;
  EXPECT_EQ(w.進貨廠商.text(), u"丙行"_qs);
  EXPECT_FALSE(w.廠商框.visible());

  // A damaged record ends the reading with a message; the names before it stay.
  寫檔(u"\\會員資料\\通訊簿.bat"_qs, 行.arg(u"廠商"_qs, u"乙行"_qs) + u"\"廠商\",\"短\"\r\n"_qs + 行.arg(u"廠商"_qs, u"甲行"_qs));
  w.挑選廠商(0).Value = true;
  EXPECT_EQ(w.廠商清單.listCount(), 1);
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_TRUE(env.boxes.back().text.contains(u"第 2 行"_qs));
}

// The names of the kind sorted ignoring case whatever the file's order,
// equal names kept; the picker opened again lists the file as it is now.
TEST_F(庫存視窗測試, SupplierPickerSortsIgnoringCaseAndReadsTheFileAnew) {
  庫存管理& w = 新增();
  const QString 行 = u"\"%1\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs;
  // By character code the order would be Beta, alpha, beta. Ignoring case, alpha comes first, and
  // the two equal names keep the order they have in the file. Aaa belongs to a customer and would
  // head the list if the kind were not checked.
  寫檔(u"\\會員資料\\通訊簿.bat"_qs, 行.arg(u"廠商"_qs, u"Beta"_qs) + 行.arg(u"廠商"_qs, u"alpha"_qs) +
                                          行.arg(u"客戶"_qs, u"Aaa"_qs) + 行.arg(u"廠商"_qs, u"beta"_qs));
  shoptest::click(w.進貨廠商);
  ASSERT_EQ(w.廠商清單.listCount(), 3);
  EXPECT_EQ(w.廠商清單.List(0), u"alpha"_qs);
  EXPECT_EQ(w.廠商清單.List(1), u"Beta"_qs);
  EXPECT_EQ(w.廠商清單.List(2), u"beta"_qs);
  w.廠商清單.ListIndex = 1;
  EXPECT_EQ(w.進貨廠商.text(), u"Beta"_qs);
  寫檔(u"\\會員資料\\通訊簿.bat"_qs, 行.arg(u"廠商"_qs, u"gamma"_qs));
  shoptest::click(w.進貨廠商);
  ASSERT_EQ(w.廠商清單.listCount(), 1);
  EXPECT_EQ(w.廠商清單.List(0), u"gamma"_qs);
}


// ---- Modify, delete, restock, direct sale ---------------------------------------------

namespace 變更 {

// A goods record as the goods writers write it: every field quoted.
QString 商品行(const QString& 名稱, const QString& 期限, const QStringList& 鍵們) {
  QString s = u"\"9\",\"飲料\",\""_qs + 名稱 + u"\",\"\",\"20\",\"30\",\"\",\"\",\"\",\"\",\"\",\"0\",\""_qs + 期限 +
              u"\",\"\",\"\""_qs;
  // A goods record has fifteen link fields whatever the number of lots it uses; the unused ones
  // are written as empty quotes. A link is category, name and specification joined without a
  // separator, such as 飲料紅茶大.
  for (int k = 0; k < 15; ++k) s += u",\""_qs + (k < 鍵們.size() ? 鍵們[k] : QString()) + u'"';
  return s + u"\r\n"_qs;
}

}  // namespace 變更

// Adds a fourth lot, a goods file linked to the lots, and helpers that bring the window to a
// chosen lot. The goods text is not written by the fixture, so a test that leaves it out runs
// without a goods file.
class 庫存變更測試 : public 庫存視窗測試 {
 protected:
  // Four lots: 紅茶 has two (slots 0 and 3).
  const QString 四批 = 三批 + 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"9"_qs);
  // 紅茶杯 and 綠茶杯 use one product each. 組合 uses two, 洋芋片 first and 紅茶 second, so it shows whether a
  // link is handled in the second place and what a single dead link does.
  const QString 商品 = 變更::商品行(u"紅茶杯"_qs, u"2025年1月1日"_qs, {u"飲料紅茶大"_qs}) +
                       變更::商品行(u"組合"_qs, QString(), {u"零食洋芋片"_qs, u"飲料紅茶大"_qs}) +
                       變更::商品行(u"綠茶杯"_qs, QString(), {u"飲料綠茶中"_qs});
  // The list mode with the lot of a slot chosen (rows are listed last first).
  庫存管理& 選批(int 槽) {
    庫存管理& w = 開啟();
    w.功能選項(0).Value = true;
    w.查詢清單.ListIndex = w.顯示筆數 - 槽;
    EXPECT_EQ(w.選定批, 槽);
    return w;
  }
  庫存管理& 修改模式(int 槽) {
    庫存管理& w = 選批(槽);
    w.功能選項(2).Value = true;
    // The modify button appears with the timed step, so a press before this would find it hidden.
    env.advance(100);
    EXPECT_TRUE(w.商品修改.visible());
    return w;
  }
  // Takes away or gives back the owner's right to write. Tests give it back before their checks,
  // so that a failed assertion cannot leave the file locked.
  void 唯讀(const QString& 檔, bool 是) {
    QFile::setPermissions(path(檔), 是 ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
};

TEST_F(庫存變更測試, RenamingCarriesToTheProductsLotsAndEveryLink) {
  寫檔(ds::庫存商品檔, 四批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 修改模式(0);
  w.商品名稱.Text = u"奶\"茶"_qs;  // a quote cannot reach the file
  w.進貨價.Text = u"12.50"_qs;
  w.不足提示量.Text = u"4"_qs;
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成資料修改"_qs);
  EXPECT_EQ(env.boxes[0].title, u"完成修改提示"_qs);
  // The lot chosen takes all the changes: the name without its quote, 12.50 stored as 12.5, and
  // the low-stock amount 4.
  const QString 新0 = u"\"471\",\"飲料\",\"奶茶\",\"大\",\"2024年1月2日\",\"12.5\",\"5\",\"4\",\"\",\"\",\"1\",\"甲商\",\"\",\"\",\"備\",42\r\n"_qs;
  // The product's other lot takes the new name and the low-stock amount, which belong to the
  // product. Its own price of 10 and quantity of 9 stay.
  const QString 新3 = u"\"471\",\"飲料\",\"奶茶\",\"大\",\"2024年1月2日\",\"10\",\"9\",\"4\",\"\",\"\",\"1\",\"甲商\",\"\",\"\",\"備\",42\r\n"_qs;
  EXPECT_EQ(讀檔(ds::庫存商品檔), 新0 + 批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs) +
                                     批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs) + 新3);
  // The links change from 飲料紅茶大 to 飲料奶茶大 in both goods that use it, in the first place and in the
  // second. The goods' own names stay, so 紅茶杯 keeps its name.
  EXPECT_EQ(讀檔(ds::出售設定檔), 變更::商品行(u"紅茶杯"_qs, u"2025年1月1日"_qs, {u"飲料奶茶大"_qs}) +
                                     變更::商品行(u"組合"_qs, QString(), {u"零食洋芋片"_qs, u"飲料奶茶大"_qs}) +
                                     變更::商品行(u"綠茶杯"_qs, QString(), {u"飲料綠茶中"_qs}));
  EXPECT_TRUE(w.功能選項(0).value()) << "back to the list";
  EXPECT_FALSE(w.商品修改.visible());
  env.advance(200);
  EXPECT_EQ(ds::庫存商品表[0].商品名稱, u"奶茶"_qs);
}

TEST_F(庫存變更測試, ModifyActsOnTheLotChosenEvenAfterTheListChanged) {
  寫檔(ds::庫存商品檔, 四批);
  庫存管理& w = 修改模式(2);
  // The list line that chose the lot is gone from view; the chosen slot stays.
  w.查詢清單.Clear();
  w.庫存數量.Text = u"7"_qs;
  shoptest::click(w.商品修改);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs) +
                                     批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs) +
                                     批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"7"_qs) +
                                     批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"9"_qs));
  EXPECT_FALSE(platform::fileExists(ds::出售設定檔)) << "no goods file is made";
}

// A modify refused because another program changed the lot meanwhile: the
// lot is found again by its product and the fields it was chosen with
// (another program removed a lot before it, so its place moved), the form
// shows the file with the user's typing kept where the file kept the field,
// and the other program's quantity where both changed it; pressed again,
// the change goes on that lot. A lot no longer told apart from another lot
// of its product closes the form.
TEST_F(庫存變更測試, ARefusedModifyFindsTheLotAgainOrClosesTheForm) {
  const QString 洋芋片 = 批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs);
  const QString 紅茶5 = 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs),
                紅茶9 = 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"9"_qs);
  // Gives 綠茶 with its own quantity and remark. The text replaced includes the closing 42, so it
  // can match the remark field only.
  const auto 綠茶 = [](const QString& 量, const QString& 備) {
    QString s = 批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, 量);
    return s.replace(u"\"備\",42"_qs, u"\""_qs + 備 + u"\",42"_qs);
  };
  寫檔(ds::庫存商品檔, 四批);
  庫存管理& w = 修改模式(2);  // 綠茶
  // 洋芋片 is gone, so 綠茶 moves from slot 2 to slot 1, and its quantity goes from 2 to 4.
  const QString 他寫 = 紅茶5 + 綠茶(u"4"_qs, u"備"_qs) + 紅茶9;
  寫檔(ds::庫存商品檔, 他寫);
  // Both fields are now changed by the user. For the quantity, loaded as 2, the file has 4 and the
  // user 7, so the file's 4 is shown. For the remark, loaded as 備, the file still has 備, so the
  // user's 新 is kept.
  w.庫存數量.Text = u"7"_qs;
  w.備註.Text = u"新"_qs;
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"其他程式變更"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫);
  EXPECT_EQ(w.選定批, 1) << "綠茶 where the file holds it now";
  EXPECT_EQ(w.商品名稱.text(), u"綠茶"_qs);
  EXPECT_EQ(w.庫存數量.text(), u"4"_qs) << "the other program's quantity, over the user's";
  EXPECT_EQ(w.備註.text(), u"新"_qs) << "the user's typing the file left alone";
  EXPECT_TRUE(w.商品修改.visible());
  env.advance(200);
  EXPECT_TRUE(w.功能選項(2).value()) << "the form stays open over the lot";
  EXPECT_TRUE(w.商品修改.visible());
  EXPECT_EQ(w.選定批, 1);
  EXPECT_EQ(env.boxes.size(), 1u) << "nothing more told";
  env.boxes.clear();
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成資料修改"_qs);
  // The second press writes the quantity that was shown, 4, with the new remark. The 7 typed
  // earlier is gone.
  EXPECT_EQ(讀檔(ds::庫存商品檔), 紅茶5 + 綠茶(u"4"_qs, u"新"_qs) + 紅茶9);

  // The second lot of 紅茶 changed by another program: the two lots of the
  // product are no longer told apart.
  寫檔(ds::庫存商品檔, 四批);
  ds::讀取庫存資料();
  EXPECT_TRUE(w.功能選項(0).value());
  env.advance(200);
  ASSERT_EQ(w.顯示筆數, 4);
  w.查詢清單.ListIndex = w.顯示筆數 - 3;
  ASSERT_EQ(w.選定批, 3);
  w.功能選項(2).Value = true;
  env.advance(100);
  // Slot 3 goes from 9 to 6. Slots 0 and 3 agree in all but the quantity, and neither 5 nor 6 is
  // the 9 the lot was chosen with, so it cannot be told which of them it was.
  const QString 他寫2 = 紅茶5 + 洋芋片 + 批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs) +
                        批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"6"_qs);
  寫檔(ds::庫存商品檔, 他寫2);
  env.boxes.clear();
  w.庫存數量.Text = u"7"_qs;
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"其他程式變更"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫2);
  // No slot stays chosen, so a further press cannot write the form over either lot.
  EXPECT_EQ(w.選定批, -1);
  EXPECT_FALSE(w.商品修改.visible()) << "nothing left to change";
  EXPECT_TRUE(w.功能選項(0).value());
}

// A product with two lots (told apart by their purchase dates), renamed
// from one of them: the rename goes to each lot as an edit of that lot.
// Another till sold from the second lot meanwhile: stored over its sale.
// Another till sold the second lot out (it left the file): refused, the
// file as it is, the form still over the lot chosen; pressed again, the
// rename is stored on what the file holds, the lot sold out not brought
// back.
TEST_F(庫存變更測試, RenamingAProductOfTwoLotsIsAnEditOfEachLot) {
  // A lot of 471 with its own name, purchase date and quantity. The differing dates are what keeps
  // the two lots of the product apart.
  const auto 紅茶 = [](const QString& 名, const QString& 日, const QString& 量) {
    return 批行(u"471"_qs, u"飲料"_qs, 名, u"大"_qs, 量).replace(u"2024年1月2日"_qs, 日);
  };
  const QString 洋芋片 = 批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs);
  const QString 原 = 紅茶(u"紅茶"_qs, u"2024年1月2日"_qs, u"5"_qs) + 洋芋片 + 紅茶(u"紅茶"_qs, u"2024年2月3日"_qs, u"9"_qs);
  for (const bool 售完 : {false, true}) {
    SCOPED_TRACE(售完 ? "the second lot sold out and left the file" : "the second lot sold from");
    // Each pass needs a window that has read the starting file, so the previous window goes first
    // and the shared table is read anew.
    platform::unloadAll();
    shoptest::settle();
    寫檔(ds::庫存商品檔, 原);
    ds::讀取庫存資料();
    庫存管理& w = 修改模式(0);
    env.boxes.clear();
    const QString 他寫 = 紅茶(u"紅茶"_qs, u"2024年1月2日"_qs, u"5"_qs) + 洋芋片 +
                         (售完 ? QString() : 紅茶(u"紅茶"_qs, u"2024年2月3日"_qs, u"6"_qs));
    寫檔(ds::庫存商品檔, 他寫);
    w.商品名稱.Text = u"奶茶"_qs;
    shoptest::click(w.商品修改);
    ASSERT_EQ(env.boxes.size(), 1u);
    if (!售完) {
      EXPECT_EQ(env.boxes[0].text, u"完成資料修改"_qs);
      // The press was made with the second lot in memory at 9, but the file said 6. The rename is
      // applied to what the file holds, so 6 is kept and the sale made meanwhile is not undone.
      EXPECT_EQ(讀檔(ds::庫存商品檔), 紅茶(u"奶茶"_qs, u"2024年1月2日"_qs, u"5"_qs) + 洋芋片 +
                                         紅茶(u"奶茶"_qs, u"2024年2月3日"_qs, u"6"_qs))
          << "the other till's sale kept under the new name";
      continue;
    }
    EXPECT_TRUE(env.boxes[0].text.contains(u"其他程式變更"_qs)) << env.boxes[0].text.toStdString();
    EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫) << "the lot sold out is not brought back";
    EXPECT_EQ(w.選定批, 0);
    EXPECT_EQ(w.商品名稱.text(), u"奶茶"_qs) << "the user's typing over the lot the file still holds";
    EXPECT_TRUE(w.商品修改.visible());
    env.boxes.clear();
    // The lot that was sold out is no longer in the table, so this press renames the one lot that
    // is left and is accepted.
    shoptest::click(w.商品修改);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成資料修改"_qs);
    EXPECT_EQ(讀檔(ds::庫存商品檔), 紅茶(u"奶茶"_qs, u"2024年1月2日"_qs, u"5"_qs) + 洋芋片);
    env.advance(300);
  }
}

// After a refused change the form is over the lot chosen or closed: a lot
// another program took away is not found again as the product's other lot
// (which shares the product's code and names, not its purchase date).
// The deletion of a lot the file no longer holds is refused too.
TEST_F(庫存變更測試, ARefusedLotChangeNeverLandsOnTheProductsOtherLot) {
  const auto 紅茶 = [](const QString& 日, const QString& 量) {
    return 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, 量).replace(u"2024年1月2日"_qs, 日);
  };
  const QString 洋芋片 = 批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs);
  寫檔(ds::庫存商品檔, 紅茶(u"2024年1月2日"_qs, u"5"_qs) + 洋芋片 + 紅茶(u"2024年2月3日"_qs, u"9"_qs));
  庫存管理& w = 修改模式(0);
  env.boxes.clear();
  // Another program changes the lot's purchase date: no longer that lot.
  const QString 他寫 = 紅茶(u"2024年1月9日"_qs, u"5"_qs) + 洋芋片 + 紅茶(u"2024年2月3日"_qs, u"9"_qs);
  寫檔(ds::庫存商品檔, 他寫);
  w.庫存數量.Text = u"7"_qs;
  shoptest::click(w.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"其他程式變更"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫);
  EXPECT_EQ(w.選定批, -1) << "the product's other lot is not the one chosen";
  EXPECT_FALSE(w.商品修改.visible());
  EXPECT_TRUE(w.功能選項(0).value());

  // The deletion of the lot of 2024年2月3日, which another program then
  // dates otherwise.
  env.advance(300);
  w.查詢清單.ListIndex = w.顯示筆數 - 2;
  ASSERT_EQ(w.選定批, 2);
  const QString 他寫2 = 紅茶(u"2024年1月9日"_qs, u"5"_qs) + 洋芋片 + 紅茶(u"2024年2月4日"_qs, u"9"_qs);
  寫檔(ds::庫存商品檔, 他寫2);
  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w.刪除);
  // The first box is the question whether to delete, answered yes; the refusal comes second.
  ASSERT_GE(env.boxes.size(), 2u);
  EXPECT_TRUE(env.boxes[1].text.contains(u"其他程式變更"_qs)) << env.boxes[1].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫2);

  // Two lots alike in all that names them (slots 0 and 3): the one chosen
  // taken away by another program, the other is not found in its place.
  platform::unloadAll();
  shoptest::settle();
  寫檔(ds::庫存商品檔, 四批);
  ds::讀取庫存資料();
  庫存管理& w2 = 修改模式(0);
  // Slot 0, with quantity 5, is gone. The lot left over has the same names and purchase date but
  // holds 9, and that difference keeps the change off it.
  const QString 他寫3 = 洋芋片 + 批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs) +
                        批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"9"_qs);
  寫檔(ds::庫存商品檔, 他寫3);
  env.boxes.clear();
  w2.庫存數量.Text = u"7"_qs;
  shoptest::click(w2.商品修改);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"其他程式變更"_qs)) << env.boxes[0].text.toStdString();
  EXPECT_EQ(讀檔(ds::庫存商品檔), 他寫3);
  EXPECT_EQ(w2.選定批, -1) << "the lot alike is not the one chosen";
  EXPECT_FALSE(w2.商品修改.visible());
}

// Which of the two files cannot be written in this run.
struct 失敗例 {
  bool 出售唯讀, 庫存唯讀;
};
class 修改失敗 : public 庫存變更測試, public ::testing::WithParamInterface<失敗例> {};

TEST_P(修改失敗, EitherFileFailingLeavesBothUnchangedAndShowsNoSuccess) {
  const 失敗例 c = GetParam();
  寫檔(ds::庫存商品檔, 四批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 修改模式(0);
  // The files are locked only now, after the window has read them, so it is the writing of the
  // rename that fails. A rename has to change both files, and if either refuses, neither may keep
  // the new name, or the goods would link to a product that does not exist.
  唯讀(ds::出售設定檔, c.出售唯讀);
  唯讀(ds::庫存商品檔, c.庫存唯讀);
  w.商品名稱.Text = u"奶茶"_qs;
  shoptest::click(w.商品修改);
  env.advance(200);
  唯讀(ds::出售設定檔, false);
  唯讀(ds::庫存商品檔, false);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 四批);
  EXPECT_EQ(讀檔(ds::出售設定檔), 商品);
  // The edit had to be taken back in memory as well: the tables hold the old name and the old link
  // again, as the files do.
  EXPECT_EQ(ds::庫存商品表[0].商品名稱, u"紅茶"_qs) << "the tables are read again";
  EXPECT_EQ(ds::出售商品表[0].材料鍵[0], u"飲料紅茶大"_qs);
  EXPECT_TRUE(w.增加.visible()) << "the form stays for another try";
}

INSTANTIATE_TEST_SUITE_P(檔案, 修改失敗, ::testing::Values(失敗例{true, false}, 失敗例{false, true}));

// One press, one message: a modify refused because the stock or the goods
// file cannot be read tells it once, the reload that follows included; both
// files stay as they were.
TEST_F(庫存變更測試, AModifyRefusedForAFileThatCannotBeReadTellsItOnce) {
  for (const QString& 讀不到 : {ds::庫存商品檔, ds::出售設定檔}) {
    SCOPED_TRACE(讀不到.toStdString());
    寫檔(ds::庫存商品檔, 四批);
    寫檔(ds::出售設定檔, 商品);
    // The shared tables outlive the window, so they are read again from the fresh files at the
    // start of each pass.
    ds::讀取出售設定();
    ds::讀取庫存資料();
    庫存管理& w = 修改模式(0);
    env.boxes.clear();
    // Its rights taken (its change time moves; reads fail as they would).
    const QByteArray 檔 = QFile::encodeName(path(讀不到));
    ASSERT_EQ(::chmod(檔.constData(), 0600), 0);
    {
      // Reads of the chosen file fail with EACCES until the end of this block. The press and the
      // reload behind it both run inside, so each of them meets the failure, yet one box is
      // expected. The checks below read the files after it has ended.
      shoptest::讀取故障中 故障({讀不到}, {EACCES, -1, -1, false});
      w.商品名稱.Text = u"奶茶"_qs;
      shoptest::click(w.商品修改);
      env.advance(200);
    }
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {讀不到})) << env.boxes[0].text.toStdString();
    EXPECT_EQ(讀檔(ds::庫存商品檔), 四批);
    EXPECT_EQ(讀檔(ds::出售設定檔), 商品);
    ::chmod(檔.constData(), 0644);
    platform::forgetFailedReads();
    platform::unloadAll();
    shoptest::settle();
  }
}

TEST_F(庫存變更測試, ModifyDateChecksStopBeforeAnythingChanges) {
  寫檔(ds::庫存商品檔, 四批);
  庫存管理& w = 修改模式(0);
  // The date is not written with 年, 月 and 日, so it is refused; the shelf life makes a production
  // date necessary. The modify then stops before writing and opens the picker for the field at
  // fault, without a message.
  w.生產日期.Text = u"2024/1/1"_qs;
  w.保質期.Text = u"6個月"_qs;
  w.商品修改_Click();
  EXPECT_TRUE(w.日期選項(1).visible()) << "the production-date picker opens";
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(讀檔(ds::庫存商品檔), 四批);
}

TEST_F(庫存變更測試, DeleteAsksByNameThenCleansTheGoodsWithADeadLink) {
  寫檔(ds::庫存商品檔, 三批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 選批(1);
  shoptest::mouseMove(w.刪除);
  EXPECT_EQ(w.操縱說明1.caption(), u"點擊此紐 進行 (洋芋片) 資料刪除"_qs);
  // Two questions follow one another: whether to delete the lot, and whether to look for goods to
  // delete with it. Both answers are queued beforehand.
  env.answers({vbYes, vbYes});
  shoptest::click(w.刪除);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].text, u"確定刪除 洋芋片 的資料嗎?"_qs);
  EXPECT_EQ(env.boxes[0].title, u"刪除資料"_qs);
  EXPECT_EQ(env.boxes[1].text, u"庫存資料已經刪除 是否查詢 需要刪除的 出售資料"_qs);
  EXPECT_EQ(env.boxes[1].title, u"出售資料 自動刪除"_qs);
  // The exit button is hidden while the clean-up waits for its timer, and it comes back once the
  // goods file has been written.
  EXPECT_FALSE(w.離開視窗.visible());
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs) +
                                     批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs));
  // The clean-up runs on the file as deleted, reloaded or not.
  w.讀取檔案.Enabled = false;
  env.advance(250);
  // 組合 also links to 紅茶, which still has a lot, but its link to 洋芋片 is dead and that is enough to
  // remove it. The other two goods have no dead link and stay as they were.
  EXPECT_EQ(讀檔(ds::出售設定檔), 變更::商品行(u"紅茶杯"_qs, u"2025年1月1日"_qs, {u"飲料紅茶大"_qs}) +
                                     變更::商品行(u"綠茶杯"_qs, QString(), {u"飲料綠茶中"_qs}))
      << "one dead link removes the item; the sale deadline stays";
  EXPECT_TRUE(w.離開視窗.visible());
  EXPECT_EQ(ds::出售商品筆數, 2);
}

TEST_F(庫存變更測試, DeleteAnswersNoAndNoGoodsFile) {
  寫檔(ds::庫存商品檔, 三批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 選批(0);
  env.answers({vbNo});
  shoptest::click(w.刪除);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);

  env.boxes.clear();
  env.answers({vbYes, vbNo});
  w.查詢清單.ListIndex = 3;
  shoptest::click(w.刪除);
  env.advance(300);
  EXPECT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(讀檔(ds::出售設定檔), 商品) << "no clean-up: the goods keep their links";
  EXPECT_EQ(ds::庫存商品筆數, 2);

  QFile::remove(path(ds::出售設定檔));
  env.boxes.clear();
  env.answers({vbYes});
  w.功能選項(0).Value = true;
  w.查詢清單.ListIndex = 1;
  shoptest::click(w.刪除);
  EXPECT_EQ(env.boxes.size(), 1u) << "no goods file: no clean-up question";
  EXPECT_TRUE(w.離開視窗.visible());
}

TEST_F(庫存變更測試, CleanUpWithSoldOutOptionDropsGoodsOfEmptyLots) {
  寫檔(ds::庫存商品檔, 批行(u"1"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"0"_qs) +
                           批行(u"2"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs) +
                           批行(u"3"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"2"_qs));
  寫檔(ds::出售設定檔, 商品);
  // The option is off while the window opens and on for the deletion, so it is the clean-up that
  // is seen to use it. It is shared by the whole program and is set back at the end for the tests
  // that follow.
  ds::售完設定旗標 = false;
  庫存管理& w = 選批(2);
  ds::售完設定旗標 = true;
  env.answers({vbYes, vbYes});
  shoptest::click(w.刪除);
  env.advance(400);
  // 組合 goes because the deleted 洋芋片 leaves it with a dead link. 紅茶杯 goes because its only lot
  // holds 0, which counts under this option although the lot is still in the file. 綠茶杯 has 2 in
  // stock and stays.
  EXPECT_EQ(讀檔(ds::出售設定檔), 變更::商品行(u"綠茶杯"_qs, QString(), {u"飲料綠茶中"_qs}));
  ds::售完設定旗標 = false;
}

TEST_F(庫存變更測試, RestockAndDeductionWriteTheQuantity) {
  struct 例 {
    int 模式;
    const char* 原量;
    const char* 輸入;
    const char* 新量;
    const char* 訊息;
  };
  // 12 + 5 = 17. A deduction may go below zero: 3 - 5 = -2. A stored quantity that is no number
  // counts as 0, so abc with 05 gives 5. Fractions already in the file are kept: 1.5 + 2 = 3.5.
  const 例 表[] = {{0, "12", "5", "17", "完成庫存數量 補充"},
                   {1, "3", "5", "-2", "完成庫存數量 扣除"},
                   {0, "abc", "05", "5", "完成庫存數量 補充"},
                   {0, "1.5", "2", "3.5", "完成庫存數量 補充"}};
  for (const 例& c : 表) {
    SCOPED_TRACE(c.輸入);
    const QString 前 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), QString::fromUtf8(c.原量));
    // The second lot is there to show that the change reaches the chosen slot and nothing else.
    寫檔(ds::庫存商品檔, 前 + 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs));
    env.boxes.clear();
    庫存管理& w = 選批(0);
    // Releasing the left button over the list opens the restock window for the chosen lot. It
    // opens narrow and widens for the quantity once a mode is picked.
    w.查詢清單.onMouseUp(vbLeftButton, 0, 300, 200);
    ASSERT_TRUE(w.補貨窗.visible());
    EXPECT_EQ(w.補貨窗.width(), 2115);
    w.捕貨方式(c.模式).Value = true;
    EXPECT_EQ(w.補貨窗.width(), 4035);
    shoptest::typeText(w.補貨數量, u"-x0"_qs);
    EXPECT_EQ(w.補貨數量.text(), u"0"_qs) << "digits only";
    // A quantity of 0 would change nothing, so it does not enable the confirm button.
    EXPECT_FALSE(w.確定補數.enabled());
    w.補貨數量.Text = QString::fromUtf8(c.輸入);
    ASSERT_TRUE(w.確定補數.enabled());
    shoptest::click(w.確定補數);
    w.確定補數_Click();  // a second press at once
    ASSERT_EQ(env.boxes.size(), 1u) << "one press, one change";
    EXPECT_EQ(env.boxes[0].text, QString::fromUtf8(c.訊息));
    EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), QString::fromUtf8(c.新量)) +
                                       批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs));
    EXPECT_FALSE(w.補貨窗.visible());
    unloadAll();
  }
}

TEST_F(庫存變更測試, RestockThatCannotBeWrittenIsReportedOnly) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 選批(0);
  w.查詢清單.onMouseUp(vbLeftButton, 0, 300, 200);
  w.捕貨方式(0).Value = true;
  w.補貨數量.Text = u"4"_qs;
  唯讀(ds::庫存商品檔, true);
  shoptest::click(w.確定補數);
  env.advance(200);
  唯讀(ds::庫存商品檔, false);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
  // The table holds 5, not 5 + 4 = 9: a quantity that was not stored does not stay in memory.
  EXPECT_EQ(ds::庫存商品表[0].庫存數量, u"5"_qs);
}

TEST_F(庫存變更測試, RestockModesTwoAndThreeHandOverToThePanel) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 選批(1);
  w.查詢清單.onMouseUp(vbLeftButton, 0, 300, 200);
  // Mode 2 enters a new delivery of the same product. The lot serves as a template, so the name
  // and shelf life are filled in, while both dates and the quantity stay empty and the quantity
  // label changes to say restock.
  w.捕貨方式(2).Value = true;
  env.advance(200);
  EXPECT_TRUE(w.增加.visible());
  EXPECT_FALSE(w.補貨窗.visible());
  EXPECT_EQ(w.商品名稱.text(), u"洋芋片"_qs);
  EXPECT_EQ(w.保質期.text(), u"6個月"_qs);
  EXPECT_EQ(w.進貨日期.text(), QString());
  EXPECT_EQ(w.庫存數量.text(), QString());
  EXPECT_EQ(w.生產日期.text(), QString());
  EXPECT_EQ(w.標籤(3).caption(), u"補貨數量"_qs);

  w.功能選項(0).Value = true;
  w.查詢清單.ListIndex = 3;  // slot 0
  w.查詢清單.onMouseUp(vbLeftButton, 0, 300, 200);
  // Mode 3 leads to the modify mode, which loads the lot whole, purchase date included.
  w.捕貨方式(3).Value = true;
  env.advance(100);
  EXPECT_TRUE(w.功能選項(2).value());
  EXPECT_EQ(w.商品名稱.text(), u"紅茶"_qs);
  EXPECT_EQ(w.進貨日期.text(), u"2024年1月2日"_qs);
  EXPECT_TRUE(w.商品修改.visible());
}

// Each direct-sale field says what it wants as the pad opens on it, also
// when 確定 leads on from the bundle count to the bundle price.
TEST_F(庫存變更測試, DirectSaleFieldsGuideThroughThePad) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  填好(w);
  ASSERT_TRUE(w.出售資料窗.visible());
  const std::pair<TextBox*, QString> 欄[] = {
      {&w.定價, u"請輸入 出售價"_qs},
      {&w.會員價, u"注意! 會員價需要比，定價，優惠價，多件優待價，還要便宜，若無不需要輸入"_qs},
      {&w.優惠價, u"注意! 商品沒有優惠活動時請勿輸入，若輸入優惠價，結算時將會依照此金額結算"_qs},
      {&w.稅金, u"若出售商品需要加入稅金計算，請單獨輸入，稅金金額，以便結帳時，選擇加入或不加入，稅金計算"_qs},
      {&w.多件價, u"請輸入 須購買多少數量才有優惠"_qs},  // the count is asked first
      {&w.多件數, u"請輸入 須購買多少數量才有優惠"_qs},
  };
  for (const auto& [框, 提示] : 欄) {
    SCOPED_TRACE(框->name().toStdString());
    // Emptied before each click, so that the guidance of the field before cannot pass for this
    // one's.
    w.操縱說明1.Caption = QString();
    shoptest::click(*框);
    EXPECT_TRUE(w.數字框.visible());
    EXPECT_EQ(w.操縱說明1.caption(), 提示);
  }
  // The loop ended on the bundle count, so the pad is still open there. Key 3 and the confirm key
  // write the count and lead on to the bundle price, target 11, whose guidance repeats the count
  // just entered.
  for (int k : {3, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.多件數.text(), u"3"_qs);
  EXPECT_EQ(w.鍵盤目標, 11);
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入 購買 3件 優惠金額"_qs);
}

TEST_F(庫存變更測試, DirectSaleAppendsBothRecords) {
  寫檔(ds::庫存商品檔, 三批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 新增();
  填好(w);
  w.進貨價.Text = u"3.50"_qs;
  ASSERT_TRUE(w.出售資料窗.visible());
  shoptest::typeText(w.稅金, u"1"_qs);
  EXPECT_FALSE(w.直接出售.visible()) << "the tax alone offers nothing";
  // The letter and the minus sign are dropped and the point is kept, which leaves 5.5. With a
  // price entered, the direct-sale button appears.
  shoptest::typeText(w.定價, u"5a.-5"_qs);
  EXPECT_EQ(w.定價.text(), u"5.5"_qs);
  ASSERT_TRUE(w.直接出售.visible());
  // A bundle offer needs a count and a price. With the count alone the sale is refused before
  // either file is touched.
  shoptest::typeText(w.多件數, u"3"_qs);
  shoptest::click(w.直接出售);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"多件優待價 尚未輸入完畢 無法儲存"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
  shoptest::typeText(w.多件價, u"12"_qs);
  shoptest::click(w.直接出售);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].text, u"完成 庫存 與 出售 資料紀錄"_qs);
  // The lot is written a little differently from a plain save: here the reminder flag is a bare 0
  // and the line ends in 34.
  EXPECT_EQ(讀檔(ds::庫存商品檔),
            三批 + u"\"\",\"文具\",\"鉛筆\",\"HB\",\"2024年5月1日\",\"3.5\",\"10\",\"2\",\"\",\"\",0,\"\",\"\",\"\",\"\",34\r\n"_qs);
  // The first link joins the category without its comma, the name and the specification: 文具鉛筆HB.
  // The loop starts at 1 because this link takes the first of the fifteen places.
  QString 新商品 = u"\"\",\"文具\",\"鉛筆\",\"HB\",3.5,\"5.5\",\"\",\"\",\"1\",\"3\",\"12\",0,\"\",\"\",\"\",\"文具鉛筆HB\""_qs;
  for (int k = 1; k < 15; ++k) 新商品 += u",\"\""_qs;
  EXPECT_EQ(讀檔(ds::出售設定檔), 商品 + 新商品 + u"\r\n"_qs);
  shoptest::click(w.直接出售);
  env.advance(200);
  EXPECT_EQ(env.boxes.size(), 2u) << "stored once";
  EXPECT_EQ(w.定價.text(), QString());
  EXPECT_EQ(ds::出售商品筆數, 4);
  EXPECT_EQ(ds::庫存商品筆數, 4);
}

TEST_F(庫存變更測試, DirectSaleFailingOnTheGoodsFileWritesNeither) {
  寫檔(ds::庫存商品檔, 三批);
  寫檔(ds::出售設定檔, 商品);
  庫存管理& w = 新增();
  填好(w);
  w.定價.Text = u"5"_qs;
  // The goods file refuses while the stock file could be written. The lot must not be stored
  // alone, so the stock file is expected unchanged as well.
  唯讀(ds::出售設定檔, true);
  shoptest::click(w.直接出售);
  唯讀(ds::出售設定檔, false);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
  EXPECT_EQ(讀檔(ds::出售設定檔), 商品);
  EXPECT_EQ(w.商品名稱.text(), u"鉛筆"_qs);
}

// Another program writes one of the two files at the very moment the
// direct sale writes: the sale is worked out again over the file as it is
// then, stored once, and the other program's record stays.
TEST_F(庫存變更測試, DirectSaleOverAFileAnotherProgramWritesAtItsMomentStoresOnce) {
  const QString 他批 = 批行(u"479"_qs, u"文具"_qs, u"橡皮"_qs, QString(), u"1"_qs);
  const QString 他貨 = 變更::商品行(u"他人"_qs, QString(), {u"飲料綠茶中"_qs});
  // Each pass lets the other program write to one of the two files, with a record of the kind that
  // file holds.
  for (const auto& [檔, 他筆] : {std::pair{ds::庫存商品檔, 他批}, std::pair{ds::出售設定檔, 他貨}}) {
    SCOPED_TRACE(檔.toStdString());
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    寫檔(ds::庫存商品檔, 三批);
    寫檔(ds::出售設定檔, 商品);
    env.boxes.clear();
    庫存管理& w = 新增();
    填好(w);
    w.定價.Text = u"5"_qs;
    const QString full = platform::path(檔);
    int 寫入次數 = 0;
    // Called with the path of each file about to be written. The count rises for the file under
    // test only, and the other program's record is added at its first write, after the sale was
    // worked out and before it is stored. Returning 0 lets the write go on.
    setWriteFaultHook([&](const QString& p) {
      if (p == full && 寫入次數++ == 0) {
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(platform::cp950::encode(他筆));
      }
      return 0;
    });
    shoptest::click(w.直接出售);
    // The hook refers to variables of this pass, so it has to be removed before they go out of
    // scope.
    setWriteFaultHook(nullptr);
    EXPECT_GE(寫入次數, 1) << "the other program wrote at the moment of the write";
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, u"完成 庫存 與 出售 資料紀錄"_qs);
    const QString 庫存 = 讀檔(ds::庫存商品檔), 貨 = 讀檔(ds::出售設定檔);
    EXPECT_EQ(庫存.count(u"\"鉛筆\""_qs), 1) << "stored once";
    EXPECT_EQ(貨.count(u"\"鉛筆\""_qs), 1) << "stored once";
    // The file has to begin with its earlier content followed by the other program's record. A
    // sale stored from the older reading would have lost that record.
    EXPECT_TRUE((檔 == ds::庫存商品檔 ? 庫存 : 貨).startsWith((檔 == ds::庫存商品檔 ? 三批 : 商品) + 他筆))
        << "the other program's record kept before the new one";
  }
}

TEST_F(庫存變更測試, DirectSaleRefusedWhenIncomplete) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  填好(w);
  w.定價.Text = u"5"_qs;
  w.庫存數量.Text = QString();
  // The panel hides with the save button; the handler still checks.
  w.直接出售.Visible = true;
  w.直接出售_Click();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"新增庫存資料尚未輸入完整 無法新增 直接出售資料"_qs);
  EXPECT_EQ(env.boxes[0].title, u"資料不足提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
}
TEST_F(庫存變更測試, RemindersShowTotalsRowsAndQuickRestock) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  env.advance(200);  // the reminders follow the load
  EXPECT_EQ(w.總數量.caption(), u"庫存總數量 : 15"_qs);
  EXPECT_EQ(w.總進貨.caption(), u"全部進價金額 : 150"_qs);
  EXPECT_EQ(w.總數量2.caption(), w.總數量.caption());
  // The rows are ranked from the smallest stock: 綠茶 with 2, 紅茶 with 5, 洋芋片 with 8. Three lots give
  // three restock buttons, numbers 0 to 2.
  EXPECT_EQ(w.排名庫存(0).caption(), u"綠茶"_qs);
  EXPECT_EQ(w.排名數量(0).caption(), u"2"_qs);
  EXPECT_TRUE(w.補貨按鈕(2).visible());
  EXPECT_FALSE(w.補貨按鈕(3).visible());
  // The second table starts with 洋芋片, the one lot that has a production date and a shelf life.
  EXPECT_EQ(w.排名名稱(0).caption(), u"洋芋片"_qs);
  shoptest::mouseMove(w.補貨按鈕(1));
  EXPECT_TRUE(w.排名庫存(1).font().bold);
  EXPECT_EQ(w.操縱說明1.caption(), u"滑鼠點擊 進行快速 補貨記錄 (建議從第一項開始補貨，若不再出售建議刪除)"_qs);
  // The button's row is a rank, not a slot: row 1 stands for slot 0, and it is the slot that goes
  // into the restock window's tag.
  shoptest::click(w.補貨按鈕(1));  // 紅茶, slot 0
  ASSERT_TRUE(w.補貨窗.visible());
  EXPECT_EQ(w.補貨窗.tag(), u"0"_qs);
  EXPECT_FALSE(w.排名庫存(1).font().bold);
  w.捕貨方式(0).Value = true;
  w.補貨數量.Text = u"3"_qs;
  shoptest::click(w.確定補數);
  env.advance(400);
  // 15 + 3 = 18, worked out again by the reload that follows the restock.
  EXPECT_EQ(w.總數量.caption(), u"庫存總數量 : 18"_qs);

  // No lot left: empty tables, zero totals, no button.
  寫檔(ds::庫存商品檔, QString());
  // Switching this timer on makes the window read the stock file again, as it does after its own
  // changes.
  w.讀取檔案.Enabled = true;
  env.advance(400);
  EXPECT_EQ(w.總數量.caption(), u"庫存總數量 : 0"_qs);
  EXPECT_EQ(w.排名庫存(0).caption(), QString());
  for (int k = 0; k < 16; ++k) EXPECT_FALSE(w.補貨按鈕(k).visible()) << k;
}

TEST_F(庫存變更測試, SortRedrawsAndExportPutsTheListOnTheClipboard) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  w.排列方式(3).Value = true;  // quantity: the greatest at the bottom
  // The table is in descending order, 8, 5, 2, and the list shows its last row first, which puts
  // the greatest quantity at the bottom. The amounts are summed anew in the sorted order: 80, then
  // 130, then 150.
  EXPECT_EQ(w.顯示表.列[0][欄商品名稱], u"洋芋片"_qs);
  EXPECT_EQ(w.查詢清單.List(1), u"150"_qs) << "running amounts rebuilt";
  EXPECT_EQ(w.查詢清單.List(3), u"80"_qs);
  EXPECT_EQ(w.花費共計.caption(), u"累積金額 : 150"_qs);
  shoptest::click(w.轉至Excel);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"載入完成 提示"_qs);
  EXPECT_EQ(Clipboard.GetText(), u"累積金額\r\n150\r\n130\r\n80\r\n"_qs);
  w.讀取檔案.Enabled = true;
  env.advance(200);
  EXPECT_FALSE(w.排列方式(3).value()) << "a reload drops the sort";

  // An empty list: the message, the clipboard left alone.
  寫檔(ds::庫存商品檔, QString());
  w.讀取檔案.Enabled = true;
  env.advance(200);
  // A marker on the clipboard, so that an export that wrote an empty text would be noticed.
  Clipboard.SetText(u"留"_qs);
  shoptest::click(w.轉至Excel);
  EXPECT_EQ(env.boxes.back().text, u"清單中查無顯示資料無法將記憶載入 Excel 中"_qs);
  EXPECT_EQ(Clipboard.GetText(), u"留"_qs);
}

// The list shows the rows it was drawn from; a sort still moves the
// table's own rows into their places (no second table of every row), and
// the list is drawn again from them.
TEST_F(庫存變更測試, SortMovesTheTableRowsInPlaceWhileTheListShowsThem) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  ASSERT_EQ(w.查詢清單.listCount(), 4);
  for (const int 排法 : {3, 2, 1, 4, 0}) {
    // The address of the row storage. If the sort worked on a copy, the rows would lie at another
    // address afterwards, so an equal pointer means they were moved in place.
    const auto* 前 = w.顯示表.列.全部().data();
    w.排列方式(排法).Value = true;
    EXPECT_EQ(w.顯示表.列.全部().data(), 前) << 排法;
    EXPECT_EQ(w.查詢清單.listCount(), 4) << 排法;
    EXPECT_TRUE(w.查詢清單.List(1).endsWith(w.顯示表.列[2][欄累積金額])) << 排法 << ": the last row first";
  }
}

TEST_F(庫存變更測試, DetailedQueriesListResetAndGoBack) {
  寫檔(ds::庫存商品檔, 四批);
  寫檔(ds::通訊簿檔, QString());
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  shoptest::click(w.詳細查詢);
  ASSERT_TRUE(w.查詢視窗.visible());
  EXPECT_EQ(w.庫存清單窗.left(), 2880);
  EXPECT_EQ(w.查詢種類.listCount(), 2) << "each category once";
  EXPECT_EQ(w.查詢種類.List(1), u"零食"_qs);
  EXPECT_EQ(w.查詢廠商.List(0), u"查無廠商資料"_qs);
  EXPECT_EQ(w.查詢期(10).text(), QString::number(today().year) + u"年"_qs);
  EXPECT_FALSE(w.返回二.visible());

  // 飲料 covers slots 0, 2 and 3, with 5 + 2 + 9 = 16 pieces. The name query then narrows this
  // result, not the whole stock: 紅茶 has 5 + 9 = 14 pieces, an amount of 140.
  w.查詢種類.ListIndex = 0;  // 飲料
  EXPECT_EQ(w.顯示筆數, 3);
  EXPECT_EQ(w.查詢名稱.listCount(), 3) << "one name per lot";
  EXPECT_TRUE(w.返回二.visible());
  EXPECT_EQ(w.數量共計.tag(), u"16"_qs);
  w.查詢名稱.ListIndex = 0;  // 紅茶
  EXPECT_EQ(w.顯示筆數, 2);
  EXPECT_EQ(w.花費共計.caption(), u"累積金額 : 140"_qs);

  // The incremental search selects the first row starting with the text.
  shoptest::typeText(w.查詢資料(1), u"紅"_qs);
  // The first matching table row is row 0, and the list shows it on its bottom line, whose number
  // equals the count of rows shown.
  EXPECT_EQ(w.查詢清單.listIndex(), w.顯示筆數);
  EXPECT_EQ(w.選定批, 0);

  shoptest::typeText(w.上下金額(0), u"x1"_qs);
  EXPECT_EQ(w.上下金額(0).text(), u"1"_qs) << "digits only, over the selected 0";
  // The lots all cost 10, so a lower bound of 11 leaves none.
  w.上下金額(0).Text = u"11"_qs;
  EXPECT_EQ(w.顯示筆數, 0);
  shoptest::click(w.上下金額(1));
  EXPECT_TRUE(w.數字框.visible()) << "the pad opens on the upper bound";
  EXPECT_EQ(w.鍵盤目標, 5);
  // Going back drops the queries and puts their fields back to the starting texts, after which the
  // four lots are shown again.
  shoptest::click(w.返回二);
  EXPECT_EQ(w.顯示筆數, 4);
  EXPECT_EQ(w.上下金額(0).text(), u"0"_qs);
  EXPECT_EQ(w.查詢種類.text(), u"請選擇要查詢的 種類"_qs);
  EXPECT_FALSE(w.返回二.visible());

  // A date of the combos that is no calendar date runs nothing.
  w.查詢期(11).Text = u"2月"_qs;
  w.查詢期(12).Text = u"31日"_qs;
  w.查詢期.onClick(12);
  EXPECT_EQ(w.顯示筆數, 4);
  w.查詢期(10).Text = u"2024年"_qs;
  w.查詢期(11).Text = u"1月"_qs;
  // The four lots were bought on 2024年1月2日. The bound includes its own day, so the 2nd keeps them
  // all and the 3rd leaves none.
  w.查詢期(12).Text = u"2日"_qs;
  w.查詢期.onClick(12);
  EXPECT_EQ(w.顯示筆數, 4) << "bought on or after 2024年1月2日";
  w.查詢期(10).Text = u"2024年"_qs;
  w.查詢期(12).Text = u"3日"_qs;
  w.查詢期.onClick(12);
  EXPECT_EQ(w.顯示筆數, 0);
}

// The query panel's picture buttons and a close picture: lit under the
// pointer, sunken while pressed, the action on release; grey does nothing.
TEST_F(庫存變更測試, QueryPictureButtonsShowTheirLooksAndActOnAClick) {
  using ui_common::外觀;
  // One button under test: how to reach its picture, its present look and its set of looks, how to
  // grey it, what has to be prepared, and how to tell that its action ran. Everything takes the
  // window as an argument, because each case opens a new one and a stored reference would outlive
  // it.
  struct 鈕例 {
    const char* 名;
    std::function<Image&(庫存管理&)> 圖;
    std::function<外觀(庫存管理&)> 目前;
    std::function<const ui_common::按鈕外觀&(庫存管理&)> 外觀表;
    std::function<void(庫存管理&, bool)> 灰化;
    std::function<void(庫存管理&)> 準備;
    std::function<bool(庫存管理&)> 已執行;
    bool 按下即執行 = false;  // the close pictures close their panel on the press
  };
  // Makes the three accessors of a button from a pointer to its member, for the buttons that are
  // objects of their own. The close picture belongs to an indexed group and spells its accessors
  // out.
  auto 單鈕 = [](ui_common::圖片按鈕 庫存管理::*b) {
    return std::make_tuple(
        std::function<外觀(庫存管理&)>([b](庫存管理& w) { return (w.*b).目前外觀(); }),
        std::function<const ui_common::按鈕外觀&(庫存管理&)>(
            [b](庫存管理& w) -> const ui_common::按鈕外觀& { return (w.*b).外觀表; }),
        std::function<void(庫存管理&, bool)>([b](庫存管理& w, bool g) { (w.*b).灰化(g); }));
  };
  auto [快目前, 快表, 快灰] = 單鈕(&庫存管理::快速鈕);
  auto [詳目前, 詳表, 詳灰] = 單鈕(&庫存管理::詳細鈕);
  auto [返目前, 返表, 返灰] = 單鈕(&庫存管理::返回鈕);
  const std::vector<鈕例> 例 = {
      {"快速查詢", [](庫存管理& w) -> Image& { return w.快速查詢; }, 快目前, 快表, 快灰,
       [](庫存管理& w) { shoptest::click(w.詳細查詢); },
       [](庫存管理& w) { return !w.查詢視窗.visible() && w.快速查詢.tag() == u"1"; }},
      {"詳細查詢", [](庫存管理& w) -> Image& { return w.詳細查詢; }, 詳目前, 詳表, 詳灰, [](庫存管理&) {},
       [](庫存管理& w) { return w.查詢視窗.visible() && w.詳細查詢.tag() == u"1"; }},
      {"返回", [](庫存管理& w) -> Image& { return w.返回; }, 返目前, 返表, 返灰,
       [](庫存管理& w) {
         // The back button works only when there is something to go back from, so a query is run
         // first.
         shoptest::click(w.詳細查詢);
         w.查詢種類.ListIndex = 0;  // 飲料: three of the four lots
       },
       [](庫存管理& w) { return w.顯示筆數 == 4 && !w.返回二.visible() && !w.返回.enabled(); }},
      {"關閉視窗(1)", [](庫存管理& w) -> Image& { return w.關閉視窗(1); },
       [](庫存管理& w) { return w.關閉組.目前外觀(1); },
       [](庫存管理& w) -> const ui_common::按鈕外觀& { return w.關閉組.外觀表; },
       [](庫存管理& w, bool g) {
         // A group member has no call that greys it in one step: the look and the enabled state
         // are set separately, and both are needed.
         w.關閉組.設外觀(1, g ? 外觀::灰 : 外觀::凸);
         w.關閉視窗(1).Enabled = !g;
       },
       [](庫存管理& w) {
         w.功能選項(1).Value = true;
         ASSERT_TRUE(w.增加.visible());
       },
       [](庫存管理& w) { return !w.增加.visible(); }, true},
  };
  寫檔(ds::庫存商品檔, 四批);
  寫檔(ds::通訊簿檔, QString());
  for (const 鈕例& c : 例) {
    SCOPED_TRACE(c.名);
    庫存管理& w = 開啟();
    w.功能選項(0).Value = true;
    c.準備(w);
    Image& 圖 = c.圖(w);
    const ui_common::按鈕外觀& 表 = c.外觀表(w);
    EXPECT_FALSE(表.亮.isNull());
    EXPECT_FALSE(表.凹.isNull());

    // Grey: the grey picture where there is one, and a click does nothing.
    c.灰化(w, true);
    EXPECT_EQ(c.目前(w), 外觀::灰);
    if (!表.灰.isNull()) {
      EXPECT_TRUE(圖.picture() == 表.灰);
    }
    shoptest::click(圖);
    // The grey click must leave no trace, since the same condition is used below to tell that the
    // real click worked.
    EXPECT_FALSE(c.已執行(w));
    c.灰化(w, false);

    shoptest::mouseMove(圖, 45, 45);  // off the point the grey click left the pointer at
    EXPECT_EQ(c.目前(w), 外觀::亮);
    EXPECT_TRUE(圖.picture() == 表.亮);
    shoptest::mouseDown(圖);
    EXPECT_EQ(c.目前(w), 外觀::凹);
    EXPECT_TRUE(圖.picture() == 表.凹);
    EXPECT_EQ(c.已執行(w), c.按下即執行) << "the query buttons act on the release";
    shoptest::mouseUp(圖);
    EXPECT_TRUE(c.已執行(w));
    // The next case needs a window without the panels and queries this one left open.
    runHandler([&w] { Unload(w); });
    shoptest::settle();
  }
  // The back button waits, grey, for a query or a sort.
  庫存管理& w = 開啟();
  EXPECT_EQ(w.返回鈕.目前外觀(), 外觀::灰);
  EXPECT_FALSE(w.返回.enabled());
}

TEST_F(庫存變更測試, QuickListsChooseALotAndComeBackAfterARestock) {
  寫檔(ds::庫存商品檔, 四批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  ASSERT_EQ(w.快選種類.listCount(), 2);
  EXPECT_EQ(w.快選名稱.listCount(), 0);
  w.快選種類.ListIndex = 0;  // 零食 or 飲料, in the list's own order
  const QString 類 = w.快選種類.List(0);
  const int 批數 = 類 == u"飲料"_qs ? 3 : 1;
  ASSERT_EQ(w.快選名稱.listCount(), 批數 + 1);
  w.快選名稱.ListIndex = 0;
  EXPECT_EQ(w.操縱說明1.caption(), u"說明狀況無法修改"_qs);
  EXPECT_FALSE(w.刪除.enabled());
  w.快選名稱.ListIndex = 1;
  EXPECT_TRUE(w.刪除.enabled());
  const int 槽 = w.選定批;
  EXPECT_EQ(std::as_const(ds::庫存商品表)[槽].物品類別, 類);
  // The quick list opens the restock window in the same way as the main list, for the lot chosen
  // in it.
  w.快選名稱.onMouseUp(vbLeftButton, 0, 200, 200);
  ASSERT_TRUE(w.補貨窗.visible());
  w.捕貨方式(0).Value = true;
  w.補貨數量.Text = u"1"_qs;
  shoptest::click(w.確定補數);
  env.advance(400);
  // The restock reads the file again and fills the lists anew. The category is then chosen again,
  // and its names are listed as before.
  ASSERT_GE(w.快選種類.listIndex(), 0) << "the category is chosen again after the reload";
  EXPECT_EQ(w.快選種類.List(w.快選種類.listIndex()), 類);
  EXPECT_EQ(w.快選名稱.listCount(), 批數 + 1);
}

TEST_F(庫存變更測試, YearlyChartListsYearsAndShowsTheChosenYear) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  ASSERT_TRUE(w.庫存分析.enabled());
  shoptest::click(w.庫存分析);
  ASSERT_TRUE(w.年庫存窗.visible());
  EXPECT_EQ(w.分析年.List(0), u"2007年"_qs);
  EXPECT_EQ(w.分析年.text(), QString::number(today().year) + u"年"_qs);
  // Writing the text alone is followed by the click handler, which draws the chart for the year
  // shown.
  w.分析年.Text = u"2024年"_qs;
  w.分析年.onClick();
  // The three lots were bought in January: 15 pieces for 150. Index 0 holds the year's total,
  // which is the same here.
  EXPECT_EQ(w.月數量(1).caption(), u"15"_qs);
  EXPECT_EQ(w.月收入(1).caption(), u"150"_qs);
  EXPECT_EQ(w.月收入(0).caption(), u"150"_qs);
  // Bars grow upwards from 2235. January is the greatest month and gets the full height of 1875,
  // so its top is at 360. February has nothing, so its top stays on the base line and the middle
  // part has no height.
  EXPECT_EQ(w.收入劑量(1).top(), 2235 - 1875);
  EXPECT_EQ(w.收入劑量(2).top(), 2235);
  EXPECT_EQ(w.中間(2).height(), 0);
}

TEST_F(庫存變更測試, YearlyChartIsShownOverItsScaleAndOpensAgainAsItWas) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  shoptest::click(w.庫存分析);
  ASSERT_TRUE(w.年庫存窗.visible());
  const QObjectList& 子 = w.Picture1.widget()->children();
  for (int k = 1; k <= 12; ++k) {
    for (Control* c : std::initializer_list<Control*>{&w.字(k), &w.中間(k), &w.收入劑量(k), &w.底座(k), &w.月收入(k), &w.月數量(k)}) {
      ASSERT_NE(c->widget(), nullptr);
      EXPECT_TRUE(c->widget()->isVisible()) << k;
      // Qt paints sibling widgets in the order of this list, so a part that comes after the colour
      // scale is drawn over it and not hidden behind it.
      EXPECT_LT(子.indexOf(w.色階圖.widget()), 子.indexOf(c->widget())) << "drawn over the colour scale, month " << k;
    }
  }
  EXPECT_TRUE(w.月收入(0).widget()->isVisible());
  EXPECT_EQ(w.年標題(2).caption(), u"共計"_qs);
  const QString 一月 = w.月收入(1).caption();
  shoptest::click(w.關閉視窗(5));
  shoptest::click(w.庫存分析);
  ASSERT_TRUE(w.年庫存窗.visible());
  EXPECT_EQ(w.月收入(1).caption(), 一月);
  // Opening the chart again uses the twelve existing months and does not create them a second
  // time.
  EXPECT_EQ(w.字.indices().size(), 12u);
}

TEST_F(庫存變更測試, Entry14AppliesOnlyWhereItFitsAndAReleaseSavesIt) {
  寫檔(ds::庫存商品檔, 三批);
  // A text for entry 14 and whether the bars must then stand at the positions the checks compare,
  // 4200 and 5000. One row holds those two numbers and fits the window; the other rows must leave
  // the bars elsewhere.
  struct 例 {
    const char* 項;
    bool 套用A;
  };
  const 例 表[] = {{"", false}, {"3720 8160 3600 11760", false}, {"3720  8160 3600 11760", false},
                   {"4000 8160 4000 11760", false}, {"4200 8160 5000 11760", true}, {"99999 8160 99999 11760", false}};
  for (const 例& c : 表) {
    SCOPED_TRACE(c.項);
    ds::設定值[14] = QString::fromUtf8(c.項);
    庫存管理& w = 開啟();
    w.功能選項(0).Value = true;
    EXPECT_EQ(w.寬調整A.left() == 5000, c.套用A);
    EXPECT_EQ(w.高調整A.top() == 4200, c.套用A);
    // Whatever the entry says, the list keeps a height and the second bar stays inside the panel.
    EXPECT_GT(w.庫存清單窗.height(), 0);
    EXPECT_LE(w.寬調整B.left() + w.寬調整B.width(), w.選項框.width());
    unloadAll();
  }
  ds::設定值[14] = QString();
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  const int 名寬 = w.名稱清單窗.width(), B左 = w.寬調整B.left();
  EXPECT_EQ(w.寬調整A.left(), 3600);
  // The pointer position is relative to the bar: pressed at 60 and moved to -940 makes -1000. The
  // second bar lies between the two lists, so the stock list and the name list both shrink by that
  // amount.
  w.寬調整B.onMouseDown(vbLeftButton, 0, 60, 100);
  w.寬調整B.onMouseMove(vbLeftButton, 0, -940, 100);
  EXPECT_EQ(w.寬調整B.left(), B左 - 1000);
  EXPECT_EQ(w.名稱清單窗.width(), 名寬 - 1000);
  EXPECT_EQ(w.庫存清單窗.width(), B左 - 1000);
  w.寬調整A.onMouseDown(vbLeftButton, 0, 60, 100);
  // From 60 to 560 makes 500, so the bar goes from 3600 to 4100. The name list starts 135 to the
  // right of it and keeps its width, which pushes the second bar along too.
  w.寬調整A.onMouseMove(vbLeftButton, 0, 560, 100);
  EXPECT_EQ(w.寬調整A.left(), 4100);
  EXPECT_EQ(w.名稱清單窗.left(), 4235);
  EXPECT_EQ(w.名稱清單窗.width(), 名寬 - 1000) << "the name list moves with the bar";
  EXPECT_EQ(w.寬調整B.left(), 4235 + 名寬 - 1000);
  w.寬調整A.onMouseMove(vbRightButton, 0, 3060, 100);
  EXPECT_EQ(w.寬調整A.left(), 4100) << "only the left button drags";
  w.高調整A.onMouseDown(vbLeftButton, 0, 0, 50);
  // The drag would take the bar far above the panel; it stops at 2400.
  w.高調整A.onMouseMove(vbLeftButton, 0, 0, -5000);
  EXPECT_EQ(w.高調整A.top(), 2400);
  w.高調整A.onMouseUp(vbLeftButton, 0, 0, 0);
  // Releasing the button stores the four positions in fixed order, with one space between them:
  // the tops of the two height bars, then the left edges of the two width bars. The same order is
  // read when the window opens.
  EXPECT_EQ(ds::設定值[14], u"2400 "_qs + QString::number(w.高調整B.top()) + u" 4100 "_qs + QString::number(4235 + 名寬 - 1000));
  EXPECT_TRUE(讀檔(ds::設定資料檔).contains(ds::設定值[14]));
}

}  // namespace
}  // namespace stock
