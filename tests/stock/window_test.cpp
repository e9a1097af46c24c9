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

#include <QFile>

namespace stock {
namespace {

using namespace platform;
namespace ds = data_store;

QString 批行(const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 量,
             const QString& 生產 = QString(), const QString& 保質 = QString()) {
  return u"\""_qs + 條碼 + u"\",\""_qs + 類別 + u"\",\""_qs + 名稱 + u"\",\""_qs + 規格 +
         u"\",\"2024年1月2日\",\"10\",\""_qs + 量 + u"\",\"3\",\""_qs + 生產 + u"\",\""_qs + 保質 +
         u"\",\"1\",\"甲商\",\"\",\"\",\"備\",42\r\n"_qs;
}

class 庫存視窗測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;
  void SetUp() override {
    ds::重設共用資料();
    makeFolder(u"\\出售資料"_qs);
    makeFolder(u"\\會員資料"_qs);
  }
  void TearDown() override {
    unloadAll();
    ds::重設共用資料();
  }
  void 寫檔(const QString& 檔, const QString& 內容) { ASSERT_TRUE(replaceFile(檔, cp950::encode(內容)).ok); }
  QString 讀檔(const QString& 檔) { return cp950::decode(readAll(檔)); }
  庫存管理& 開啟() {
    庫存管理& w = instance<庫存管理>();
    shoptest::show(w);
    env.advance(200);
    return w;
  }
  // The entry mode with an empty form.
  庫存管理& 新增() {
    庫存管理& w = 開啟();
    w.功能選項(1).Value = true;
    env.advance(100);
    return w;
  }
  const QString 三批 = 批行(u"471"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs) +
                       批行(u"472"_qs, u"零食"_qs, u"洋芋片"_qs, QString(), u"8"_qs, u"2024年3月1日"_qs, u"6個月"_qs) +
                       批行(u"471"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"2"_qs);
};

// ---- Opening ---------------------------------------------------------------------

struct 開啟例 {
  int 寬, 高;
  const char* 項13;
  int 視窗寬;
  bool 最大化, 放大鈕;
};

class 開啟尺寸 : public 庫存視窗測試, public ::testing::WithParamInterface<開啟例> {};

TEST_P(開啟尺寸, ScreenAndEntry13DecideSizeAndState) {
  const 開啟例 c = GetParam();
  env.setScreen(c.寬, c.高);
  ds::設定值[13] = QString::fromUtf8(c.項13);
  庫存管理& w = 開啟();
  EXPECT_EQ(w.Caption, u"Norvik Tavelo"_qs);
  EXPECT_EQ(w.windowState() == 2, c.最大化);
  if (!c.最大化) EXPECT_EQ(w.width(), c.視窗寬);
  EXPECT_EQ(w.放大視窗.visible(), c.放大鈕);
  if (!c.放大鈕) EXPECT_EQ(w.縮小視窗.top(), 0 + 360);
  EXPECT_EQ(ds::設定值[13], QString::fromUtf8(c.項13)) << "opening never rewrites entry 13";
  EXPECT_EQ(w.操縱說明1.caption(), u"請選擇 [增加庫存] 建立庫存資料"_qs);
  EXPECT_FALSE(w.功能選項(0).enabled());
  EXPECT_FALSE(w.盤點列印.enabled());
}

INSTANTIATE_TEST_SUITE_P(螢幕, 開啟尺寸,
                         ::testing::Values(開啟例{1024, 768, "", 15000, false, true},
                                           開啟例{800, 700, "", 12000, false, true},
                                           開啟例{800, 600, "", 0, true, false},
                                           開啟例{1280, 1024, "20000000000", 0, true, true},
                                           開啟例{1280, 1024, "1", 15000, false, true}));

TEST_F(庫存視窗測試, MaximiseButtonTogglesAndRewritesEntry13) {
  ds::設定值[13] = u"2012"_qs;
  庫存管理& w = 開啟();
  ASSERT_EQ(w.windowState(), 2);
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 0);
  EXPECT_EQ(ds::設定值[13], u"00120000000"_qs);
  // The settings file is one record: the 19 entries, two spares, "47".
  QString 記錄;
  for (int i = 0; i < 19; ++i) 記錄 += i == 13 ? u"\"00120000000\","_qs : u"\"\","_qs;
  EXPECT_EQ(讀檔(ds::設定資料檔), 記錄 + u"\"\",\"\",\"47\"\r\n"_qs);
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_EQ(ds::設定值[13], u"20120000000"_qs);
}

