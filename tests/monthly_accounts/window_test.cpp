// The monthly-settlement window driven offscreen: opening and entry 13, the
// customer register and its file, the year statement and its settlement
// file, the year analysis, a month's transactions, the exports and the
// print options.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "data_store/files.h"
#include "data_store/monthly_customers.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "monthly_accounts/monthly_window.h"
#include "monthly_accounts/rules.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/harness.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace monthly_accounts {
namespace {

using namespace platform;
namespace ds = data_store;

QString 客戶行(const QString& 名, const QString& 電話 = QString(), const QString& 尾 = u"0,0,0,0,40"_qs) {
  return u"\""_qs + 名 + u"\",\""_qs + 電話 + u"\",\"\",\"\",\"\",\"\","_qs + 尾 + u"\r\n"_qs;
}

QString 銷售(const QString& 日期, const QString& 客戶, const QString& 狀況, const QString& 金額,
             const QString& 數量 = u"1"_qs, const QString& 名稱 = u"紅茶"_qs) {
  shoptest::出售欄 f;
  f.條碼編號 = u"471"_qs;
  f.物品類別 = u"飲料"_qs;
  f.商品名稱 = 名稱;
  f.規格名稱 = u"大"_qs;
  f.進貨價 = u"10"_qs;
  f.出售金額 = 金額;
  f.數量 = 數量;
  f.出售日期 = 日期;
  f.月結客戶名稱 = 客戶;
  f.結帳狀況 = 狀況;
  f.交易序號 = u"1"_qs;
  return shoptest::出售行(f);
}

class 月結測試 : public shoptest::單窗測試基底<月結視窗, 400> {
 protected:
  // The statement of a customer and year, as picked in the combos.
  void 查詢(月結視窗& w, const QString& 客戶, const QString& 年) {
    shoptest::click(w.結帳設定);
    w.查詢選項(0).Text = 客戶;
    w.查詢選項(1).Text = 年;
    w.查詢選項_Click(0);
  }
  void TearDown() override {
    setWriteFaultHook(nullptr);
    單窗測試基底::TearDown();
  }
};

// ---- Opening and the frame -------------------------------------------------------------

using shoptest::開啟例;

class 開啟尺寸 : public 月結測試, public ::testing::WithParamInterface<開啟例> {};

TEST_P(開啟尺寸, ScreenAndEntry13DecideSizeAndState) {
  月結視窗& w = 依例開啟(GetParam());
  if (!GetParam().放大鈕) {
    EXPECT_EQ(w.縮小視窗.left(), w.放大視窗.left());
  }
  // The analysis years run from 2007 through this year.
  EXPECT_EQ(w.年月結表.List(0), u"2007年"_qs);
  EXPECT_EQ(w.年月結表.List(w.年月結表.listCount() - 1), u"2024年"_qs);
  EXPECT_EQ(w.年月結表.text(), u"2024年"_qs);
  // No customer file: the register is open with an empty list.
  EXPECT_TRUE(w.新增客戶窗.visible());
  EXPECT_EQ(w.現有客戶清單.listCount(), 0);
  EXPECT_FALSE(w.總項數.visible());
}

INSTANTIATE_TEST_SUITE_P(螢幕, 開啟尺寸,
                         ::testing::Values(開啟例{800, 600, "", 0, true, false},
                                           開啟例{1024, 768, "", 15000, false, true},
                                           開啟例{1000, 700, "", 12000, false, true},
                                           開啟例{1280, 1024, "00002", 0, true, true},
                                           開啟例{1280, 1024, "11113111111", 15000, false, true}));

TEST_F(月結測試, MaximiseButtonRebuildsEntry13AndSavesIt) {
  ds::設定值[13] = u"12"_qs;
  月結視窗& w = 開啟();
  shoptest::click(w.放大視窗);
  EXPECT_EQ(w.windowState(), 2);
  EXPECT_EQ(ds::設定值[13], u"12002000000"_qs);
  EXPECT_EQ(讀檔(ds::設定資料檔), shoptest::只有項13的設定檔(u"12002000000"_qs));
  shoptest::click(w.放大視窗);
  EXPECT_EQ(ds::設定值[13], u"12000000000"_qs);
}

TEST_F(月結測試, ExitShowsTheMainWindowAndStartsItsReload) {
  月結視窗& w = 開啟();
  w.hostWidget()->close();  // the window system's close leaves by the exit
  shoptest::settle();
  EXPECT_FALSE(isLoaded<月結視窗>());
}

TEST_F(月結測試, LayoutFollowsTheWindowSize) {
  env.setScreen(1280, 1024);
  月結視窗& w = 開啟();
  EXPECT_EQ(w.說明框.top(), 10500 - w.說明框.height() - 45);
  EXPECT_EQ(w.新增客戶窗.top() + w.新增客戶窗.height(), w.說明框.top());
  EXPECT_LE(w.現有客戶清單.top() + w.現有客戶清單.height(), w.新增客戶窗.height());
  EXPECT_EQ(w.關閉區域.left() + w.關閉區域.width(), 15000 - 60);
}

// ---- Customer register and its file ------------------------------------------------------

TEST_F(月結測試, AddModifyDeleteWriteTheFileExactly) {
  月結視窗& w = 開啟();
  shoptest::typeText(w.客戶名稱, u"王小明"_qs);
  EXPECT_TRUE(w.客戶儲存.enabled());
  shoptest::typeText(w.電話一, u"02-1234"_qs);
  shoptest::typeText(w.備註, u"老客戶, 月底結"_qs);
  shoptest::click(w.客戶儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"完成新增月結客戶資料"_qs);
  EXPECT_EQ(env.boxes[0].title, u"完成提示"_qs);
  EXPECT_EQ(讀檔(ds::月結客戶檔), u"\"王小明\",\"02-1234\",\"\",\"\",\"\",\"老客戶, 月底結\",0,0,0,0,40\r\n"_qs);
  env.advance(200);
  ASSERT_EQ(w.現有客戶清單.listCount(), 2);
  EXPECT_EQ(w.總項數.caption(), u"現有月結客戶 1 個"_qs);
  // Columns padded to the widest cell + 2 bytes; the newest under the header.
  EXPECT_EQ(w.現有客戶清單.List(0),
            u"客戶名稱  電話號碼一  電話號碼二  傳真號碼  地址  備註            "_qs);
  EXPECT_EQ(w.現有客戶清單.List(1),
            u"王小明    02-1234                                 老客戶, 月底結  "_qs);

  shoptest::typeText(w.客戶名稱, u"大同行"_qs);
  shoptest::click(w.客戶儲存);
  env.advance(200);
  EXPECT_EQ(w.現有客戶清單.List(1).left(3), u"大同行"_qs);

  // Choosing by name fills the fields; 修改 keeps the name.
  shoptest::typeText(w.客戶名稱, u"王小明"_qs);
  EXPECT_EQ(w.電話一.text(), u"02-1234"_qs);
  EXPECT_TRUE(w.客戶修改.enabled());
  EXPECT_TRUE(w.刪除.enabled());
  w.電話二.Text = u"0912"_qs;
  shoptest::click(w.客戶修改);
  env.advance(200);
  EXPECT_EQ(讀檔(ds::月結客戶檔), u"\"王小明\",\"02-1234\",\"0912\",\"\",\"\",\"老客戶, 月底結\",0,0,0,0,40\r\n"_qs +
                                      客戶行(u"大同行"_qs));
  EXPECT_EQ(env.boxes.size(), 2u) << "no message after a modification";
}

TEST_F(月結測試, DeleteKeepsEachRecordsSparesAndAsksFirst) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs, {}, u"\"a\",\"b\",0,\"\",40"_qs) + 客戶行(u"乙"_qs) +
                         客戶行(u"丙"_qs, {}, u"1,2,3,4,40"_qs));
  月結視窗& w = 開啟();
  EXPECT_FALSE(w.新增客戶窗.visible());
  shoptest::click(w.客戶功能);
  ASSERT_TRUE(w.新增客戶窗.visible());
  ASSERT_EQ(w.現有客戶清單.listCount(), 4);
  w.現有客戶清單.ListIndex = 2;  // 乙 (newest first)
  EXPECT_EQ(w.客戶名稱.text(), u"乙"_qs);
  // A name typed past 乙 is another customer: nothing of 乙 is left to delete.
  w.客戶名稱.Text = u"乙二"_qs;
  EXPECT_FALSE(w.刪除.enabled());
  EXPECT_EQ(w.現有客戶清單.listIndex(), -1);
  w.客戶名稱.Text = u"乙"_qs;
  ASSERT_TRUE(w.刪除.enabled());
  env.answers({vbNo});
  shoptest::click(w.刪除);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes.back().text, u"確定刪除 乙 的資料嗎?"_qs);
  EXPECT_EQ(讀檔(ds::月結客戶檔).count(u"\r\n"_qs), 3);
  env.answers({vbYes});
  shoptest::click(w.刪除);
  env.advance(200);
  EXPECT_EQ(讀檔(ds::月結客戶檔), 客戶行(u"甲"_qs, {}, u"\"a\",\"b\",\"0\",\"\",40"_qs) +
                                      客戶行(u"丙"_qs, {}, u"\"1\",\"2\",\"3\",\"4\",40"_qs));
  EXPECT_EQ(w.現有客戶清單.listCount(), 3);
  EXPECT_FALSE(w.刪除.enabled());
}

