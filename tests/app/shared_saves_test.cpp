// The saves of the shared files from the windows (the goods window's
// modify, the stock window's restock, a sale option, a delivery-note
// arrangement, the settings window's table colour) over a file that changed
// under the window: one that could not be read at the last read and was
// mended, one another program changed elsewhere or in the very field the
// user changed, one removed while the program runs. The user's change is
// stored at the very next press over what the file holds now, or, where
// the file changed what the user changed, nothing is stored and the window
// shows the file. The transaction number merges as the later; a sale with
// the settings file removed stores and writes it again.
#include <gtest/gtest.h>

#include <functional>

#include "data_store/data_store.h"
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/settings.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/fixture.h"
#include "sales_screen/finished_sale.h"
#include "stock/stock_window.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "system_windows/settings_window.h"
#include "system_windows/fixture.h"
#include "ui_common/main_window_link.h"

namespace {

namespace ds = data_store;
using goods_catalogue::出售設定;
using goods_test::商品行;
using goods_test::庫存行;
using platform::vbLeftButton;

// What another program does to a file.
void 他程式寫(const QString& 檔, const QString& 內容) {
  // Replaced, as a program saves (its stamp differs even within one tick).
  ASSERT_TRUE(platform::replaceFile(檔, platform::cp950::encode(內容)).ok);
}

enum class 情況 { 讀不到後修好, 他程式改別筆, 他程式改同欄, 檔案刪除 };
const char* 名(情況 c) {
  switch (c) {
    case 情況::讀不到後修好: return "its last read failed, then it was mended";
    case 情況::他程式改別筆: return "another program changed another record";
    case 情況::他程式改同欄: return "another program changed the field the user changes";
    case 情況::檔案刪除: return "the file was removed";
  }
  return "";
}

class 共用檔存檔測試 : public shoptest::視窗測試基底 {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    ui_common::setMainWindowProvider([this]() -> ui_common::主視窗介面& { return 主; });
  }
  void TearDown() override {
    視窗測試基底::TearDown();
    ui_common::setMainWindowProvider(nullptr);
  }

 public:
  // (The cases' steps below drive the window through these.)
  using 視窗測試基底::env;
  template <class W>
  W& 開啟(int 等候 = 200) {
    W& w = platform::instance<W>();
    shoptest::show(w);
    env.advance(等候);
    return w;
  }
  bool 有訊息(const char* 片段) const {
    for (const shoptest::ShownBox& b : env.boxes)
      if (b.text.contains(QString::fromUtf8(片段))) return true;
    return false;
  }

 protected:
  sys_test::假主視窗 主;
};

// One save of a window, over the cases above.
struct 存檔例 {
  const char* 名稱;
  QString 檔;
  QString 原;       // the file as the program read it
  QString 別筆;     // another program changed another record
  QString 同欄;     // another program changed the field the user changes
  QString 原存後;   // 原 with the user's change
  QString 別筆存後; // 別筆 with the user's change
  // The program's read at the start, and the window as the user opens it.
  std::function<void(共用檔存檔測試&)> 讀入;
  // A later read of the file (a reload), which fails while it cannot be read.
  std::function<void()> 重讀;
  // The user's edit and press; what the user is told on success.
  std::function<void(共用檔存檔測試&)> 操作;
  const char* 完成訊息;
  // After a conflict: the window and the table show the file's value.
  std::function<void(共用檔存檔測試&)> 顯示檔案值;
};

// Goods: A2's price 40 -> 45 in the goods window's modify tab.
const QString 貨1 = 商品行("A1", "飲料", "綠茶", "大", "25", "5"), 貨1改 = 商品行("A1", "飲料", "綠茶", "大", "199", "5"),
              貨2 = 商品行("A2", "零食", "餅乾", "小", "40", "9"), 貨2存 = 商品行("A2", "零食", "餅乾", "小", "45", "9"),
              貨2改 = 商品行("A2", "零食", "餅乾", "小", "77", "9"), 貨3 = 商品行("A3", "飲料", "紅茶", "中", "30", "9");
const QString 三種庫存 = 庫存行("飲料", "綠茶", "大") + 庫存行("零食", "餅乾", "小", "12.5") +
                         庫存行("飲料", "紅茶", "中", "30", "5", "S3");

// Stock: lot 0 restocked by 4 (5 -> 9) in the stock window.
const QString 批0 = 庫存行("飲料", "綠茶", "大", "10", "5"), 批0存 = 庫存行("飲料", "綠茶", "大", "10", "9"),
              批0改 = 庫存行("飲料", "綠茶", "大", "10", "7"), 批1 = 庫存行("零食", "餅乾", "小", "12.5", "8"),
              批1改 = 庫存行("零食", "餅乾", "小", "12.5", "20");

