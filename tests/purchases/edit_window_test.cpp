// The purchase edit window: filling it from the chosen line, its keys, pad
// and total, the zero checks, and the confirm that checks the stored line
// first and then rewrites the month file, with the purchase's stock lot
// corrected in the same action when the user agrees.
#include <gtest/gtest.h>

#include <QDir>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "purchases/fixture.h"
#include "purchases/purchases_window.h"
#include "support/harness.h"

namespace purchases {
namespace {

using namespace platform;
namespace ds = data_store;

const QString k三月 = u"\\進貨資料\\2026年3月進貨記錄.bat"_qs;

QString 進貨行(const QString& 廠商, const QString& 日期, const QString& 類, const QString& 名, const QString& 規,
               const QString& 價, const QString& 量, const QString& 金額, const QString& 結法) {
  return u"\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"%7\",\"%8\",\"%9\",\"\",\"\",35\r\n"_qs.arg(
      廠商, 日期, 類, 名, 規, 價, 量, 金額, 結法);
}

// A stock lot line with its purchase date, price, quantity and supplier.
QString 批行(const QString& 類, const QString& 名, const QString& 規, const QString& 日期, const QString& 價,
             const QString& 量, const QString& 廠商) {
  return u"\"471\",\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"3\",\"\",\"6個月\",\"1\",\"%7\",\"\",\"\",\"備\",42\r\n"_qs
      .arg(類, 名, 規, 日期, 價, 量, 廠商);
}

const QString k行0 = 進貨行(u"甲商"_qs, u"2026年3月2日"_qs, u"文具"_qs, u"筆"_qs, u"大"_qs, u"10"_qs, u"5"_qs,
                            u"50"_qs, u"月結"_qs);
const QString k行1 = 進貨行(u"乙商"_qs, u"2026年3月5日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"12.5"_qs, u"4"_qs,
                            u"50"_qs, u"現金"_qs);
const QString k行2 = 進貨行(u"甲商"_qs, u"2025年3月9日"_qs, u"文具"_qs, u"尺"_qs, QString(), u"3"_qs, u"2"_qs,
                            u"6.0"_qs, u"支票"_qs);
// The lot of line 1 is the third: another supplier's, then one sold from.
const QString k批0 = 批行(u"零食"_qs, u"糖"_qs, u"小"_qs, u"2026年3月5日"_qs, u"12.5"_qs, u"4"_qs, u"丙商"_qs);
const QString k批1 = 批行(u"零食"_qs, u"糖"_qs, u"小"_qs, u"2026年3月5日"_qs, u"12.5"_qs, u"3"_qs, u"乙商"_qs);
const QString k批2 = 批行(u"零食"_qs, u"糖"_qs, u"小"_qs, u"2026年3月5日"_qs, u"12.5"_qs, u"4"_qs, u"乙商"_qs);

class 修改窗測試 : public 進貨測試基底 {
 protected:
  void SetUp() override {
    進貨測試基底::SetUp();
    寫檔(k三月, k行0 + k行1 + k行2);
    寫檔(ds::庫存商品檔, k批0 + k批1 + k批2);
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // Line 行 of the month file chosen in the list of its year, as a click
  // captures it, and the edit window opened for it. The year is listed
  // first, as a user must before choosing a line.
  void 選定(進貨商窗& w, int 年, int 月, int 行) {
    if (w.清單年 != 年) {
      const int i = w.清單年份.findExact(QString::number(年) + u"年"_qs);
      ASSERT_GE(i, 0);
      w.清單年份.ListIndex = i;
      ASSERT_EQ(w.清單年, 年);
    }
    const ds::進貨記錄檔 檔 = ds::讀取進貨記錄檔(年, 月);
    ASSERT_LT(行, static_cast<int>(檔.記錄.size()));
    w.選定進貨 = 進貨商窗::選定進貨記錄{年, 月, 行, 檔.記錄[static_cast<size_t>(行)]};
    w.修改鈕.Enabled = true;
    w.修改鈕_MouseUp();
  }
  QStringList 日子(進貨商窗& w) {
    QStringList out;
    for (int i = 0; i < w.改日期.listCount(); ++i) out << w.改日期.List(i);
    return out;
  }
  void 確定(進貨商窗& w) {
    w.修改確定_MouseDown();
    w.修改確定_MouseUp();
  }
  // No temporary file of a rewrite is left in the purchase folder.
  void 無暫存檔() {
    const QStringList 檔 = QDir(env.folder() + u"/進貨資料"_qs).entryList(QDir::Files);
    EXPECT_EQ(檔, QStringList{u"2026年3月進貨記錄.bat"_qs});
    EXPECT_EQ(QDir(env.folder() + u"/出售資料"_qs).entryList({u"*.tmp~"_qs, u"*.jnl"_qs}, QDir::Files),
              QStringList{});
  }
};

// ---- Filling ------------------------------------------------------------------------------------

TEST_F(修改窗測試, FillsFromTheChosenLine) {
  進貨商窗& w = 開啟();
  EXPECT_FALSE(w.修改窗.visible());
  選定(w, 2026, 3, 1);
  EXPECT_TRUE(w.修改窗.visible());
  EXPECT_EQ(w.改廠商.Caption, u"廠商：乙商"_qs);
  EXPECT_EQ(w.改種類.Caption, u"分類：零食"_qs);
  EXPECT_EQ(w.改名稱.Caption, u"名稱：糖"_qs);
  EXPECT_EQ(w.改規格.Caption, u"規格：小"_qs);
  EXPECT_EQ(w.改日期.listCount(), 31);
  EXPECT_EQ(w.改日期.text(), u"5日"_qs);
  EXPECT_EQ(w.改進價.text(), u"12.5"_qs);
  EXPECT_EQ(w.改數量.text(), u"4"_qs);
  EXPECT_EQ(w.改金額.Caption, u"共計金額：50"_qs);
  EXPECT_EQ(w.改金額.Tag, u"50"_qs);
  EXPECT_TRUE(w.改結法(1).value());
  EXPECT_FALSE(w.可以修改.visible());
  // Any settlement but 現金 shows 月結; the stored total is shown as stored.
  選定(w, 2026, 3, 2);
  EXPECT_TRUE(w.改結法(0).value());
  EXPECT_EQ(w.改金額.Caption, u"共計金額：6.0"_qs);
  EXPECT_EQ(w.改金額.Tag, u"6"_qs);
}

struct 日數例 {
  int 年, 月;
  const char* 日期;
  int 天數;
  const char* 選日;
};

class 日數 : public 修改窗測試, public ::testing::WithParamInterface<日數例> {};

TEST_P(日數, DayListOfTheRecordsMonthInTheListsYear) {
  const 日數例 c = GetParam();
  寫檔(ds::進貨記錄檔名(c.年, c.月),
       進貨行(u"甲商"_qs, QString::fromUtf8(c.日期), u"文具"_qs, u"筆"_qs, QString(), u"1"_qs, u"1"_qs, u"1"_qs,
              u"月結"_qs));
  進貨商窗& w = 開啟();
  // Opened first for a March record: the list is replaced, not extended.
  選定(w, 2026, 3, 0);
  選定(w, c.年, c.月, 0);
  QStringList 應有;
  for (int d = 1; d <= c.天數; ++d) 應有 << QString::number(d) + u"日"_qs;
  EXPECT_EQ(日子(w), 應有);
  EXPECT_EQ(w.改日期.text(), QString::fromUtf8(c.選日));
}

INSTANTIATE_TEST_SUITE_P(二月, 日數,
                         ::testing::Values(日數例{2012, 2, "2012年2月29日", 29, "29日"},
                                           日數例{2013, 2, "2013年2月3日", 28, "3日"},
                                           // A date that is no date: the file's month, the first day.
                                           日數例{2024, 2, "2024年2月30日", 29, "1日"},
                                           日數例{2023, 2, "", 28, "1日"},
                                           // The month of the date, in the year of the list.
                                           日數例{2024, 2, "2023年2月28日", 29, "28日"}));

// The change button is one picture button: a release opens the edit window
// once and leaves the pressed look; greyed, it opens nothing.
TEST_F(修改窗測試, TheChangeButtonOpensTheWindowWithItsLook) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  w.修改窗.Visible = false;
  w.修改外觀鈕.灰化(false);
  shoptest::mouseDown(w.修改鈕, vbLeftButton, 10, 10);
  shoptest::mouseUp(w.修改鈕, vbLeftButton, 10, 10);
  EXPECT_TRUE(w.修改窗.visible());
  EXPECT_EQ(w.修改外觀鈕.目前外觀(), ui_common::外觀::凹);
  // The confirm stays shown while pressed (showing its pressed look), so the
  // release reaches it.
  w.改數量.Text = u"6"_qs;
  env.answers({vbNo});
  shoptest::mouseDown(w.修改確定, vbLeftButton, 10, 10);
  EXPECT_TRUE(w.修改確定.visible());
  EXPECT_EQ(w.修改確定.picture(), w.Image3.picture());
  shoptest::mouseUp(w.修改確定, vbLeftButton, 10, 10);
  EXPECT_FALSE(w.修改窗.visible()) << "the change was made";
  EXPECT_FALSE(w.修改確定.picture() == w.Image3.picture());
  // A rebuild clears the choice and greys the button: a release does nothing.
  w.清單年份_Click();
  EXPECT_FALSE(w.修改窗.visible());
  shoptest::mouseDown(w.修改鈕, vbLeftButton, 10, 10);
  shoptest::mouseUp(w.修改鈕, vbLeftButton, 10, 10);
  EXPECT_FALSE(w.修改窗.visible());
  EXPECT_EQ(w.修改外觀鈕.目前外觀(), ui_common::外觀::灰);
}

// ---- Keys, the pad and the total ------------------------------------------------------------------

TEST_F(修改窗測試, BoxesTakeDigitsAndThePriceAPointTypedOrPasted) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  shoptest::typeText(w.改進價, u"a1-2.5x"_qs);
  EXPECT_EQ(w.改進價.text(), u"12.5"_qs);
  shoptest::typeText(w.改數量, u"3.,b6"_qs);
  EXPECT_EQ(w.改數量.text(), u"36"_qs);
  EXPECT_EQ(w.改金額.Caption, u"共計金額：450"_qs);
  EXPECT_EQ(w.改金額.Tag, u"450"_qs);
  // Pastes go through the same filter: no quote, letter or sign gets in.
  for (auto paste : {&shoptest::pasteCtrlV, &shoptest::pasteShiftInsert, &shoptest::pasteFromMenu}) {
    w.改數量.Text = u"1"_qs;
    Clipboard.SetText(u"\"-7.5x"_qs);
    w.改數量.SetFocus();
    w.改數量.SelStart = 1;
    paste(w.改數量);
    EXPECT_TRUE(w.改數量.text() == u"1"_qs || w.改數量.text() == u"175"_qs) << w.改數量.text().toStdString();
  }
  // The day box takes no key; only a pick changes it.
  const QString 日 = w.改日期.text();
  shoptest::typeText(w.改日期, u"9\b"_qs);
  shoptest::pressKey(w.改日期, vbKeyDown);
  EXPECT_EQ(w.改日期.text(), 日);
}

TEST_F(修改窗測試, CoverFollowsBothNumbers) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  ASSERT_FALSE(w.可以修改.visible());
  struct 步 {
    TextBox* 框;
    const char* 文字;
    bool 蓋;
  };
  const 步 步驟[] = {{&w.改進價, "", false},  // emptied: the cover as it was
                     {&w.改數量, "0", true},
                     {&w.改數量, "2", true},  // the empty price still counts 0
                     {&w.改進價, "3", false},
                     {&w.改進價, "0.00", true},
                     {&w.改進價, "1", false},
                     {&w.改數量, "0", true}};
  for (const 步& s : 步驟) {
    s.框->Text = QString::fromUtf8(s.文字);
    EXPECT_EQ(w.可以修改.visible(), s.蓋) << s.文字;
  }
}