// The main window as the stock window sees it.
class 假主視窗 : public Form, public ui_common::主視窗介面 {
 public:
  ListBox 分類{this, "分類清單"};
  Timer 重載{this, "讀取檔案"};
  TextBox 兌點{this, "兌點金額"};
  Form& 視窗() override { return *this; }
  ListBox& 分類清單() override { return 分類; }
  Timer& 讀取檔案() override { return 重載; }
  TextBox& 兌點金額() override { return 兌點; }
  void 讀取點數折扣() override {}
};

TEST_F(庫存視窗測試, ExitAndASystemCloseShowTheSalesScreenTheLockDoesNot) {
  假主視窗 主;
  ui_common::setMainWindowProvider([&主]() -> ui_common::主視窗介面& { return 主; });
  for (int 方式 : {0, 1, 2}) {
    SCOPED_TRACE(方式);
    主.Visible = false;
    主.重載.Enabled = false;
    主.分類.AddItem(u"飲料"_qs);
    庫存管理& w = 開啟();
    if (方式 == 0) shoptest::click(w.離開視窗);
    if (方式 == 1) w.widget()->close();  // Alt+F4, the task bar
    if (方式 == 2) runHandler([&w] { Unload(w); });  // the lock
    shoptest::settle();
    EXPECT_FALSE(isLoaded<庫存管理>());
    EXPECT_EQ(主.visible(), 方式 != 2);
    EXPECT_EQ(主.重載.Enabled, 方式 != 2);
    EXPECT_EQ(主.分類.listCount() == 0, 方式 != 2);
    主.分類.Clear();
  }
  ui_common::setMainWindowProvider(nullptr);
}

// ---- List -----------------------------------------------------------------------

TEST_F(庫存視窗測試, ListWithEntry7AndColumnBoxes) {
  寫檔(ds::庫存商品檔, 三批);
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
  ds::設定值[7] = u"1111111111"_qs;
  庫存管理& w = 開啟();
  for (int k = 0; k < 12; ++k) EXPECT_EQ(w.顯示選項(k).value(), 0) << k;
  w.功能選項(0).Value = true;
  EXPECT_EQ(w.查詢清單.List(0), u"累積金額"_qs);
}

TEST_F(庫存視窗測試, SoldOutOfferYesDeletesAndReloadsNoKeeps) {
  const QString 檔 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"0"_qs) + 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs) +
                     批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs);
  寫檔(ds::庫存商品檔, 檔);
  env.answers({vbNo});
  開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"刪除提醒"_qs);
  EXPECT_EQ(env.boxes[0].text, u"查詢到已經出售完的 (A x ) 庫存商品\r\n此記錄檔案已無作用，程式會自動刪除此記錄資料，提高執行速度"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 檔);
  unloadAll();

  env.boxes.clear();
  env.answers({vbYes});
  庫存管理& w = 開啟();
  env.advance(300);
  EXPECT_EQ(env.boxes.size(), 1u) << "the reload asks nothing more";
  EXPECT_EQ(讀檔(ds::庫存商品檔), 批行(u"2"_qs, u"B"_qs, u"y"_qs, QString(), u"1"_qs) + 批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs));
  EXPECT_EQ(ds::庫存商品筆數, 2);
  EXPECT_FALSE(w.讀取檔案.Enabled);
}