// Options: "售完設定" 0 -> 1 in the goods window's sale options.
const QString 選售完0 = "\"售完設定\",\"0\"\r\n", 選售完1 = "\"售完設定\",\"1\"\r\n", 選售完2 = "\"售完設定\",\"2\"\r\n",
              選勾選 = "\"出售勾選\",\"111111111111\"\r\n", 選勾選改 = "\"出售勾選\",\"000000000000\"\r\n";

// Arrangements: arrangement 9 saved from the delivery-note designer
// (arrangement 2 another one's).
const QString 排2 = "2,\"標楷體\",14,\"100\",\"A4\",0,\"255\",\"對帳單\",300,400,1000,500,0,0,0,\"100\",10\r\n",
              排2改 = "2,\"標楷體\",14,\"100\",\"A4\",0,\"255\",\"月結單\",300,400,1000,500,0,0,0,\"100\",10\r\n",
              排9 = "9,\"新細明體\",12,\"000\",\"A4\",0,\"0\",\"舊標籤\",120,120,900,600,0,0,0,\"100\",10\r\n",
              排9改 = "9,\"新細明體\",12,\"000\",\"A4\",0,\"0\",\"別人的\",120,120,900,600,0,0,0,\"100\",10\r\n",
              排9存 = "9,\"新細明體\",12,\"000\",\"點針\",5300,\"-2147483640\",\"大發商行\",120,120,900,600,0,30,0,"
                      "\"100\",10\r\n";

// Settings: entry 3 (the table colour) 1 -> 3 in the settings window.
std::array<QString, 19> 設定(std::initializer_list<std::pair<int, QString>> 值) {
  std::array<QString, 19> e;
  e[3] = "1";
  e[6] = "E5";
  e[7] = "11111111111";
  for (auto& [k, v] : 值) e[static_cast<size_t>(k)] = v;
  return e;
}

出售設定& 商品頁(共用檔存檔測試& t, 出售設定& w, int i) {
  shoptest::click(w.功能選項(i));
  t.env.advance(500);
  return w;
}