TEST_F(修改窗測試, PadOnPriceAndQuantity) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  w.改數量.Text = QString();
  shoptest::click(w.改數量);
  EXPECT_TRUE(w.數字框.visible());
  EXPECT_EQ(w.鍵盤目標, 3);
  // Below the edit window, leaving the total and the settlement in sight.
  EXPECT_EQ(w.數字框.top(), w.查檔案區.top() + w.修改窗.top() + w.修改窗.height() + 15);
  EXPECT_LE(w.數字框.top() + w.數字框.height(), w.height());
  EXPECT_EQ(w.數字框.left(), w.修改窗.left() + w.查檔案區.left() + w.改數量.left() - 480);
  // 5 除 2 confirm: a whole number, half to even; the point key does nothing.
  for (int k : {5, 11, 17, 2, 10}) w.鍵盤.數字按鈕_MouseUp(k);
  EXPECT_EQ(w.改數量.text(), u"2"_qs);
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_EQ(w.改金額.Tag, u"25"_qs);
  // 1 除 3 confirm on the price: money to four decimals.
  w.改進價.Text = QString();
  shoptest::click(w.改進價);
  EXPECT_EQ(w.鍵盤目標, 2);
  for (int k : {1, 17, 3, 10}) w.鍵盤.數字按鈕_MouseUp(k);
  EXPECT_EQ(w.改進價.text(), u"0.3333"_qs);
  EXPECT_EQ(w.改金額.Tag, u"0.6666"_qs);
  // A negative price made on the pad shows the cover.
  w.改進價.Text = QString();
  shoptest::click(w.改進價);
  for (int k : {0, 15, 5, 10}) w.鍵盤.數字按鈕_MouseUp(k);
  EXPECT_EQ(w.改進價.text(), u"-5"_qs);
  EXPECT_TRUE(w.可以修改.visible());
  // Typing in a box hides the pad.
  shoptest::click(w.改數量);
  shoptest::typeText(w.改數量, u"4"_qs);
  EXPECT_FALSE(w.數字框.visible());
}