// A new customer whose name begins with a listed one's: typing past the
// name that chose 大明 gives back what choosing it filled in (a field the
// user typed keeps the typing), and the customer is stored as typed.
struct 新客例 {
  const char* 名稱;
  bool 輸入法;              // 商行 committed by the input method in one piece
  const char* 先打電話;      // typed before the name ("" none)
  const char* 改地址;        // typed over 大明's address while it showed ("" none)
  const char* 後打電話;      // typed after the name ("" none)
  const char* 存入;          // the new line
};

TEST_F(月結測試, ANewCustomerBeginningWithAListedNameIsStoredAsTyped) {
  const 新客例 例[] = {
      {"by keys", false, "", "", "", "\"大明商行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"},
      {"by keys, a phone typed after", false, "", "", "0911", "\"大明商行\",\"0911\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"},
      {"committed in one piece", true, "", "", "0911", "\"大明商行\",\"0911\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"},
      {"a phone typed first", false, "0922", "", "", "\"大明商行\",\"0922\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"},
      {"an address typed over 大明's", true, "", "台中", "", "\"大明商行\",\"\",\"\",\"\",\"台中\",\"\",0,0,0,0,40\r\n"},
  };
  const QString 大明 = u"\"大明\",\"02-1111\",\"02-2222\",\"02-3333\",\"台北\",\"老客戶\",0,0,0,0,40\r\n"_qs;
  for (const 新客例& c : 例) {
    SCOPED_TRACE(c.名稱);
    寫檔(ds::月結客戶檔, 大明);
    月結視窗& w = 開啟();
    shoptest::click(w.客戶功能);
    ASSERT_TRUE(w.新增客戶窗.visible());
    env.boxes.clear();
    if (*c.先打電話) shoptest::typeText(w.電話一, QString::fromUtf8(c.先打電話));
    shoptest::typeText(w.客戶名稱, u"大明"_qs);
    // The name chose 大明, its caret where the user types.
    ASSERT_EQ(w.電話一.text(), u"02-1111"_qs);
    EXPECT_EQ(w.客戶名稱.selStart(), 2);
    if (*c.改地址) w.地址.Text = QString::fromUtf8(c.改地址);
    if (c.輸入法) {
      w.客戶名稱.SetFocus();
      QInputMethodEvent 選字;
      選字.setCommitString(u"商行"_qs);
      QCoreApplication::sendEvent(w.客戶名稱.widget(), &選字);
      shoptest::settle();
    } else {
      shoptest::typeText(w.客戶名稱, u"商行"_qs);
    }
    EXPECT_EQ(w.客戶名稱.text(), u"大明商行"_qs);
    EXPECT_TRUE(w.客戶儲存.enabled());
    EXPECT_FALSE(w.客戶修改.enabled());
    EXPECT_FALSE(w.刪除.enabled());
    if (*c.後打電話) shoptest::typeText(w.電話一, QString::fromUtf8(c.後打電話));
    shoptest::click(w.客戶儲存);
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_EQ(env.boxes.back().text, u"完成新增月結客戶資料"_qs);
    EXPECT_EQ(讀檔(ds::月結客戶檔), 大明 + QString::fromUtf8(c.存入));
    unloadAll();
    shoptest::settle();
  }
}