std::vector<存檔例> 存檔例表() {
  std::vector<存檔例> v;
  v.push_back({"the goods window's modify", ds::出售設定檔, 貨1 + 貨2 + 貨3, 貨1改 + 貨2 + 貨3, 貨1 + 貨2改 + 貨3,
               貨1 + 貨2存 + 貨3, 貨1改 + 貨2存 + 貨3,
               [](共用檔存檔測試& t) {
                 shoptest::寫入(ds::庫存商品檔, 三種庫存);
                 ASSERT_TRUE(ds::讀取出售設定());
                 ASSERT_TRUE(ds::讀取庫存資料());
                 出售設定& w = t.開啟<出售設定>();
                 商品頁(t, w, 0);
                 w.查詢清單.ListIndex = 2;  // A2 (newest first, after the heading)
                 商品頁(t, w, 2);
               },
               [] { ds::讀取出售設定(); },
               [](共用檔存檔測試&) {
                 出售設定& w = platform::instance<出售設定>();
                 ASSERT_EQ(w.商品名稱.text(), "餅乾");
                 w.定價.Text = "45";
                 shoptest::click(w.商品修改);
               },
               "完成資料修改",
               [](共用檔存檔測試& t) {
                 t.env.advance(500);
                 const int s = ds::找出售商品("A2", "零食", "餅乾", "小");
                 ASSERT_GE(s, 0);
                 EXPECT_EQ(std::as_const(ds::出售商品表)[s].定價, "77");
               }});
  v.push_back({"the stock window's restock", ds::庫存商品檔, 批0 + 批1, 批0 + 批1改, 批0改 + 批1, 批0存 + 批1,
               批0存 + 批1改,
               [](共用檔存檔測試& t) {
                 ASSERT_TRUE(ds::讀取庫存資料());
                 stock::庫存管理& w = t.開啟<stock::庫存管理>();
                 w.功能選項(0).Value = true;
                 t.env.advance(200);
                 w.查詢清單.ListIndex = w.顯示筆數;  // lot 0 (listed last)
                 ASSERT_EQ(w.選定批, 0);
               },
               [] { ds::讀取庫存資料(); },
               [](共用檔存檔測試& t) {
                 stock::庫存管理& w = platform::instance<stock::庫存管理>();
                 w.查詢清單.onMouseUp(vbLeftButton, 0, 300, 200);
                 ASSERT_TRUE(w.補貨窗.visible());
                 w.捕貨方式(0).Value = true;
                 w.補貨數量.Text = "4";
                 shoptest::click(w.確定補數);
                 t.env.advance(200);
               },
               "完成庫存數量 補充",
               [](共用檔存檔測試& t) {
                 t.env.advance(200);
                 EXPECT_EQ(std::as_const(ds::庫存商品表)[0].庫存數量, "7");
               }});
  v.push_back({"a sale option", ds::選項檔, 選售完0 + 選勾選, 選售完0 + 選勾選改, 選售完2 + 選勾選, 選售完1 + 選勾選,
               選售完1 + 選勾選改,
               [](共用檔存檔測試& t) {
                 ds::讀取選項設定();
                 ds::依選項設定旗標();
                 出售設定& w = t.開啟<出售設定>();
                 shoptest::click(w.出貨設定);
                 ASSERT_TRUE(w.售完資料選擇(0).value());
               },
               [] { ds::讀取選項設定(); },
               [](共用檔存檔測試&) { shoptest::click(platform::instance<出售設定>().售完資料選擇(1)); },
               "注意! 此選項會自動刪除",
               [](共用檔存檔測試&) {
                 出售設定& w = platform::instance<出售設定>();
                 EXPECT_TRUE(w.售完資料選擇(0).value()) << "the file's 2 is not 1";
                 EXPECT_FALSE(ds::售完設定旗標);
                 EXPECT_EQ(std::as_const(ds::選項表)[0].選項值, "2");
               }});
  v.push_back({"a delivery-note arrangement", ds::列印記錄檔, 排2 + 排9, 排2改 + 排9, 排2 + 排9改, 排2 + 排9存,
               排2改 + 排9存,
               [](共用檔存檔測試& t) {
                 ASSERT_TRUE(ds::讀取列印記錄());
                 ds::列印記憶 = {"0", "2", "0", "0", "0", "0"};
                 出售設定& w = t.開啟<出售設定>();
                 shoptest::click(w.出貨設定);
                 shoptest::click(w.設定出貨單);
               },
               [] { ds::讀取列印記錄(); },
               [](共用檔存檔測試&) {
                 auto& d = platform::instance<出售設定>().設計;
                 d.標籤.增加標籤();
                 d.標籤.文字輸入區.Text = "大發商行";
                 d.紙張大小(3).Value = true;  // dot-matrix, 5300 high
                 d.列印位置.Move(600, 900);
                 d.上下距離.Text = "30";
                 d.工具.列印功能區_MouseDown(4);
                 d.儲存選項(9).Value = true;
               },
               "完成 列印標籤記錄",
               [](共用檔存檔測試&) {
                 auto& d = platform::instance<出售設定>().設計;
                 EXPECT_EQ(d.標籤.標籤文字(0).caption(), "別人的") << "the designer shows the file's arrangement";
                 EXPECT_FALSE(d.標籤.標籤文字(1).visible());
                 EXPECT_EQ(ds::列印記憶[0], "0") << "nothing remembered";
               }});
  v.push_back({"the settings window's table colour", ds::設定資料檔, shoptest::設定行(設定({})),
               shoptest::設定行(設定({{7, "22222222222"}, {6, "E9"}})), shoptest::設定行(設定({{3, "2"}})),
               shoptest::設定行(設定({{3, "3"}})), shoptest::設定行(設定({{3, "3"}, {7, "22222222222"}, {6, "E9"}})),
               [](共用檔存檔測試& t) {
                 ASSERT_TRUE(ds::讀取設定資料());
                 system_windows::SETUP& w = t.開啟<system_windows::SETUP>(0);
                 ASSERT_TRUE(w.交易表格色彩(1).Value);
               },
               [] { ds::設定資料同步(); },
               [](共用檔存檔測試&) { shoptest::click(platform::instance<system_windows::SETUP>().交易表格色彩(3)); },
               nullptr,
               [](共用檔存檔測試&) {
                 system_windows::SETUP& w = platform::instance<system_windows::SETUP>();
                 EXPECT_TRUE(w.交易表格色彩(2).Value) << "the window shows the file's colour";
                 EXPECT_FALSE(w.交易表格色彩(3).Value);
                 EXPECT_EQ(ds::設定值[3], "2");
               }});
  return v;
}