// ---- Confirming ------------------------------------------------------------------------------------

TEST_F(修改窗測試, TypedNumbersTidiedAndTheLineRewrittenByteForByte) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  shoptest::typeText(w.改進價, u"12.50"_qs);
  shoptest::typeText(w.改數量, u"007"_qs);
  w.改日期.ListIndex = 14;
  w.改結法(0).Value = true;
  env.answers({vbNo});
  env.boxes.clear();
  確定(w);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, u"修改庫存提示"_qs);
  EXPECT_EQ(env.boxes[0].text, u"修改進貨資料時，是否一併修改 零食糖小 庫存的數量 ?"_qs);
  EXPECT_EQ(env.boxes[0].flags, vbYesNo | vbQuestion);
  EXPECT_EQ(w.改進價.text(), u"12.5"_qs);
  EXPECT_EQ(w.改數量.text(), u"7"_qs);
  const QString 新1 = 進貨行(u"乙商"_qs, u"2026年3月15日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"12.5"_qs, u"7"_qs,
                             u"87.5"_qs, u"月結"_qs);
  EXPECT_EQ(讀檔(k三月), k行0 + 新1 + k行2);
  EXPECT_EQ(讀檔(ds::庫存商品檔), k批0 + k批1 + k批2) << "No leaves the lot";
  EXPECT_FALSE(w.修改窗.visible());
  EXPECT_TRUE(w.修改確定.visible());
  EXPECT_FALSE(w.選定進貨.has_value());
  無暫存檔();
}

