// Every save of the member window over a member file or offers file that
// moved on since the window read it: the file could not be read and was
// mended, another program changed another record, another program changed
// what the user changes, the file was removed. The user's change is put on
// the file as it reads now and stored at the very press, every byte of the
// file's other content kept; or, for a conflict, nothing is stored, it is
// told, and the window shows the file as it is.
#include <gtest/gtest.h>

#include <functional>

#include "app/windows.h"
#include "data_store/goods_stock.h"
#include "data_store/members.h"
#include "data_store/sales_files.h"
#include "members/member_window.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/read_faults.h"
#include "support/records.h"
#include "support/window_fixture.h"
#include "support/write_faults.h"

namespace members {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::寫入;
using shoptest::檔案應為;

// A member as the checkout writes it (spending quoted, redeemed bare,
// spares empty).
QString 櫃檯行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名, const QString& 電話 = {},
              const QString& 兌 = u"0"_qs) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"\",\"\",%6,\"\",\"\",\"\"\r\n"_qs.arg(卡, 日, 額, 名, 電話, 兌);
}
// A member as the window rewrites the whole table (spares 0 and 0).
QString 表行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名, const QString& 兌,
            const QString& 電話 = {}) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"\",\"\",\"%6\",0,0,\"\"\r\n"_qs.arg(卡, 日, 額, 名, 電話, 兌);
}
// A member as the window's delete rewrites the others (spares as read).
QString 刪後行(const QString& 卡, const QString& 日, const QString& 額, const QString& 名, const QString& 兌,
              const QString& 電話 = {}) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"\",\"\",\"%6\",\"\",\"\",\"\"\r\n"_qs.arg(卡, 日, 額, 名, 電話, 兌);
}
// A member as the window appends a new one.
QString 新增行(const QString& 卡, const QString& 日, const QString& 名) {
  return u"\"%1\",\"%2\",0,\"%3\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"_qs.arg(卡, 日, 名);
}
QString 優惠行(const QString& 點, const QString& 方式, const QString& 項目, const QString& 存量, const QString& 金額) {
  return u"%1,\"%2\",\"%3\",%4,\"\",\"\",\"\",%5,32\r\n"_qs.arg(點, 方式, 項目, 存量, 金額);
}
// The offers: a towel for 3 points, a cup for 4, money per point `金額`.
QString 優惠檔(const QString& 金額, const QString& 毛巾 = u"2"_qs, const QString& 杯子 = u"5"_qs) {
  return 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, 毛巾, 金額) + 優惠行(u"4"_qs, u"兌換商品"_qs, u"杯子"_qs, 杯子, 金額) +
         優惠行(u"0"_qs, u"優惠方式"_qs, {}, u"0"_qs, 金額).repeated(15);
}
QString 銷售行(const QString& 名, const QString& 額, const QString& 日, const QString& 鍵) {
  shoptest::出售欄 f;
  f.條碼編號 = u"22"_qs;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = 名;
  f.進貨價 = u"5"_qs;
  f.出售金額 = 額;
  f.數量 = u"1"_qs;
  f.出售日期 = 日;
  f.會員鍵 = 鍵;
  f.交易序號 = u"A1"_qs;
  return shoptest::出售行(f);
}

const QString k甲日 = u"2023年1月1日"_qs, k王日 = u"2023年6月1日"_qs, k今日 = u"2024年5月15日"_qs;
// The file as read: 甲, then 王五 (350 spent, 3 points at 100 a point).
const QString k甲 = 櫃檯行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs);
const QString k王五 = 櫃檯行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs);
// Another program's change of other records: 甲's phone, and a member
// registered at the till.
const QString k他改甲 = 櫃檯行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0911"_qs);
const QString k他人 = u"\"T1\",\"2024年5月15日\",80,\"他人\",\"0933\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_qs;
// 甲 and 他人 as a rewrite of the whole table writes them from the file
// as it reads now (甲's redeemed 0 as read), and 甲 from the window's table
// when the file is still the one it read, or is gone: its redeemed "0" is
// kept, though the list shows it as nothing (a save changes no other
// member's bytes).
const QString k表甲改 = 表行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0"_qs, u"0911"_qs);
const QString k表他人 = 表行(u"T1"_qs, k今日, u"80"_qs, u"他人"_qs, {}, u"0933"_qs);
const QString k表甲畫面 = 表行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0"_qs);
// The purchases: 王五's green tea, and another member's line kept.
const QString k王五線 = 銷售行(u"綠茶"_qs, u"100"_qs, u"2023年7月2日"_qs, u"2023年6月1日王五"_qs);
const QString k別人線 = 銷售行(u"紅茶"_qs, u"30"_qs, u"2023年7月3日"_qs, u"2023年1月1日甲"_qs);
const QString k別人線存後 =
    u"\"22\",\"飲料\",\"紅茶\",\"\",5,30,1,\"\",\"\",\"2023年7月3日\",\"\",\"\",\"2023年1月1日甲\",\"A1\",42\r\n"_qs;