TEST_F(月結測試, NamesThatCannotNameAFileAreRefused) {
  const char* 不可[] = {"", "   ", "a/b", "x\\y", "c:d", "e*", "f?", "g<", "h>", "i|", ".j", "k.", "列印記錄",
                        "收支分析", "甲\t乙"};
  for (const char* n : 不可) EXPECT_FALSE(客戶名稱問題(QString::fromUtf8(n)).isEmpty()) << n;
  for (const char* n : {"王小明", "A&B 公司", "3.5號店"}) EXPECT_TRUE(客戶名稱問題(QString::fromUtf8(n)).isEmpty()) << n;

  月結視窗& w = 開啟();
  w.客戶名稱.Text = u"a/b"_qs;
  shoptest::click(w.客戶儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  EXPECT_FALSE(fileExists(ds::月結客戶檔));
  // Trailing blanks are trimmed before storing.
  w.客戶名稱.Text = u"王小明  "_qs;
  shoptest::click(w.客戶儲存);
  EXPECT_EQ(讀檔(ds::月結客戶檔), 客戶行(u"王小明"_qs));
}

TEST_F(月結測試, BoxesRefuseQuotesAndWhatCodePage950CannotHold) {
  月結視窗& w = 開啟();
  shoptest::typeText(w.客戶名稱, u"王\"小한明"_qs);
  EXPECT_EQ(w.客戶名稱.text(), u"王小明"_qs);
  // Every paste passes as Ctrl+V first, which the boxes refuse.
  Clipboard.SetText(u"林\"記"_qs);
  shoptest::pasteShiftInsert(w.地址);
  shoptest::pasteFromMenu(w.傳真);
  shoptest::pasteCtrlV(w.備註);
  EXPECT_EQ(w.地址.text() + w.傳真.text() + w.備註.text(), QString());
}

TEST_F(月結測試, BeyondTheCapacityNothingIsLost) {
  QString 內容;
  for (int i = 0; i < ds::月結客戶容量; ++i) 內容 += 客戶行(u"客"_qs + QString::number(i));
  const QString 尾 = 客戶行(u"超出一"_qs, u"9"_qs, u"\"x\",0,0,0,40"_qs);
  寫檔(ds::月結客戶檔, 內容 + 尾);
  月結視窗& w = 開啟();
  EXPECT_EQ(w.月結客戶筆數, ds::月結客戶容量);
  shoptest::click(w.客戶功能);
  ASSERT_GE(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"非常抱歉! 本軟體最多只能讀取 32500 項客戶資料，現在讀取資料已滿"_qs);
  // An addition is refused; a modification writes the rest back as it was.
  w.客戶名稱.Text = u"新客"_qs;
  shoptest::click(w.客戶儲存);
  EXPECT_EQ(env.boxes.back().text, u"非常抱歉! 本軟體最多只能讀取 32500 項客戶資料，現在讀取資料已滿"_qs);
  w.客戶名稱.Text = u"客0"_qs;
  w.電話一.Text = u"5"_qs;
  shoptest::click(w.客戶修改);
  EXPECT_EQ(讀檔(ds::月結客戶檔), 客戶行(u"客0"_qs, u"5"_qs) + 內容.mid(客戶行(u"客0"_qs).size()) + 尾);
}

TEST_F(月結測試, AFailedWriteKeepsTheFileAndSaysNoSuccess) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  月結視窗& w = 開啟();
  shoptest::click(w.客戶功能);
  setWriteFaultHook([](const QString&) { return EROFS; });
  w.客戶名稱.Text = u"乙"_qs;
  shoptest::click(w.客戶儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  w.客戶名稱.Text = u"甲"_qs;
  w.電話一.Text = u"1"_qs;
  shoptest::click(w.客戶修改);
  EXPECT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
  setWriteFaultHook(nullptr);
  EXPECT_EQ(讀檔(ds::月結客戶檔), 客戶行(u"甲"_qs));
  env.advance(200);
  EXPECT_EQ(w.月結客戶表[0].電話一, QString()) << "the table reloaded from the file";
}

TEST_F(月結測試, ExportOfTheRegisterIsTabSeparatedNewestFirst) {
  月結視窗& w = 開啟();
  shoptest::click(w.轉至Excel(0));
  EXPECT_EQ(Clipboard.GetText(), u"客戶名稱\t電話號碼一\t電話號碼二\t傳真號碼\t地址\t備註\r\n"_qs);
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs, u"1"_qs) + 客戶行(u"乙"_qs));
  w.讀取客戶資料.Enabled = true;
  env.advance(200);
  ASSERT_TRUE(w.新增客戶窗.visible());
  shoptest::click(w.轉至Excel(0));
  EXPECT_EQ(Clipboard.GetText(),
            u"客戶名稱\t電話號碼一\t電話號碼二\t傳真號碼\t地址\t備註\r\n乙\t\t\t\t\t\r\n甲\t1\t\t\t\t\r\n"_qs);
  EXPECT_EQ(env.boxes.back().title, u"載入完成 提示"_qs);
}