TEST_F(修改窗測試, ConfirmAtOnceKeepsTheStoredTotalAndTakesTheListsYear) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 2);
  env.answers({vbNo});
  確定(w);
  // The year of the list, the month of the date; the total's value; 月結.
  EXPECT_EQ(讀檔(k三月), k行0 + k行1 +
                             進貨行(u"甲商"_qs, u"2026年3月9日"_qs, u"文具"_qs, u"尺"_qs, QString(), u"3"_qs,
                                    u"2"_qs, u"6"_qs, u"月結"_qs));
}

TEST_F(修改窗測試, YesCorrectsTheFirstMatchingLotWithTheRecord) {
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  w.改進價.Text = u"11"_qs;
  w.改數量.Text = u"6"_qs;
  w.改日期.ListIndex = 0;
  env.answers({vbYes});
  env.boxes.clear();
  確定(w);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(讀檔(k三月), k行0 +
                             進貨行(u"乙商"_qs, u"2026年3月1日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"11"_qs,
                                    u"6"_qs, u"66"_qs, u"現金"_qs) +
                             k行2);
  EXPECT_EQ(讀檔(ds::庫存商品檔),
            k批0 + k批1 + 批行(u"零食"_qs, u"糖"_qs, u"小"_qs, u"2026年3月1日"_qs, u"11"_qs, u"6"_qs, u"乙商"_qs));
  EXPECT_EQ(ds::選定序號, 2);
  EXPECT_EQ(std::as_const(ds::庫存商品表)[2].庫存數量, u"6"_qs);
  無暫存檔();
}