enum class 情形 { 未讀後修好, 他改他筆, 他改同欄, 檔案刪除, 寫入失敗 };

struct 存檔動作 {
  const char* 名;
  bool 優惠檔;  // saves the offers file (else the member file)
  bool 須選;    // 王五 chosen first
  std::function<void(會員視窗&)> 做;
  QString 他改同欄;  // the file as another program changed what the user changes
  // The file after the save stored, for each other case.
  QString 未讀後, 他改他筆後, 刪除後;
  // The save's other file: as stored (true) or untouched (false).
  std::function<void(bool)> 旁檔;
  // The file after the save, where what the other program did there is no
  // collision (a member of the same name and day, another person): empty,
  // a conflict.
  QString 他改同欄後 = {};
};

class 會員存檔測試 : public shoptest::單窗測試基底<會員視窗, 500> {
 protected:
  void SetUp() override {
    單窗測試基底::SetUp();
    env.setToday(2024, 5, 15);
    app::registerAllWindows();
  }
  void 準備檔案() {
    寫入(ds::會員客戶檔, k甲 + k王五);
    寫入(ds::積分優惠檔, 優惠檔(u"100"_qs));
    寫入(ds::出售記錄檔名(2023, 7), k王五線 + k別人線);
    寫入(ds::出售設定檔, shoptest::商品行({u"22"_qs, u"飲料"_qs, u"綠茶"_qs, {}, u"5"_qs, u"10"_qs, {}, {}, {}, {}, {},
                                          u"9"_qs, {}, {}, {}, {u"茶葉綠茶"_qs}}));
    寫入(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, u"1"_qs}));
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  void 選(ListBox& l, int i) {
    runHandler(l.form(), [&] { l.ListIndex = i; });
    env.advance(50);
  }
  void 選購買(會員視窗& w) {
    選(w.消費清單, 0);  // (a press again chooses the line anew)
    選(w.消費清單, 1);
  }
  bool 說了(size_t 起, const QString& 字) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].text.contains(字)) return true;
    return false;
  }
  bool 說錯誤(size_t 起) const {
    for (size_t i = 起; i < env.boxes.size(); ++i)
      if (env.boxes[i].title == u"錯誤提示"_qs) return true;
    return false;
  }
  // The window lists the member file as it is.
  void 列出如檔(const 會員視窗& w) {
    env.advance(500);
    const std::vector<ds::會員記錄> 檔 = ds::讀取會員客戶檔(ds::會員容量).記錄;
    ASSERT_EQ(w.會員表.size(), 檔.size());
    EXPECT_EQ(w.現有客戶清單.listCount(), static_cast<int>(檔.size()) + 1);
    const ds::記錄規則<ds::會員記錄> 規則 = ds::會員規則();
    for (size_t i = 0; i < 檔.size(); ++i) EXPECT_EQ(規則.欄(w.會員表[i]), 規則.欄(檔[i])) << i;
  }
  shoptest::讀取故障 故障;
};