// ---- The statement -------------------------------------------------------------------------

struct 格例 {
  const char* 名;
  const char* 存檔;  // the settlement file's March 2024 record, or empty
  const char* 鍵入;  // typed into March's received box, or empty
  int 勾;            // then: 0 nothing, 1 tick 已收, 2 tick 未收
  const char *未結, *已收, *共計, *未收次, *已收次;
  bool 已收勾;
};

class 結算格 : public 月結測試, public ::testing::WithParamInterface<格例> {};

TEST_P(結算格, MarchRowAfterEachStep) {
  const 格例 c = GetParam();
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs) + 客戶行(u"乙"_qs));
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"1500"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"甲"_qs, QString(), u"200"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"乙"_qs, u"未結帳"_qs, u"999"_qs));
  if (*c.存檔) 寫檔(ds::客戶結算檔(u"甲"_qs), QString::fromUtf8(c.存檔));
  月結視窗& w = 開啟();
  查詢(w, u"甲"_qs, u"2024年"_qs);
  EXPECT_EQ(w.取量表(3).caption(), u"1"_qs);
  EXPECT_EQ(w.購買表(3).caption(), u"1"_qs);
  EXPECT_EQ(w.收現表(3).caption(), u"200"_qs);
  EXPECT_EQ(w.未結表(3).tag(), u"1500"_qs);
  EXPECT_TRUE(w.已收表(3).enabled());
  EXPECT_FALSE(w.已收表(4).enabled());
  if (*c.鍵入) {
    w.已收表(3).Text = QString();
    shoptest::typeText(w.已收表(3), QString::fromUtf8(c.鍵入));
  }
  if (c.勾 == 1) shoptest::click(w.已收選(3));
  if (c.勾 == 2) w.未收選(3).Value = 1;
  EXPECT_EQ(w.未結表(3).caption(), QString::fromUtf8(c.未結));
  EXPECT_EQ(w.已收表(3).text(), QString::fromUtf8(c.已收));
  EXPECT_EQ(w.月共計(3).caption(), QString::fromUtf8(c.共計));
  EXPECT_EQ(w.未收次數.caption(), QString::fromUtf8(c.未收次));
  EXPECT_EQ(w.已收次數.caption(), QString::fromUtf8(c.已收次));
  EXPECT_EQ(w.已收選(3).value() == 1, c.已收勾);
  EXPECT_EQ(w.儲存結帳.enabled(), *c.鍵入 || c.勾);
}

INSTANTIATE_TEST_SUITE_P(
    三月, 結算格,
    ::testing::Values(
        格例{"computed", "", "", 0, "1500", "0", "1700", "12筆", "0", false},
        格例{"typedAboveCapped", "", "2000", 0, "0", "1500", "1700", "11筆", "1筆", true},
        格例{"typedPart", "", "500", 0, "1000", "500", "1700", "11筆", "1筆", true},
        格例{"tickReceived", "", "", 1, "0", "1500", "1700", "11筆", "1筆", true},
        格例{"partThenUnreceived", "", "500", 2, "1500", "0", "1700", "12筆", "0", false},
        格例{"storedPart", "\"2024年\",\"3\",\"1\",\"400\",\"\",42\r\n", "", 0, "1100", "400", "1700", "11筆", "1筆", true},
        格例{"storedAboveCounted", "\"2024年\",\"3\",\"1\",\"9000\",\"\",42\r\n", "", 0, "0", "1500", "1700", "11筆",
             "1筆", true},
        格例{"storedOtherYearAndBadMonth",
             "\"2023年\",\"3\",\"1\",\"400\",\"\",42\r\n\"2024年\",\"13\",\"1\",\"5\",\"\",42\r\n", "", 0, "1500", "0",
             "1700", "12筆", "0", false}),
    [](const auto& i) { return std::string(i.param.名); });

TEST_F(月結測試, SavingWritesOtherYearsFirstThenTheTwelveMonths) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"1500"_qs));
  月結視窗& w = 開啟();
  查詢(w, u"甲"_qs, u"2024年"_qs);
  shoptest::click(w.已收選(3));
  shoptest::click(w.儲存結帳);
  EXPECT_EQ(env.boxes.back().text, u"完成 結算表格儲存"_qs);
  EXPECT_EQ(env.boxes.back().title, u"儲存完成"_qs);
  QString 年2024;
  for (int m = 1; m <= 12; ++m)
    年2024 += QStringLiteral("\"2024年\",\"%1\",\"%2\",\"%3\",\"\",42\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 1500 : 0);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), 年2024);
  EXPECT_FALSE(w.儲存結帳.enabled());

  // Another year: the stored year first, numbers as plain texts.
  寫檔(ds::客戶結算檔(u"甲"_qs), u"\"2023年\",\"5\",\"01\",\"0150.50\",\"\",42\r\n"_qs + 年2024);
  查詢(w, u"甲"_qs, u"2022年"_qs);
  shoptest::click(w.已收選(1));
  // A combo text typed since does not move the save.
  w.查詢選項(0).Text = u"乙"_qs;
  w.查詢選項(1).Text = u"2030年"_qs;
  shoptest::click(w.儲存結帳);
  QString 年2022;
  for (int m = 1; m <= 12; ++m) 年2022 += QStringLiteral("\"2022年\",\"%1\",\"%2\",\"0\",\"\",42\r\n").arg(m).arg(m == 1 ? 1 : 0);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), u"\"2023年\",\"5\",\"1\",\"150.5\",\"\",42\r\n"_qs + 年2024 + 年2022);
  EXPECT_FALSE(fileExists(ds::客戶結算檔(u"乙"_qs)));

  // The same year again: exactly one set of its twelve months, last.
  查詢(w, u"甲"_qs, u"2024年"_qs);
  w.未收選(3).Value = 1;
  shoptest::click(w.儲存結帳);
  QString 年2024b;
  for (int m = 1; m <= 12; ++m) 年2024b += QStringLiteral("\"2024年\",\"%1\",\"0\",\"0\",\"\",42\r\n").arg(m);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), u"\"2023年\",\"5\",\"1\",\"150.5\",\"\",42\r\n"_qs + 年2022 + 年2024b);
}