TEST_F(庫存視窗測試, ASoldOutDeletionThatCannotBeWrittenIsReportedOnce) {
  const QString 檔 = 批行(u"1"_qs, u"A"_qs, u"x"_qs, QString(), u"0"_qs) + 批行(u"3"_qs, u"A"_qs, u"x"_qs, QString(), u"5"_qs);
  寫檔(ds::庫存商品檔, 檔);
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner);
  env.answers({vbYes});
  庫存管理& w = 開啟();
  env.advance(500);
  ASSERT_EQ(env.boxes.size(), 2u) << "the question, then the failure; no second question";
  EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 檔);
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_TRUE(w.庫存分析.enabled()) << "the load went on";
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Modes and entry ---------------------------------------------------------------

TEST_F(庫存視窗測試, EntryModeEmptiesTheFormOrCopiesTheChosenLot) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 開啟();
  w.功能選項(0).Value = true;
  w.查詢清單.ListIndex = 2;  // slot 1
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
  struct 步 {
    TextBox 庫存管理::*框;
    const char* 文字;
    const char* 提示;
    bool 儲存;
  };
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
  EXPECT_EQ(w.進貨價.text(), u"12.5"_qs);
  EXPECT_EQ(w.庫存數量.text(), u"7"_qs);
  EXPECT_TRUE(w.出售資料窗.visible()) << "a new product with a complete entry";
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
  EXPECT_EQ(w.庫存數量.text(), u"32"_qs);
  shoptest::typeText(w.進貨日期, u"2024"_qs);
  EXPECT_EQ(w.進貨日期.text(), QString());
  shoptest::typeText(w.進貨廠商, u"x"_qs);
  EXPECT_EQ(w.進貨廠商.text(), QString());
  shoptest::typeText(w.保期自訂, u"4\"5x"_qs);
  EXPECT_EQ(w.保期自訂.text(), u"45"_qs);
  EXPECT_EQ(w.保質期.text(), u"45天"_qs);

  struct 移 {
    TextBox 庫存管理::*從;
    int 鍵;
    TextBox 庫存管理::*到;
  };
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
  寫檔(ds::庫存商品檔, 批行(u"X1"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"5"_qs, u"2024年3月1日"_qs, u"7天"_qs) +
                           批行(u"X1"_qs, u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"5"_qs));
  庫存管理& w = 新增();
  shoptest::typeText(w.條碼編號, u"x1\r"_qs);
  EXPECT_EQ(w.商品名稱.text(), QString()) << "letter case counts";
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入庫存品 種類"_qs);
  w.條碼編號.Text = QString();
  shoptest::typeText(w.條碼編號, u"X1\r"_qs);
  EXPECT_EQ(w.商品名稱.text(), u"紅茶"_qs);
  EXPECT_EQ(w.進貨日期.text(), u"2024年5月15日"_qs);
  EXPECT_EQ(w.生產日期.text(), u"2024年3月1日"_qs);
  EXPECT_EQ(w.過期提醒.value(), 1);
  EXPECT_EQ(w.進貨廠商.text(), u"甲商"_qs);
  EXPECT_TRUE(w.商品儲存.visible());
  EXPECT_TRUE(w.條碼編號.hasFocus());
}

// Fills a complete entry for a new lot.
void 填好(庫存管理& w) {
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
  EXPECT_EQ(w.查詢清單.listCount(), 5);
}

