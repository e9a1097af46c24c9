// The print half in the monthly-settlement window: the unreceived list's
// click opens the row's customer and year, a click on a listed line opens
// the delete-or-return box on the captured line, the delete and the return
// through the window, and the print button opening the statement page with
// the remembered arrangement.
#include <gtest/gtest.h>

#include "data_store/goods_stock.h"
#include "data_store/print_store.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "ui_common/designer_toolbar_check.h"

namespace monthly_accounts {
namespace {

using namespace platform;
namespace ds = data_store;

QString 客戶(const QString& 名) { return u"\""_qs + 名 + u"\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs; }

QString 出售(const QString& 品名, const QString& 客, const QString& 金額, const QString& 量, bool 改寫 = false) {
  return shoptest::出售行({u"B1"_qs, u"茶類"_qs, 品名, u"罐"_qs, u"10"_qs, 金額, 量, 改寫 ? QString() : u"t.bmp"_qs,
                          QString(), u"2024年3月5日"_qs, 客, u"未結帳"_qs, QString(), u"7"_qs,
                          改寫 ? u"50"_qs : u"43"_qs});
}

class 列印半部測試 : public shoptest::單窗測試基底<月結視窗, 400> {
 protected:
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  // The statement of 林 記 for 2024 with March's lines listed.
  月結視窗& 三月清單() {
    shoptest::寫入(ds::月結客戶檔, 客戶(u"林 記"_qs));
    shoptest::寫入(三月, 出售(u"綠茶"_qs, u"林 記"_qs, u"100"_qs, u"2"_qs) + 出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs) +
                           出售(u"烏龍"_qs, u"林 記"_qs, u"50"_qs, u"0.5"_qs));
    月結視窗& w = 開啟();
    shoptest::click(w.結帳設定);
    w.查詢選項(0).Text = u"林 記"_qs;
    w.查詢選項(1).Text = u"2024年"_qs;
    w.查詢選項_Click(0);
    w.讀取交易資料(3);
    return w;
  }
};

TEST_F(列印半部測試, 未結清單_開啟該列的客戶與年份) {
  shoptest::寫入(ds::月結客戶檔, 客戶(u"林 記"_qs));
  QString 存;
  for (int m = 1; m <= 12; ++m) 存 += QStringLiteral("\"2023年\",\"%1\",\"%2\",\"0\",\"\",42\r\n").arg(m).arg(m == 3 ? 0 : 1);
  shoptest::寫入(ds::客戶結算檔(u"林 記"_qs), 存);
  shoptest::寫入(ds::出售記錄檔名(2023, 3), 出售(u"綠茶"_qs, u"林 記"_qs, u"100"_qs, u"2"_qs));
  月結視窗& w = 開啟();
  w.年月結表.Text = u"2023年"_qs;
  w.年月結表_Click();
  ASSERT_EQ(w.未結客戶清單.listCount(), 2);
  w.查詢選項(1).Text = u"2024年"_qs;
  w.未結客戶清單.ListIndex = 1;
  EXPECT_EQ(w.結算客戶, u"林 記"_qs);
  EXPECT_EQ(w.結算年份, u"2023年"_qs);
  EXPECT_TRUE(w.結帳窗B.visible());
}

TEST_F(列印半部測試, 點選交易_刪除後月檔與對帳單) {
  月結視窗& w = 三月清單();
  ASSERT_EQ(w.取貨清單.listCount(), 3);
  // Line 1 is the latest transaction: 烏龍, record 2 of the file.
  w.取貨清單.ListIndex = 1;
  ASSERT_TRUE(w.刪除或退貨.visible());
  shoptest::mouseMove(w.確定退貨);
  EXPECT_EQ(w.按鈕說明.caption(), u"進行交易退貨\r\n\r\n退貨商品 : 烏龍\r\n退回庫存數量 : 0.5"_qs);
  // No: nothing changes, the box stays.
  env.answers({vbNo});
  w.確定刪除_Click();
  EXPECT_TRUE(w.刪除或退貨.visible());
  shoptest::檔案應為(三月, 出售(u"綠茶"_qs, u"林 記"_qs, u"100"_qs, u"2"_qs) + 出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs) +
                           出售(u"烏龍"_qs, u"林 記"_qs, u"50"_qs, u"0.5"_qs));
  env.answers({vbYes});
  w.確定刪除_Click();
  shoptest::檔案應為(三月, 出售(u"綠茶"_qs, u"林 記"_qs, u"100"_qs, u"2"_qs, true) +
                           出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, true));
  EXPECT_EQ(env.boxes.back().text, u"完成 : 交易資料刪除"_qs);
  EXPECT_FALSE(w.刪除或退貨.visible());
  EXPECT_EQ(w.月共計(3).caption(), u"100"_qs);
}