// A year typed into a combo computes nothing until one is picked from its
// list: leaving the analysis's year box keeps the analysis, and the tick and
// the save of the statement stay on the year on show.
TEST_F(月結測試, ATypedYearComputesNothingUntilOneIsPicked) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  QString 未收;
  for (int m = 1; m <= 12; ++m) 未收 += QStringLiteral("\"2024年\",\"%1\",\"0\",\"0\",\"\",42\r\n").arg(m);
  寫檔(ds::客戶結算檔(u"甲"_qs), 未收);
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"1500"_qs));
  月結視窗& w = 開啟();
  ASSERT_EQ(w.未結客戶清單.listCount(), 2);
  w.年月結表.Text = QString();
  shoptest::typeText(w.年月結表, u"2011年"_qs);
  shoptest::click(w.結帳設定);
  // The customer box takes the keys: the year box is left.
  w.查詢選項(0).Text = QString();
  shoptest::typeText(w.查詢選項(0), u"甲"_qs);
  EXPECT_EQ(w.未結客戶清單.listCount(), 2);
  EXPECT_EQ(w.月收入(3).caption(), u"1500"_qs);
  EXPECT_EQ(w.年月結表.text(), u"2011年"_qs);

  w.查詢選項(1).Text = u"2024年"_qs;
  w.查詢選項_Click(1);
  w.查詢選項(1).Text = QString();
  shoptest::typeText(w.查詢選項(1), u"2011年"_qs);
  shoptest::click(w.已收選(3));
  EXPECT_EQ(w.已收表(3).text(), u"1500"_qs);
  EXPECT_EQ(w.未結表(3).caption(), u"0"_qs);
  shoptest::click(w.儲存結帳);
  QString 年2024;
  for (int m = 1; m <= 12; ++m)
    年2024 += QStringLiteral("\"2024年\",\"%1\",\"%2\",\"%3\",\"\",42\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 1500 : 0);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), 年2024);
  EXPECT_EQ(w.查詢選項(1).text(), u"2011年"_qs);
}

TEST_F(月結測試, ADamagedSettlementFileIsReportedAndNotRewritten) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  const QString 壞 = u"\"2024年\",\"3\",\"1\",\"5\",\"\",42\r\n\"2024年\",\"4\"\r\n"_qs;
  寫檔(ds::客戶結算檔(u"甲"_qs), 壞);
  月結視窗& w = 開啟();
  const size_t 開啟時 = env.boxes.size();
  EXPECT_EQ(開啟時, 1u) << "the analysis reports it once";
  w.年月結表_Click();
  EXPECT_EQ(env.boxes.size(), 開啟時) << "and only once while the window is open";
  查詢(w, u"甲"_qs, u"2024年"_qs);
  EXPECT_EQ(env.boxes.back().title, u"檔案損壞提示"_qs);
  w.未收選(3).Value = 1;
  shoptest::click(w.儲存結帳);
  EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), 壞);
  // Accepting the mend keeps the damaged file beside the rewritten one.
  env.answers({vbYes});
  查詢(w, u"甲"_qs, u"2024年"_qs);
  EXPECT_EQ(讀檔(u"\\月結資料\\甲_修復前備份.zip"_qs), 壞);
  EXPECT_EQ(讀檔(ds::客戶結算檔(u"甲"_qs)), u"\"2024年\",\"3\",\"1\",\"5\",\"\",42\r\n"_qs);
}

TEST_F(月結測試, ADamagedCustomerFileCanBeMended) {
  const QString 壞 = 客戶行(u"甲"_qs) + u"\"乙\",\"1\"\r\n"_qs + 客戶行(u"丙"_qs);
  寫檔(ds::月結客戶檔, 壞);
  env.answers({vbNo});
  月結視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(w.月結客戶筆數, 1);
  shoptest::click(w.客戶功能);
  w.客戶名稱.Text = u"丁"_qs;
  shoptest::click(w.客戶儲存);
  EXPECT_EQ(env.boxes.back().title, u"錯誤提示"_qs) << "nothing appended to a damaged file";
  EXPECT_EQ(讀檔(ds::月結客戶檔), 壞);
  env.answers({vbYes});
  w.讀取客戶資料.Enabled = true;
  env.advance(200);
  EXPECT_EQ(讀檔(u"\\月結資料\\月結客戶_修復前備份.bat"_qs), 壞);
  EXPECT_EQ(讀檔(ds::月結客戶檔), u"\"甲\",\"\",\"\",\"\",\"\",\"\",\"0\",\"0\",\"0\",\"0\",40\r\n"_qs);
  env.advance(200);
  EXPECT_EQ(w.月結客戶筆數, 1);
}