TEST_F(修改窗測試, YesWithoutTheLotWarnsAndStillRewritesTheRecord) {
  寫檔(ds::庫存商品檔, k批0 + k批1);
  ASSERT_TRUE(ds::讀取庫存資料());
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  w.改數量.Text = u"8"_qs;
  env.answers({vbYes});
  env.boxes.clear();
  確定(w);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, u"提示"_qs);
  EXPECT_EQ(env.boxes[1].icon(), vbExclamation);
  EXPECT_EQ(env.boxes[1].text,
            u"找不到 進貨時的庫存品，無法進行修改\r\n若進貨庫存有進行出售了將無法進行修改，需手動到庫存功能中進行修改"_qs);
  EXPECT_EQ(讀檔(k三月), k行0 +
                             進貨行(u"乙商"_qs, u"2026年3月5日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"12.5"_qs,
                                    u"8"_qs, u"100"_qs, u"現金"_qs) +
                             k行2);
  EXPECT_EQ(讀檔(ds::庫存商品檔), k批0 + k批1);
}

struct 零例 {
  const char* 價;
  const char* 量;
  const char* 訊息;
  bool 改價;  // the message is about the price box
};

class 零值 : public 修改窗測試, public ::testing::WithParamInterface<零例> {};

TEST_P(零值, ZeroPriceOrQuantityStoresNothing) {
  const 零例 c = GetParam();
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  w.改進價.Text = QString::fromUtf8(c.價);
  w.改數量.Text = QString::fromUtf8(c.量);
  env.boxes.clear();
  確定(w);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, QString::fromUtf8(c.訊息));
  EXPECT_EQ(env.boxes[0].title, u"提示"_qs);
  EXPECT_EQ(env.boxes[0].icon(), vbInformation);
  EXPECT_EQ((c.改價 ? w.改進價 : w.改數量).text(), u"0"_qs);
  EXPECT_TRUE(w.可以修改.visible());
  EXPECT_TRUE(w.修改確定.visible());
  EXPECT_TRUE(w.修改窗.visible());
  EXPECT_EQ(讀檔(k三月), k行0 + k行1 + k行2);
  // A positive number takes the cover away and the confirm works again.
  w.改進價.Text = u"2"_qs;
  w.改數量.Text = u"2"_qs;
  EXPECT_FALSE(w.可以修改.visible());
  env.answers({vbNo});
  確定(w);
  EXPECT_FALSE(w.修改窗.visible());
  EXPECT_NE(讀檔(k三月), k行0 + k行1 + k行2);
}

INSTANTIATE_TEST_SUITE_P(零, 零值,
                         ::testing::Values(零例{"", "4", "進價金額 不能等於 0", true},
                                           零例{"0.00", "4", "進價金額 不能等於 0", true},
                                           零例{"12", "0", "進貨數量 不能等於 0", false},
                                           零例{"0", "0", "進價金額 不能等於 0", true}));

// ---- The change over the file as it is now; both files or neither ------------------------------

struct 變更例 {
  const char* 名;
  int 變更;  // 0 file gone, 1 another line removed, 2 the line changed, 3 the line removed, 4 file damaged
  bool 存;   // the change stored (else refused: both files untouched)
};

class 記錄已變 : public 修改窗測試, public ::testing::WithParamInterface<變更例> {};