TEST_F(庫存視窗測試, AFailedWriteKeepsTheFormAndShowsNoSuccess) {
  寫檔(ds::庫存商品檔, 三批);
  庫存管理& w = 新增();
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner);
  填好(w);
  shoptest::click(w.商品儲存);
  env.advance(200);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::庫存商品檔), 三批);
  EXPECT_EQ(w.商品名稱.text(), u"鉛筆"_qs);
  EXPECT_EQ(ds::庫存商品筆數, 3) << "the table was read again from the file";
  QFile::setPermissions(path(ds::庫存商品檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// ---- Pickers and pad ----------------------------------------------------------------

TEST_F(庫存視窗測試, DatePickerTodayLeadsOnToThePad) {
  庫存管理& w = 新增();
  shoptest::click(w.生產日期);
  EXPECT_TRUE(w.日期選項(1).visible());
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入 生產日期"_qs);
  EXPECT_EQ(w.年(1).text(), u"2024年"_qs);
  EXPECT_EQ(w.年(1).List(0), u"2024年"_qs);
  EXPECT_EQ(w.年(1).List(w.年(1).listCount() - 1), u"1990年"_qs);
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
  for (int k : {1, 2, 14, 3, 10}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.進貨價.text(), u"15"_qs);
  EXPECT_TRUE(w.數字框.visible()) << "reopened on the empty quantity";
  EXPECT_EQ(w.鍵盤目標, 2);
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
  w.保期選擇(4).Value = false;
  w.保期自訂.Text = u"9"_qs;
  shoptest::click(w.保質期);
  EXPECT_TRUE(w.保期選擇(4).value()) << "marked again";
  EXPECT_TRUE(w.保質期限框.visible()) << "marking it is no new choice";
  EXPECT_EQ(w.保期自訂.text(), u"9"_qs);
  shoptest::click(w.保期選擇(11));
  EXPECT_EQ(w.保質期.text(), u"無限"_qs);
  shoptest::click(w.保質期);
  shoptest::click(w.過期提醒);
  EXPECT_EQ(w.過期提醒.value(), 0) << "no reminder for a life without end";
  // The panel now covers the field: the field's click as Enter gives it.
  w.保質期.Text = u"45天"_qs;
  w.保質期_Click();
  EXPECT_EQ(w.保期自訂.text(), u"45"_qs);
  w.保質期.Text = QString();
  w.保質期_Click();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.保期選擇(i).value());
  EXPECT_EQ(w.保期自訂.text(), QString());
}

TEST_F(庫存視窗測試, HistoryListsNarrowAndChain) {
  寫檔(ds::庫存商品檔, 三批 + 批行(u"9"_qs, u"飲料"_qs, u"紅茶"_qs, u"小"_qs, u"1"_qs));
  庫存管理& w = 新增();
  shoptest::click(w.物品類別);
  ASSERT_TRUE(w.歷史清單框.visible());
  EXPECT_EQ(w.歷史清單.listCount(), 2);
  EXPECT_EQ(w.操縱說明1.caption(), u"若有相同的、種類請選擇、新增種類請輸入"_qs);
  w.歷史清單.Text = u"飲料"_qs;
  EXPECT_EQ(w.物品類別.text(), u"飲料"_qs);
  EXPECT_EQ(w.歷史清單.tag(), u"2"_qs);
  EXPECT_EQ(w.歷史清單.listCount(), 2) << "紅茶 and 綠茶";
  EXPECT_EQ(w.歷史清單框.left(), w.商品名稱.left());
  EXPECT_TRUE(w.商品名稱.hasFocus());
  w.歷史清單.Text = u"紅茶"_qs;
  EXPECT_EQ(w.歷史清單.tag(), u"3"_qs);
  EXPECT_EQ(w.歷史清單.listCount(), 2) << "大 and 小";
  w.歷史清單.Text = u"小"_qs;
  EXPECT_EQ(w.規格名稱.text(), u"小"_qs);
  EXPECT_FALSE(w.歷史清單框.visible());
}

TEST_F(庫存視窗測試, SupplierPickerListsTheKindAndAcceptsOnlyNames) {
  庫存管理& w = 新增();
  shoptest::click(w.進貨廠商);
  EXPECT_TRUE(w.廠商框.visible());
  EXPECT_EQ(w.廠商清單.listCount(), 0) << "no address book, no names";
  w.廠商框.Visible = false;
  const QString 行 = u"\"%1\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"%2\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"_qs;
  寫檔(u"\\會員資料\\通訊簿.bat"_qs, 行.arg(u"廠商"_qs, u"乙行"_qs) + 行.arg(u"客戶"_qs, u"丙行"_qs) + 行.arg(u"廠商"_qs, u"甲行"_qs));
  shoptest::click(w.進貨廠商);
  EXPECT_EQ(w.廠商清單.listCount(), 2);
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

}  // namespace
}  // namespace stock