// A quote inside a field is damage the reading goes on past: the message
// tells the line and that every record was read. Damage that stops the
// reading keeps the message of what was read before it. Both offer the mend.
TEST_F(月結測試, TheDamageMessageSaysWhetherEveryRecordWasRead) {
  const QString 問 = u"\r\n是否要以這些資料重新寫入檔案?(原檔案將另存為備份)"_qs;
  const QString 結算 = u"\"2024年\",\"3\",\"1\",\"5\",\"\",42\r\n"_qs;
  struct 例 {
    const char* 名稱;
    QString 客戶檔, 結算檔;  // the settlement file of 甲 (none when empty)
    bool 查詢;               // the message of the statement, not of the list
    QString 訊息;
  };
  const 例 例們[] = {
      {"customers, a quote inside a field", 客戶行(u"甲"_qs) + 客戶行(u"王\"小明"_qs) + 客戶行(u"丙"_qs), {}, false,
       u"月結客戶檔案第 2 行損壞，已讀取全部 3 筆資料：\\月結資料\\月結客戶.bat"_qs + 問},
      {"customers, reading stopped", 客戶行(u"甲"_qs) + u"\"乙\",\"1\"\r\n"_qs + 客戶行(u"丙"_qs), {}, false,
       u"月結客戶檔案 \\月結資料\\月結客戶.bat 的第 2 行資料已損壞，清單只列出前面讀取的 1 項客戶資料。"_qs + 問},
      {"settlement, a quote inside a field", 客戶行(u"甲"_qs),
       結算 + u"\"2024年\",\"4\",\"1\",\"5\",\"x\"y\",42\r\n"_qs + 結算, true,
       u"客戶結算檔案第 2 行損壞，已讀取全部 3 筆資料：\\月結資料\\甲.zip"_qs + 問},
      {"settlement, reading stopped", 客戶行(u"甲"_qs), 結算 + u"\"2024年\",\"4\"\r\n"_qs + 結算, true,
       u"客戶結算檔案 \\月結資料\\甲.zip 的第 2 行資料已損壞，只讀取前面的資料。"_qs + 問},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名稱);
    寫檔(ds::月結客戶檔, c.客戶檔);
    if (!c.結算檔.isEmpty()) 寫檔(ds::客戶結算檔(u"甲"_qs), c.結算檔);
    env.boxes.clear();
    月結視窗& w = 開啟();
    if (c.查詢) 查詢(w, u"甲"_qs, u"2024年"_qs);
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_EQ(env.boxes.back().text, c.訊息);
    EXPECT_EQ(env.boxes.back().title, u"檔案損壞提示"_qs);
    EXPECT_EQ(env.boxes.back().flags, vbYesNo + vbExclamation);
    Unload(w);
    deleteFile(ds::客戶結算檔(u"甲"_qs));
  }
}

TEST_F(月結測試, ADamagedSalesLineTakesTheRepairPath) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  寫檔(ds::出售記錄檔名(2024, 2), 銷售(u"2024年2月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"100"_qs) + u"\"壞\",\"行\"\r\n"_qs);
  月結視窗& w = 開啟();
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_EQ(env.boxes[0].title, u"檔案需修復提示"_qs);
  EXPECT_EQ(env.endCalls, 1) << "the repair rewrote the file and closes the program";
  (void)w;
}

// ---- The analysis ----------------------------------------------------------------------------

TEST_F(月結測試, AnalysisListsUnreceivedMonthsAndDrawsTheBars) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs) + 客戶行(u"乙公司"_qs) + 客戶行(u"丙"_qs));
  QString 存甲, 存乙;
  for (int m = 1; m <= 12; ++m) {
    存甲 += QStringLiteral("\"2024年\",\"%1\",\"%2\",\"0\",\"\",42\r\n").arg(m).arg(m == 3 ? 0 : 1);
    存乙 += QStringLiteral("\"2024年\",\"%1\",\"0\",\"0\",\"\",42\r\n").arg(m);
  }
  寫檔(ds::客戶結算檔(u"甲"_qs), 存甲);
  寫檔(ds::客戶結算檔(u"乙公司"_qs), 存乙);
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"800"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"乙公司"_qs, u"未結帳"_qs, u"1200"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"乙公司"_qs, u"未結帳"_qs, u"0.5"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月1日"_qs, u"丙"_qs, QString(), u"1000.25"_qs) +
                                      銷售(u"2024年4月2日"_qs, QString(), QString(), u"9999"_qs) +
                                      銷售(u"2024年4月2日"_qs, u"0"_qs, QString(), u"9999"_qs));
  寫檔(ds::出售記錄檔名(2024, 5), 銷售(u"2024年5月1日"_qs, u"丙"_qs, u"未結帳"_qs, u"667"_qs));
  月結視窗& w = 開啟();
  ASSERT_EQ(w.未結客戶清單.listCount(), 3);
  EXPECT_EQ(w.未結客戶清單.List(0), u"年份    月份  客戶    月結金額"_qs);
  EXPECT_EQ(w.未結客戶清單.List(1), u"2024年  3月   乙公司  1200.5"_qs);
  EXPECT_EQ(w.未結客戶清單.List(2), u"2024年  3月   甲      800"_qs);
  ASSERT_EQ(w.未收清單列.size(), 3u);
  EXPECT_EQ(w.未收清單列[1], std::make_pair(u"2024年"_qs, u"乙公司"_qs));
  // March is the largest month: its head rises 1875 twips; April half of
  // it (ratio 2, h 937.5 -> 938, halves to even); May about a third (ratio
  // 2.9993, h 625.1459 -> 625).
  EXPECT_EQ(w.月收入(3).caption(), u"2000.5"_qs);
  EXPECT_EQ(w.收入劑量(3).top(), 360);
  EXPECT_EQ(w.中間(3).top(), 465);
  EXPECT_EQ(w.中間(3).height(), 2340 - 465);
  EXPECT_EQ(w.月收入(4).caption(), u"1000.25"_qs);
  EXPECT_EQ(w.收入劑量(4).top(), 2235 - 938);
  EXPECT_EQ(w.月收入(5).caption(), u"667"_qs);
  EXPECT_EQ(w.收入劑量(5).top(), 2235 - 625);
  EXPECT_EQ(w.收入劑量(1).top(), 2235);
  EXPECT_EQ(w.中間(1).height(), 0);
  // Another year without unreceived months: the header alone.
  w.年月結表.Text = u"2023年"_qs;
  w.年月結表_Click();
  ASSERT_EQ(w.未結客戶清單.listCount(), 1);
  EXPECT_EQ(w.收入劑量(3).top(), 2235);
  EXPECT_EQ(w.中間(3).top(), -3000);
}