TEST_F(會員存檔測試, EverySaveGoesOnTheFileAsItReadsNow) {
  const auto 月檔已存 = [](bool 已存) {
    檔案應為(ds::出售記錄檔名(2023, 7), 已存 ? k別人線存後 : k王五線 + k別人線);
  };
  const auto 退貨已存 = [月檔已存](bool 已存) {
    月檔已存(已存);
    檔案應為(ds::庫存商品檔, shoptest::庫存行({u"T"_qs, u"茶葉"_qs, u"綠茶"_qs, {}, {}, {}, 已存 ? u"2"_qs : u"1"_qs}));
  };
  const auto 優惠已存 = [](bool 已存) { 檔案應為(ds::積分優惠檔, 優惠檔(u"100"_qs, 已存 ? u"1"_qs : u"2"_qs)); };
  const auto 無 = [](bool) {};
  const QString 王五減 = 表行(u"C2"_qs, k王日, u"250"_qs, u"王五"_qs, u"0"_qs);
  const QString 王五兌 = 表行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs, u"3"_qs);
  const QString 王五改 = 表行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs, u"0"_qs, u"0922"_qs);
  const QString 王五花 = 櫃檯行(u"C2"_qs, k王日, u"400"_qs, u"王五"_qs);
  const QString 新人 = 新增行(u"N1"_qs, k今日, u"新人"_qs);
  const 存檔動作 動作們[] = {
      {"add a member", false, false,
       [](會員視窗& w) {
         shoptest::click(w.新增會員);
         w.會員卡號.Text = u"N1"_qs;
         w.會員姓名.Text = u"新人"_qs;
         shoptest::click(w.客戶儲存);
       },
       // Another program added a member by the same name on the same day:
       // another person, both kept.
       k甲 + k王五 + 櫃檯行(u"X9"_qs, k今日, u"0"_qs, u"新人"_qs),
       // Appended: the file's bytes as they are, the new member after them.
       k甲 + k王五 + 新人, k他改甲 + k王五 + k他人 + 新人,
       k表甲畫面 + 表行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs, u"0"_qs) + 表行(u"N1"_qs, k今日, u"0"_qs, u"新人"_qs, {}),
       無,
       k甲 + k王五 + 櫃檯行(u"X9"_qs, k今日, u"0"_qs, u"新人"_qs) + 新人},
      {"change a member", false, true,
       [](會員視窗& w) {
         shoptest::click(w.修改會員);
         w.電話.Text = u"0922"_qs;
         shoptest::click(w.客戶修改);
       },
       k甲 + 櫃檯行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs, u"0999"_qs), k表甲畫面 + 王五改, k表甲改 + 王五改 + k表他人,
       k表甲畫面 + 王五改, 無},
      {"delete a member", false, true,
       [this](會員視窗& w) {
         env.answers({vbYes});
         shoptest::click(w.刪除);
       },
       k甲 + 王五花, 刪後行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0"_qs),
       刪後行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0"_qs, u"0911"_qs) +
           刪後行(u"T1"_qs, k今日, u"80"_qs, u"他人"_qs, {}, u"0933"_qs),
       刪後行(u"C1"_qs, k甲日, u"100"_qs, u"甲"_qs, u"0"_qs), 無},
      {"delete a purchase", false, true,
       [this](會員視窗& w) {
         選購買(w);
         env.answers({vbYes});
         shoptest::click(w.確定刪除);
       },
       k甲 + 王五花, k表甲畫面 + 王五減, k表甲改 + 王五減 + k表他人, k表甲畫面 + 王五減, 月檔已存},
      {"take a purchase back", false, true,
       [this](會員視窗& w) {
         選購買(w);
         env.answers({vbYes});
         shoptest::click(w.確定退貨);
       },
       k甲 + 王五花, k表甲畫面 + 王五減, k表甲改 + 王五減 + k表他人, k表甲畫面 + 王五減, 退貨已存},
      {"redeem points", false, true,
       [](會員視窗& w) {
         runHandler(&w, [&] { w.現有客戶清單_DblClick(); });
         ASSERT_TRUE(w.確定兌換(0).visible());
         shoptest::click(w.確定兌換(0));
       },
       k甲 + 櫃檯行(u"C2"_qs, k王日, u"350"_qs, u"王五"_qs, {}, u"1"_qs), k表甲畫面 + 王五兌, k表甲改 + 王五兌 + k表他人,
       k表甲畫面 + 王五兌, 優惠已存},
      {"change the money per point", true, false,
       [](會員視窗& w) {
         if (!w.兌換窗A.visible()) shoptest::click(w.積分);
         w.兌點金額.Text = u"50"_qs;
         shoptest::click(w.儲存累點);
       },
       優惠檔(u"80"_qs), 優惠檔(u"50"_qs), 優惠檔(u"50"_qs, u"2"_qs, u"6"_qs), 優惠檔(u"50"_qs), 無},
  };
  for (const 存檔動作& a : 動作們) {
    const QString 檔 = a.優惠檔 ? ds::積分優惠檔 : ds::會員客戶檔;
    for (const 情形 c : {情形::未讀後修好, 情形::他改他筆, 情形::他改同欄, 情形::檔案刪除, 情形::寫入失敗}) {
      SCOPED_TRACE(std::string(a.名) + " / case " + std::to_string(static_cast<int>(c)));
      env.boxes.clear();
      準備檔案();
      const QByteArray 原 = readAll(檔);
      // The offers are read at the opening only; the members again at
      // every reload.
      if (c == 情形::未讀後修好 && a.優惠檔) 故障.設定({檔}, {EACCES, -1, -1, false});
      會員視窗& w = 開啟();
      ASSERT_EQ(w.會員筆數(), 2);
      if (c == 情形::未讀後修好 && !a.優惠檔) {
        故障.設定({檔}, {EACCES, -1, -1, false});
        w.讀取會員資料.Enabled = true;
        env.advance(500);
        ASSERT_EQ(w.會員筆數(), 2) << "the members read before stay listed";
      }
      if (a.須選) {
        選(w.現有客戶清單, 1);
        ASSERT_EQ(w.選定會員, 1);
      }
      switch (c) {
        case 情形::未讀後修好:
        case 情形::寫入失敗: {
          // Refused and told, every file as it was; the same press once the
          // file reads again, or once there is room on the disk for it (its
          // temporary file too), stores the change once.
          const size_t 起 = env.boxes.size();
          if (c == 情形::寫入失敗) shoptest::寫入時磁碟已滿(檔);
          a.做(w);
          if (c == 情形::寫入失敗) {
            setWriteFaultHook(nullptr);
            EXPECT_TRUE(說錯誤(起)) << "the failure is told";
          } else {
            int 告知 = 0;
            for (size_t i = 起; i < env.boxes.size(); ++i) 告知 += shoptest::無法讀取訊息(env.boxes[i].text, {檔}) ? 1 : 0;
            EXPECT_EQ(告知, 1) << "the refusal names the file";
            故障.停止();
          }
          EXPECT_EQ(readAll(檔), 原);
          a.旁檔(false);
          const size_t 再起 = env.boxes.size();
          a.做(w);
          EXPECT_FALSE(說錯誤(再起)) << "stored at the first press after the mend";
          檔案應為(檔, a.未讀後);
          a.旁檔(true);
          故障.解除();
          break;
        }
        case 情形::他改他筆:
          寫入(檔, a.優惠檔 ? 優惠檔(u"100"_qs, u"2"_qs, u"6"_qs) : k他改甲 + k王五 + k他人);
          a.做(w);
          EXPECT_FALSE(說錯誤(0));
          檔案應為(檔, a.他改他筆後);
          a.旁檔(true);
          break;
        case 情形::他改同欄: {
          寫入(檔, a.他改同欄);
          a.做(w);
          if (!a.他改同欄後.isEmpty()) {
            EXPECT_FALSE(說錯誤(0));
            檔案應為(檔, a.他改同欄後);
            a.旁檔(true);
            break;
          }
          EXPECT_TRUE(說了(0, u"已經被其他程式變更"_qs));
          檔案應為(檔, a.他改同欄);
          a.旁檔(false);
          // The window shows the file as it is.
          if (a.優惠檔) {
            EXPECT_EQ(w.兌點金額.text(), u"80"_qs);
          } else {
            列出如檔(w);
          }
          break;
        }
        case 情形::檔案刪除:
          ASSERT_TRUE(static_cast<bool>(deleteFile(檔)));
          a.做(w);
          EXPECT_FALSE(說錯誤(0));
          檔案應為(檔, a.刪除後);
          a.旁檔(true);
          break;
      }
      unloadAll();
      shoptest::settle();
    }
  }
}