TEST_P(記錄已變, TheChangeGoesOnTheFileAsItIsOrBothFilesStayUntouched) {
  const 變更例 c = GetParam();
  進貨商窗& w = 開啟();
  選定(w, 2026, 3, 1);
  QString 月檔;
  switch (c.變更) {
    case 0: deleteFile(k三月); break;
    case 1: 月檔 = k行1 + k行2; break;
    case 2: 月檔 = k行0 + QString(k行1).replace(u"\"4\""_qs, u"\"3\""_qs) + k行2; break;
    case 3: 月檔 = k行0; break;
    case 4: 月檔 = k行0 + k行1 + u"\"甲商\",\"2026年3月9日\"\r\n"_qs; break;
  }
  if (!月檔.isEmpty()) 寫檔(k三月, 月檔);
  w.改數量.Text = u"9"_qs;
  env.answers({vbYes});
  env.boxes.clear();
  確定(w);
  EXPECT_FALSE(w.修改窗.visible());
  EXPECT_FALSE(w.選定進貨.has_value());
  if (c.存) {
    // The line changed where the file holds it now (a file removed is made
    // again from the lines listed), and its lot with it.
    const QString 改行 = 進貨行(u"乙商"_qs, u"2026年3月5日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"12.5"_qs, u"9"_qs,
                              u"112.5"_qs, u"現金"_qs);
    EXPECT_EQ(讀檔(k三月), c.變更 == 0 ? k行0 + 改行 + k行2 : 改行 + k行2);
    EXPECT_EQ(std::as_const(ds::庫存商品表)[2].庫存數量, u"9"_qs);
    for (const auto& b : env.boxes) EXPECT_NE(b.title, u"錯誤提示"_qs) << b.text.toStdString();
    // The list shows the file written as a reading of it shows it.
    auto 清單 = [&w] {
      QStringList out;
      for (int i = 0; i < w.進貨清單.listCount(); ++i) out << w.進貨清單.List(i);
      return out;
    };
    const QStringList 改後 = 清單();
    EXPECT_TRUE(改後.join(u'\n').contains(u"112.5"_qs));
    w.清單年份_Click();
    EXPECT_EQ(改後, 清單());
    return;
  }
  // The refusal, then the list read again: a damaged month offers its
  // rewrite (answered No: the file stays). No stock question.
  ASSERT_EQ(env.boxes.size(), c.變更 == 4 ? 2u : 1u);
  for (const auto& b : env.boxes) EXPECT_NE(b.title, u"修改庫存提示"_qs);
  EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
  if (c.變更 == 4) {
    EXPECT_EQ(env.boxes[1].flags, vbYesNo | vbExclamation);
  } else {
    EXPECT_TRUE(env.boxes[0].text.startsWith(u"檔案在讀取之後已經被其他程式變更"_qs)) << env.boxes[0].text.toStdString();
    EXPECT_EQ(env.boxes[0].icon(), vbExclamation);
  }
  EXPECT_EQ(讀檔(k三月), 月檔);
  EXPECT_EQ(讀檔(ds::庫存商品檔), k批0 + k批1 + k批2);
  EXPECT_EQ(std::as_const(ds::庫存商品表)[2].庫存數量, u"4"_qs);
}

INSTANTIATE_TEST_SUITE_P(變更, 記錄已變,
                         ::testing::Values(變更例{"gone", 0, true}, 變更例{"moved", 1, true},
                                           變更例{"changed", 2, false}, 變更例{"removed", 3, false},
                                           變更例{"damaged", 4, false}),
                         [](const ::testing::TestParamInfo<變更例>& i) { return std::string(i.param.名); });

TEST_F(修改窗測試, AFailingFileLeavesBothFilesAndTheLotAsTheyWere) {
  for (const char* 檔 : {"庫存商品", "3月進貨"}) {
    SCOPED_TRACE(檔);
    進貨商窗& w = 開啟();
    選定(w, 2026, 3, 1);
    w.改數量.Text = u"9"_qs;
    const QString 名 = QString::fromUtf8(檔);
    setWriteFaultHook([名](const QString& p) { return p.contains(名) ? 28 : 0; });
    env.answers({vbYes});
    env.boxes.clear();
    確定(w);
    setWriteFaultHook(nullptr);
    ASSERT_EQ(env.boxes.size(), 2u);
    EXPECT_EQ(env.boxes[1].title, u"錯誤提示"_qs);
    EXPECT_EQ(讀檔(k三月), k行0 + k行1 + k行2);
    EXPECT_EQ(讀檔(ds::庫存商品檔), k批0 + k批1 + k批2);
    const ds::庫存批& 批 = std::as_const(ds::庫存商品表)[2];
    EXPECT_EQ(批.庫存數量, u"4"_qs);
    EXPECT_EQ(批.進貨日期, u"2026年3月5日"_qs);
    // The window stays open with the edit, ready to try again: stored at
    // the next press once the disk is mended.
    EXPECT_TRUE(w.修改窗.visible());
    EXPECT_TRUE(w.修改確定.visible());
    無暫存檔();
    env.answers({vbYes});
    確定(w);
    EXPECT_FALSE(w.修改窗.visible());
    EXPECT_EQ(讀檔(k三月), k行0 +
                              進貨行(u"乙商"_qs, u"2026年3月5日"_qs, u"零食"_qs, u"糖"_qs, u"小"_qs, u"12.5"_qs,
                                     u"9"_qs, u"112.5"_qs, u"現金"_qs) +
                              k行2);
    EXPECT_EQ(std::as_const(ds::庫存商品表)[2].庫存數量, u"9"_qs);
    寫檔(k三月, k行0 + k行1 + k行2);
    寫檔(ds::庫存商品檔, k批0 + k批1 + k批2);
    ASSERT_TRUE(ds::讀取庫存資料());
    Unload(w);
    shoptest::settle();
  }
}

}  // namespace
}  // namespace purchases