TEST_F(共用檔存檔測試, 每個視窗的存檔放在檔案現在的內容上) {
  for (const 存檔例& c : 存檔例表()) {
    for (情況 k : {情況::讀不到後修好, 情況::他程式改別筆, 情況::他程式改同欄, 情況::檔案刪除}) {
      SCOPED_TRACE(std::string(c.名稱) + ": " + 名(k));
      platform::unloadAll();
      shoptest::settle();
      ds::重設共用資料();
      for (const QString& f : {ds::出售設定檔, ds::庫存商品檔, ds::選項檔, ds::列印記錄檔, ds::設定資料檔})
        platform::deleteFile(f);
      shoptest::寫入(c.檔, c.原);
      c.讀入(*this);
      if (HasFatalFailure()) return;
      env.boxes.clear();

      QString 應為 = c.原存後;
      switch (k) {
        case 情況::讀不到後修好: {
          // Another program writes it, and the next read of it fails (told);
          // the disk is mended before the user's press.
          他程式寫(c.檔, c.別筆);
          {
            shoptest::讀取故障 故障({c.檔}, {EIO, -1, -1, false});
            c.重讀();
            故障.停止();
          }
          EXPECT_TRUE(有訊息("無法讀取")) << "the failed read is told";
          env.boxes.clear();
          應為 = c.別筆存後;
          break;
        }
        case 情況::他程式改別筆:
          他程式寫(c.檔, c.別筆);
          應為 = c.別筆存後;
          break;
        case 情況::他程式改同欄:
          他程式寫(c.檔, c.同欄);
          應為 = c.同欄;
          break;
        case 情況::檔案刪除:
          ASSERT_TRUE(platform::deleteFile(c.檔));
          break;
      }
      c.操作(*this);
      shoptest::檔案應為(c.檔, 應為);
      if (k == 情況::他程式改同欄) {
        ASSERT_EQ(env.boxes.size(), 1u);
        EXPECT_TRUE(env.boxes[0].text.contains("其他程式變更")) << env.boxes[0].text.toStdString();
        c.顯示檔案值(*this);
      } else {
        // Stored at this very press: at most the completion message.
        for (const shoptest::ShownBox& b : env.boxes)
          EXPECT_TRUE(c.完成訊息 && b.text.contains(QString::fromUtf8(c.完成訊息))) << b.text.toStdString();
      }
    }
  }
}

// The transaction number is the later one of the file's and the one held
// here (a sale that could not be stored keeps its number, so that no number
// is handed out twice), whichever of them a save finds.
TEST_F(共用檔存檔測試, 交易序號取較後者) {
  struct 例 {
    const char* 這裡;
    const char* 檔案;
    const char* 結果;
  };
  const 例 表[] = {{"E12", "E9", "E12"}, {"E5", "E9", "E9"}, {"D77", "E2", "E2"}, {"E2", "D77", "E2"}, {"", "E1", "E1"}};
  for (const 例& c : 表) {
    SCOPED_TRACE(std::string(c.這裡) + " / " + c.檔案);
    platform::unloadAll();
    shoptest::settle();
    ds::重設共用資料();
    shoptest::寫入(ds::設定資料檔, shoptest::設定行(設定({{6, "E3"}})));
    ASSERT_TRUE(ds::讀取設定資料());
    system_windows::SETUP& w = 開啟<system_windows::SETUP>(0);
    ds::設定值[6] = QString::fromUtf8(c.這裡);
    他程式寫(ds::設定資料檔, shoptest::設定行(設定({{6, QString::fromUtf8(c.檔案)}, {7, "2"}})));
    shoptest::click(w.交易表格色彩(3));
    shoptest::檔案應為(ds::設定資料檔, shoptest::設定行(設定({{3, "3"}, {6, QString::fromUtf8(c.結果)}, {7, "2"}})));
    EXPECT_EQ(ds::設定值[6], QString::fromUtf8(c.結果));
  }
  // Across the year's end: in January, January's numbers are the later.
  env.setToday(2025, 1, 3);
  EXPECT_TRUE(ds::交易序號在前("L900", "A1"));
  EXPECT_FALSE(ds::交易序號在前("A1", "L900"));
  EXPECT_TRUE(ds::交易序號在前("A9", "A10"));
}

// The settings file removed while the program runs is no damage: the next
// sale stores, with the next number, and writes the settings file from the
// entries the program holds.
TEST_F(共用檔存檔測試, 設定檔被刪除後下一筆交易照常儲存並寫回設定檔) {
  shoptest::寫入(ds::出售設定檔, 商品行("A1", "飲料", "綠茶", "大", "25", "5"));
  shoptest::寫入(ds::庫存商品檔, 庫存行("飲料", "綠茶", "大", "10", "5"));
  shoptest::寫入(ds::設定資料檔, shoptest::設定行(設定({{6, "E3"}})));
  ASSERT_TRUE(ds::讀取設定資料());
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(ds::讀取庫存資料());
  ASSERT_TRUE(platform::deleteFile(ds::設定資料檔));

  const sales_screen::已存交易 t = goods_test::賣一件(0, 25);
  EXPECT_EQ(t.結果, sales_screen::儲存結果::完成);
  EXPECT_EQ(t.交易序號, "E4");
  EXPECT_EQ(env.endCalls, 0) << "no repair ends the program";
  shoptest::檔案應為(ds::設定資料檔, shoptest::設定行(設定({{6, "E4"}})));
  shoptest::檔案應為(ds::庫存商品檔, 庫存行("飲料", "綠茶", "大", "10", "4"));
  EXPECT_TRUE(platform::fileExists("\\出售資料\\2024年5月出售記錄.bat"));
}

}  // namespace