// Another program adds an offer row while the member window is open, before
// or after the redemption panel opened: the redemption stores over the file
// as it is then, the row kept.
TEST_F(會員存檔測試, ARedemptionKeepsAnOfferRowAnotherProgramAdded) {
  const QString 填 = 優惠行(u"0"_qs, u"優惠方式"_qs, {}, u"0"_qs, u"100"_qs);
  const QString 糖 = 優惠行(u"7"_qs, u"兌換商品"_qs, u"糖"_qs, u"9"_qs, u"100"_qs);
  auto 加了糖 = [&](const QString& 毛巾) {
    return 優惠行(u"3"_qs, u"兌換商品"_qs, u"毛巾"_qs, 毛巾, u"100"_qs) +
           優惠行(u"4"_qs, u"兌換商品"_qs, u"杯子"_qs, u"5"_qs, u"100"_qs) + 糖 + 填.repeated(14);
  };
  for (const bool 開窗後 : {false, true}) {
    SCOPED_TRACE(開窗後 ? "after the panel opened" : "before the panel opened");
    env.boxes.clear();
    準備檔案();
    會員視窗& w = 開啟();
    選(w.現有客戶清單, 1);
    if (!開窗後) 寫入(ds::積分優惠檔, 加了糖(u"2"_qs));
    runHandler(&w, [&] { w.現有客戶清單_DblClick(); });
    if (開窗後) 寫入(ds::積分優惠檔, 加了糖(u"2"_qs));
    ASSERT_TRUE(w.確定兌換(0).visible());
    shoptest::click(w.確定兌換(0));
    EXPECT_FALSE(說錯誤(0));
    檔案應為(ds::積分優惠檔, 加了糖(u"1"_qs));
    unloadAll();
    shoptest::settle();
  }
}