// A month is unreceived as the statement shows it, by the file's last row
// of it: a row another program left before it, or a row of no month, lists
// nothing (and no month twice).
TEST_F(月結測試, AnalysisTakesEachMonthByItsLastRow) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
  auto 列 = [](const char* 月, int 已收) {
    return QStringLiteral("\"2024年\",\"%1\",\"%2\",\"0\",\"\",42\r\n").arg(QString::fromUtf8(月)).arg(已收);
  };
  寫檔(ds::客戶結算檔(u"甲"_qs), 列("3", 0) + 列("5", 0) + 列("3", 1) + 列("4", 0) + 列("5", 0) + 列("13", 0));
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"800"_qs));
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"40"_qs));
  寫檔(ds::出售記錄檔名(2024, 5), 銷售(u"2024年5月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"300"_qs));
  月結視窗& w = 開啟();
  ASSERT_EQ(w.未結客戶清單.listCount(), 3);
  EXPECT_EQ(w.未結客戶清單.List(1), u"2024年  5月   甲    300"_qs);
  EXPECT_EQ(w.未結客戶清單.List(2), u"2024年  4月   甲    40"_qs);
}

// Settlement files are found by their exact names; the opening builds the
// analysis from the customers read, and closing the window reads nothing
// more (a month file damaged meanwhile is not reported at closing).
TEST_F(月結測試, AnalysisFindsSettlementFilesByExactNameAndClosingReadsNothing) {
  寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs) + 客戶行(u"Ab"_qs) + 客戶行(u"丙"_qs));
  QString 未收;
  for (int m = 1; m <= 12; ++m) 未收 += QStringLiteral("\"2024年\",\"%1\",\"0\",\"0\",\"\",42\r\n").arg(m);
  寫檔(ds::客戶結算檔(u"甲"_qs), 未收);
  寫檔(ds::客戶結算檔(u"AB"_qs), 未收);  // not Ab's
  寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"800"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"Ab"_qs, u"未結帳"_qs, u"50"_qs) +
                                      銷售(u"2024年3月6日"_qs, u"丙"_qs, u"未結帳"_qs, u"70"_qs));
  月結視窗& w = 開啟();
  ASSERT_EQ(w.未結客戶清單.listCount(), 2);
  EXPECT_EQ(w.未結客戶清單.List(1), u"2024年  3月   甲    800"_qs);
  EXPECT_EQ(w.月收入(3).caption(), u"920"_qs);
  EXPECT_TRUE(env.boxes.empty());
  寫檔(ds::出售記錄檔名(2024, 6), u"\"壞\",\"行\"\r\n"_qs);
  w.離開視窗_MouseUp();
  env.advance(400);
  EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  EXPECT_EQ(env.endCalls, 0);
}

// ---- A month's transactions -------------------------------------------------------------------

class 交易測試 : public 月結測試 {
 protected:
  月結視窗& 三月() {
    寫檔(ds::月結客戶檔, 客戶行(u"甲"_qs));
    寫檔(ds::出售記錄檔名(2024, 3), 銷售(u"2024年3月5日"_qs, u"甲"_qs, u"未結帳"_qs, u"100"_qs, u"3"_qs) +
                                        銷售(u"2024年3月5日"_qs, u"乙"_qs, u"未結帳"_qs, u"7"_qs) +
                                        銷售(u"2024年3月9日"_qs, u"甲"_qs, QString(), u"50"_qs, u"0"_qs, u"綠茶"_qs) +
                                        銷售(u"壞日期"_qs, u"甲"_qs, u"未結帳"_qs, u"20"_qs, u"2"_qs));
    月結視窗& w = 開啟();
    查詢(w, u"甲"_qs, u"2024年"_qs);
    shoptest::mouseMove(w.月共計(3));
    shoptest::mouseDown(w.月共計(3));
    return w;
  }
};

TEST_F(交易測試, MonthTotalListsTheLinesWithFiltersAndColumns) {
  月結視窗& w = 三月();
  EXPECT_EQ(w.月共計(3).foreColor(), RGB(0, 0, 255));
  ASSERT_EQ(w.交易筆數, 3);
  EXPECT_EQ(w.交易月份, 3);
  EXPECT_EQ(w.交易表[1].記錄序號, u"2"_qs);
  ASSERT_TRUE(w.取或資料窗.visible());
  ASSERT_EQ(w.取貨清單.listCount(), 4);
  EXPECT_EQ(w.取貨清單.List(0), u"條碼號  分類  名稱  規格  交易價   數量  總計  交易日期  結帳狀況  累積金額"_qs);
  EXPECT_EQ(w.取貨清單.List(1), u"471     飲料  紅茶  大    10       2     20              月結      170"_qs);
  EXPECT_EQ(w.取貨清單.List(2), u"471     飲料  綠茶  大             0     50    9日       現金      150"_qs);
  EXPECT_EQ(w.取貨清單.List(3), u"471     飲料  紅茶  大    33.3333  3     100   5日       月結      100"_qs);

  w.交易方式(2).Value = true;
  ASSERT_EQ(w.取貨清單.listCount(), 2);
  EXPECT_EQ(w.取貨清單.List(1), u"471     飲料  綠茶  大            0     50    9日       現金      50"_qs);
  w.交易方式(1).Value = true;
  ASSERT_EQ(w.取貨清單.listCount(), 3);
  for (int i : {0, 1, 4, 5, 6, 7, 9}) w.顯示選項(i).Value = 0;
  EXPECT_EQ(w.取貨清單.List(0), u"名稱  規格  結帳狀況  "_qs);
  EXPECT_EQ(w.取貨清單.List(1), u"紅茶  大    月結      "_qs);
  EXPECT_EQ(w.交易顯示表[0][欄記錄序號], u"0"_qs);
  EXPECT_EQ(w.交易顯示表[1][欄記錄序號], u"3"_qs);
  EXPECT_EQ(w.交易顯示筆數, 2);
  // A month total of 0 neither lights up nor lists.
  shoptest::mouseMove(w.月共計(4));
  EXPECT_EQ(w.月共計(4).foreColor(), RGB(255, 128, 128));
  shoptest::mouseDown(w.月共計(4));
  EXPECT_EQ(w.交易月份, 3);
}