TEST_F(列印半部測試, 篩選改變_選擇清除_過時的行重讀) {
  月結視窗& w = 三月清單();
  w.取貨清單.ListIndex = 2;
  ASSERT_TRUE(w.刪除或退貨.visible());
  w.交易方式(1).Value = true;
  EXPECT_FALSE(w.刪除或退貨.visible());
  EXPECT_FALSE(w.選中行.has_value());
  // The file changed after it was listed: the click is refused and the
  // month is read again.
  shoptest::寫入(三月, 出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs) + 出售(u"綠茶"_qs, u"林 記"_qs, u"100"_qs, u"2"_qs));
  w.取貨清單.ListIndex = 1;
  EXPECT_FALSE(w.刪除或退貨.visible());
  EXPECT_EQ(w.交易筆數, 1);
  EXPECT_EQ(w.交易表[0].記錄序號, u"1"_qs);
}

TEST_F(列印半部測試, 列印鈕_開啟列印頁並讀取記憶的排列) {
  月結視窗& w = 三月清單();
  const QString 排列 =
      u"3,\"新細明體\",14,\"100\",\"A5\",1,\"255\",\"客戶標籤\",300,600,1200,900,0,0,0,\"110\",12\r\n"_qs;
  shoptest::寫入(ds::列印記錄檔, 排列);
  ds::讀取列印記錄();
  ds::列印記憶 = {u"0"_qs, u"3"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
  w.列印鈕_MouseUp(1);
  ASSERT_TRUE(w.列印範圍.visible());
  EXPECT_TRUE(w.列印功能窗.visible());
  EXPECT_TRUE(w.對帳單.紙張大小(1).value());
  EXPECT_TRUE(w.對帳單.列印方向(1).value());
  EXPECT_EQ(w.列印紙張.width(), 12000);
  EXPECT_EQ(w.列印紙張.height(), 8350);
  EXPECT_EQ(w.標籤文字(0).caption(), u"林 記"_qs);
  EXPECT_EQ(w.列印位置.left(), 900);
  EXPECT_EQ(w.列印位置.top(), 1200);
  EXPECT_EQ(w.對帳單.標籤數量, 1);
  // The statement's rows: the two lines of 林 記.
  EXPECT_EQ(w.對帳單.對帳末列, 2);
  // Another panel of the window hides the page with its bars.
  shoptest::click(w.客戶功能);
  EXPECT_FALSE(w.列印範圍.visible());
  EXPECT_FALSE(w.列印功能窗.visible());
  EXPECT_FALSE(w.捲軸上下.visible());
}

// On either screen the designer's toolbar keeps inside the page beside its
// scroll bar: its close picture, its words and buttons, the label panel and
// the panel's close picture are whole, and the window's buttons above the
// page stay usable.
TEST_F(列印半部測試, 設計工具列_兩種螢幕_關閉圖完整) {
  for (const QSize 螢幕 : {QSize(1024, 768), QSize(800, 600)}) {
    SCOPED_TRACE(螢幕.width());
    env.setScreen(螢幕.width(), 螢幕.height());
    月結視窗& w = 三月清單();
    w.列印鈕_MouseUp(1);
    w.對帳單.列印功能_MouseUp(2);  // the designer's toolbar over the paper
    ASSERT_TRUE(w.對帳單.紙張設定窗.visible());
    ASSERT_TRUE(w.捲軸上下.visible());
    EXPECT_TRUE(shoptest::wholeUnderPointer(w.對帳單.工具.關列印窗(1)));
    // Its words and buttons whole, with and without a label chosen; the
    // label panel keeps clear of ＋增加 and －刪除.
    EXPECT_EQ(shoptest::工具列看不全(w.對帳單.工具), QStringList());
    w.對帳單.標籤.增加標籤();
    ASSERT_TRUE(w.對帳單.標籤.文字選窗.visible());
    EXPECT_EQ(shoptest::工具列看不全(w.對帳單.工具), QStringList());
    EXPECT_TRUE(shoptest::wholeUnderPointer(w.對帳單.工具.關列印窗(0)));
    EXPECT_TRUE(shoptest::wholeUnderPointer(w.對帳單.標籤.文字選窗));
    EXPECT_TRUE(shoptest::wholeUnderPointer(w.離開視窗));
    platform::Unload(w);
    shoptest::settle();
  }
}

}  // namespace
}  // namespace monthly_accounts