// After a save refused for a conflict the window shows the file as it is:
// the member being changed is found again by its day and name (another
// program's member before it moved its place), the entry panel stays open
// over it with the user's typing kept where the file kept the field, and
// the file's value where another program changed what the user typed.
// Pressed again, the change is stored, the other program's change kept. A
// member the file no longer holds closes the panel.
TEST_F(會員存檔測試, AfterAConflictTheChangeMadeAgainIsStored) {
  準備檔案();
  會員視窗& w = 開啟();
  選(w.現有客戶清單, 1);
  ASSERT_EQ(w.選定會員, 1);
  shoptest::click(w.修改會員);
  const QString 他改 = k他人 + k甲 + 櫃檯行(u"C2"_qs, k王日, u"400"_qs, u"王五"_qs, u"0999"_qs);
  寫入(ds::會員客戶檔, 他改);
  w.電話.Text = u"0922"_qs;
  w.地址.Text = u"台北"_qs;
  shoptest::click(w.客戶修改);
  檔案應為(ds::會員客戶檔, 他改);
  EXPECT_TRUE(說了(0, u"已經被其他程式變更"_qs));
  EXPECT_EQ(w.選定會員, 2) << "王五 where the file holds it now";
  EXPECT_EQ(w.現有客戶清單.listIndex(), 1) << "the newest member is listed first";
  EXPECT_TRUE(w.新增客戶窗.visible());
  EXPECT_TRUE(w.客戶修改.visible());
  EXPECT_EQ(w.會員姓名.text(), u"王五"_qs);
  EXPECT_EQ(w.電話.text(), u"0999"_qs) << "the other program's phone, over the user's";
  EXPECT_EQ(w.地址.text(), u"台北"_qs) << "the user's typing the file left alone";
  EXPECT_EQ(w.消費金額.text(), u"400"_qs) << "the file's spending";
  w.電話.Text = u"0922"_qs;
  shoptest::click(w.客戶修改);
  EXPECT_EQ(env.boxes.back().text, u"完成會員客戶資料修改"_qs);
  檔案應為(ds::會員客戶檔, k表他人 + k表甲畫面 +
                                u"\"C2\",\"%1\",\"400\",\"王五\",\"0922\",\"\",\"台北\",\"0\",0,0,\"\"\r\n"_qs.arg(k王日));

  // Another program deletes the member being changed: the panel closes.
  env.advance(500);
  選(w.現有客戶清單, 1);
  ASSERT_EQ(w.會員表.at(static_cast<size_t>(w.選定會員)).會員姓名, u"王五"_qs);
  shoptest::click(w.修改會員);
  寫入(ds::會員客戶檔, k甲);
  w.電話.Text = u"0933"_qs;
  const size_t 起 = env.boxes.size();
  shoptest::click(w.客戶修改);
  檔案應為(ds::會員客戶檔, k甲);
  EXPECT_TRUE(說了(起, u"已經被其他程式變更"_qs));
  EXPECT_EQ(w.選定會員, -1);
  EXPECT_FALSE(w.新增客戶窗.visible()) << "nothing left to change";
  EXPECT_FALSE(w.修改會員.enabled());
}

}  // namespace
}  // namespace members