// The customer's cells are kept in one buffer of their own: one allocation
// for the month's lines rather than one a cell, holding nothing of the other
// customers' lines; read again, they read the same.
TEST_F(交易測試, TheCustomersCellsShareOneBufferOfTheirOwn) {
  月結視窗& w = 三月();
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(w.交易表.size(), 3u);
    std::set<const void*> 緩衝;
    qsizetype 字數 = 0;
    for (const 交易列& t : w.交易表)
      for (const QString* c : {&t.條碼編號, &t.物品類別, &t.商品名稱, &t.規格名稱, &t.出售金額, &t.數量, &t.交易日期,
                               &t.結帳狀況, &t.記錄序號})
        if (!c->isEmpty()) {
          緩衝.insert(c->data_ptr().d);
          字數 += c->size() + 1;
        }
    EXPECT_EQ(緩衝.size(), 1u) << round;
    EXPECT_EQ(w.交易表[0].交易日期, u"5日"_qs);
    EXPECT_TRUE(w.交易表[2].交易日期.isNull());
    EXPECT_EQ(w.交易表[2].記錄序號, u"3"_qs);
    // Room for the listed cells (each ended by a 0) and the empty ones' ends.
    EXPECT_LE(w.交易表[0].條碼編號.data_ptr().constAllocatedCapacity(), 字數 + 27) << round;
    w.讀取交易資料(3);
  }
}

TEST_F(月結測試, MonthExportWithoutLinesDoesNothing) {
  月結視窗& w = 開啟();
  Clipboard.SetText(u"留"_qs);
  w.轉至Excel_MouseUp(1);
  EXPECT_EQ(Clipboard.GetText(), u"留"_qs);
  EXPECT_TRUE(env.boxes.empty());
}

TEST_F(交易測試, ExportOfTheMonthCarriesTheRunningTotal) {
  月結視窗& w = 三月();
  shoptest::click(w.轉至Excel(1));
  EXPECT_EQ(Clipboard.GetText(),
            u"條碼\t分類\t品名\t規格\t交易價\t數量\t交易日期\t結帳狀況\t累積金額\r\n"
            "471\t飲料\t紅茶\t大\t20\t2\t\t未結帳\t170\r\n"
            "471\t飲料\t綠茶\t大\t50\t0\t9日\t\t150\r\n"
            "471\t飲料\t紅茶\t大\t100\t3\t5日\t未結帳\t100\r\n"_qs);
  // A new statement hides the frame; a month without the customer's lines
  // says so and leaves the list.
  查詢(w, u"甲"_qs, u"2024年"_qs);
  EXPECT_FALSE(w.取或資料窗.visible());
  寫檔(ds::出售記錄檔名(2024, 4), 銷售(u"2024年4月5日"_qs, u"乙"_qs, u"未結帳"_qs, u"1"_qs));
  w.讀取交易資料(4);
  EXPECT_EQ(env.boxes.back().text, u"抱歉查無 2024年4 月份的 取貨記錄"_qs);
  EXPECT_EQ(w.取貨清單.listCount(), 4);
  const size_t n = env.boxes.size();
  w.讀取交易資料(6);  // no file: silent
  EXPECT_EQ(env.boxes.size(), n);
}

// ---- Print options ---------------------------------------------------------------------------

TEST_F(月結測試, SpacingBoxesTakeDigitsOnly) {
  月結視窗& w = 開啟();
  // The toolbar on the page panel, both on screen (a box out of sight takes
  // no key).
  w.列印範圍.Visible = true;
  w.紙張設定窗.Visible = true;
  struct 例 {
    TextBox* 框;
    const char* 先;
    const char* 鍵;
    const char* 後;
  };
  const 例 例們[] = {{&w.標題距離, "", "5", "05"}, {&w.左右距離, "", "x", "0"}, {&w.上下距離, "", "5", "5"},
                     {&w.上下距離, "12", "a3", "123"}, {&w.標題距離, "123", "4", "123"}};
  for (const 例& c : 例們) {
    c.框->Text = QString::fromUtf8(c.先);
    c.框->SetFocus();  // selects the whole text
    c.框->SelStart = static_cast<int>(c.框->text().size());
    shoptest::typeText(*c.框, QString::fromUtf8(c.鍵));
    EXPECT_EQ(c.框->text(), QString::fromUtf8(c.後)) << c.鍵;
  }
  w.上下距離.Text = QString();
  shoptest::pressKey(w.上下距離, vbKeyBack);
  EXPECT_EQ(w.上下距離.text(), u"0"_qs) << "an empty box becomes 0 at KeyUp";
  // A palette release with no label chosen changes nothing.
  w.色彩選項.Visible = true;
  w.點選.Text = QString();
  shoptest::mouseUp(w.色彩選項, vbLeftButton, 300, 300);
  EXPECT_TRUE(w.色彩選項.visible());
  EXPECT_FALSE(w.文字選窗.visible());
}

}  // namespace
}  // namespace monthly_accounts
