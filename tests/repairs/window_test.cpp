// The repair window driven offscreen: opening and its sizes, the boards
// (paging, days waiting, fees, states), receiving an order, marking it
// repaired, modifying it per view, pick-up and deletion (byte for byte on
// the file, with a remark over lines and orders kept beyond 999), failed
// and refused writes, the history list and its export, the number pad, the
// calendar, the goods picker and the receipt.
#include "repairs/repair_window.h"

#include <QApplication>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "app/windows.h"
#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "repairs/repair_texts.h"
#include "repairs/window_fixture.h"
#include "support/data_files.h"
#include "support/harness.h"
#include "support/window_fixture.h"
#include "ui_common/main_window_link.h"

namespace repairs {
namespace {

using namespace platform;
namespace ds = data_store;
using shoptest::寫入;
using shoptest::檔案應為;

// An order as a rewrite writes it.
QString 行(const QString& 狀態, const QString& 商品, const QString& 登記 = u"2024年5月10日"_qs,
          const QString& 修好 = QString(), const QString& 費 = QString(), const QString& 手續 = QString(),
          const QString& 人 = u"王小明"_qs, const QString& 備註 = QString(), const QString& 位置 = QString()) {
  // Fourteen fields in file order, each put between quotes as it is. Nothing is escaped, so a
  // quote inside an argument reaches the file raw; the damage-message test counts on that with
  // 冰"箱.
  QStringList f{狀態, 人, u"0912345678"_qs, QString(), 商品, QString(), u"不開機"_qs, 備註, 登記, 修好, 費, 手續, 位置, QString()};
  QString s;
  for (const QString& x : f) s += u"\""_qs + x + u"\","_qs;
  // Rewritten orders end in a bare 30 and have a quoted state. An order just appended has an
  // unquoted 0 and ends in 50, so tests that need that form spell the line out instead of calling
  // this helper.
  return s + u"30\r\n"_qs;
}

// Copies the entries from index 0, so for the history list the heading line comes first and the
// newest order is entry 1.
QStringList 清單行(const ListBox& l) {
  QStringList out;
  for (int i = 0; i < l.listCount(); ++i) out << l.List(i);
  return out;
}

// Inherits the clock set to 2024年5月15日 and a folder without an orders file; a test that needs
// orders writes them before it calls 開啟(), since opening reads the file.
class 維修測試 : public 維修視窗基底 {
 protected:
  QByteArray 檔() { return readAll(ds::維修記錄檔); }
  // Titles of the boxes shown since env.boxes was last cleared, questions included. Comparing the
  // whole list also proves that no further box came up, so clear env.boxes before the step under
  // test.
  QStringList 標題() const {
    QStringList t;
    for (const auto& b : env.boxes) t << b.title;
    return t;
  }
};

TEST(維修文字, FeesDaysAndStates) {
  // Fee texts count by the number they start with, after blanks: "12abc" is 12 and "1.50" is 1.5,
  // which makes 13.5. A text without a leading number counts as 0, so "abc" and "12.5" give 12.5.
  struct { const char* 費; const char* 手續; const char* 合計; } 費表[] = {
      {"1500", "0", "1500"}, {"1500", "200.5", "1700.5"}, {"", "", "0"}, {"12abc", "1.50", "13.5"},
      {" 300", "50", "350"},  {"abc", "12.5", "12.5"}};
  for (const auto& c : 費表)
    EXPECT_EQ(費用合計(QString::fromUtf8(c.費), QString::fromUtf8(c.手續)), QString::fromUtf8(c.合計)) << c.費 << "+" << c.手續;
  EXPECT_EQ(費用文字(u"12abc"_qs), u"12"_qs);
  EXPECT_EQ(費用文字(u"1.50"_qs), u"1.5"_qs);
  EXPECT_EQ(費用文字(QString()), u"0"_qs);
  const Date 今天{2024, 5, 15};
  // From 2023年5月15日 to 2024年5月15日 is 366 days because 29 February 2024 lies between. A day that
  // does not exist, such as 2月30日, gives empty texts like any unreadable date, not a day rolled
  // over into March.
  struct { const char* 日期; const char* 天; const char* 月日; } 天表[] = {
      {"2024年5月15日", "0 天", "5月15日"}, {"2024年5月14日", "1 天", "5月14日"},
      {"2023年5月15日", "366 天", "5月15日"}, {"2024年2月30日", "", ""}, {"", "", ""}, {"昨天", "", ""}};
  for (const auto& c : 天表) {
    EXPECT_EQ(等待天數(QString::fromUtf8(c.日期), 今天), QString::fromUtf8(c.天)) << c.日期;
    EXPECT_EQ(月日文字(QString::fromUtf8(c.日期)), QString::fromUtf8(c.月日)) << c.日期;
  }
  // Empty and non-numeric states count as 0, in repair, so such an order still appears on a board.
  // A fraction gives -1 instead of being cut to 1, which would pass it off as repaired.
  struct { const char* 狀態; int 值; } 狀態表[] = {{"", 0}, {"0", 0}, {"x", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"1.5", -1}};
  for (const auto& c : 狀態表) EXPECT_EQ(狀態值(QString::fromUtf8(c.狀態)), c.值) << c.狀態;
}

TEST_F(維修測試, OpensWithoutAFileEmptyAndSizedByTheScreen) {
  // An 800-pixel screen is narrower than the design: the window takes the
  // screen's width.
  struct { int 寬像素, 高像素; int 寬, 高, 離開左, 說明上; } 表[] = {
      {1024, 768, 15000, 10500, 13650, 10110}, {1023, 768, 12090, 9000, 10680, 8610}, {800, 600, 12000, 9000, 10680, 8610}};
  // The layout changes between 1023 and 1024 pixels. At 15 twips to a pixel an 800-pixel screen is
  // 12000 twips wide, less than the 12090 used at 1023, hence the third row's 12000 while its
  // height stays 9000.
  for (const auto& c : 表) {
    SCOPED_TRACE(c.寬像素);
    env.setScreen(c.寬像素, c.高像素);
    維修視窗& w = 開啟();
    // All of it on the screen.
    EXPECT_TRUE(QRect(0, 0, Screen.Width(), Screen.Height()).contains(QRect(w.left(), w.top(), w.width(), w.height())));
    // The check before this one is in twips and covers the window's own numbers; this one is in
    // pixels and includes the frame the window system draws around it.
    EXPECT_TRUE(QRect(0, 0, c.寬像素, c.高像素).contains(w.widget()->frameGeometry()));
    EXPECT_EQ(w.width(), c.寬);
    EXPECT_EQ(w.height(), c.高);
    EXPECT_EQ(w.離開.left(), c.離開左);
    EXPECT_EQ(w.說明框.top(), c.說明上);
    EXPECT_EQ(w.tag(), QString::number(c.寬像素));
    if (c.寬 == 15000) {
      EXPECT_EQ(w.說明框.width(), 14910);
      EXPECT_EQ(w.維修資料清單.width(), 14520);
      EXPECT_EQ(w.維修資料清單.height(), 8480);
      EXPECT_EQ(w.關閉清單.left(), 14460);
    }
    // With no orders read, the reload timer has stopped, nothing is chosen to delete and there is
    // no collected order to look up.
    EXPECT_FALSE(w.讀取會員資料.enabled());
    EXPECT_FALSE(w.刪除.enabled());
    EXPECT_FALSE(w.修好查詢.enabled());
    EXPECT_TRUE(w.送修字A(0).tag().isEmpty());
    EXPECT_EQ(w.日曆.選擇日期.text(), u"2024年5月15日"_qs);
    EXPECT_FALSE(w.日期框.visible());
    EXPECT_TRUE(env.boxes.empty());
    // The window must be gone before the next size is tried: the sizes are checked on a window
    // opened after setScreen, not on one that is resized.
    w.離開_Click();
    shoptest::settle();
  }
}

TEST_F(維修測試, ExitAndACloseByTheWindowSystemReturnToTheMainWindowWithItsReload) {
  // First round by the exit button, second by closing the host widget; both have to unload the
  // window, show the main window again and start its file reading.
  for (bool 系統 : {false, true}) {
    維修視窗& w = 開啟();
    if (系統) w.hostWidget()->close();
    else shoptest::click(w.離開);
    shoptest::settle();
    EXPECT_FALSE(isLoaded<維修視窗>());
    EXPECT_TRUE(ui_common::主視窗().視窗().Visible);
    EXPECT_TRUE(ui_common::主視窗().讀取檔案().Enabled);
    // Switched off again so that the second round cannot pass on the value the first one left
    // behind.
    ui_common::主視窗().讀取檔案().Enabled = false;
  }
}

TEST_F(維修測試, BoardsPageTwentyOneRowsSteppingByTwenty) {
  // Pages start 20 orders apart but show 21 rows, so the last row of a page is the first of the
  // next: 45 orders give 1 to 21, 21 to 41 and 41 to 45.
  struct { int 筆; const char* 狀態; std::vector<std::vector<int>> 頁; } 表[] = {
      {21, "0", {{1, 21}, {21, 21}}},
      {22, "0", {{1, 21}, {21, 22}}},
      {45, "1", {{1, 21}, {21, 41}, {41, 45}}},
  };
  for (const auto& c : 表) {
    QString 內容;
    for (int i = 1; i <= c.筆; ++i) {
      內容 += 行(u"2"_qs, u"取走"_qs);  // collected orders between them are on no board
      內容 += 行(QString::fromUtf8(c.狀態), QStringLiteral("品%1").arg(i), u"2024年5月10日"_qs, u"2024年5月12日"_qs, u"10"_qs,
                u"0"_qs, QStringLiteral("人%1").arg(i));
    }
    寫入(ds::維修記錄檔, 內容);
    維修視窗& w = 開啟();
    // One loop serves both boards: state 0 looks at the in-repair board and its B arrows, state 1
    // at the repaired board and its A arrows.
    const bool 送修 = QString::fromUtf8(c.狀態) == u"0"_qs;
    Image& 下 = 送修 ? w.B窗下選 : w.A窗下選;
    Image& 上 = 送修 ? w.B窗上選 : w.A窗上選;
    for (size_t p = 0; p < c.頁.size(); ++p) {
      const int 首 = c.頁[p][0], 末 = c.頁[p][1];
      for (int r = 0; r < 21; ++r) {
        const int 單 = 首 + r;
        const QString 期望 = 單 <= 末 ? (送修 ? QStringLiteral("品%1").arg(單) : QStringLiteral("人%1").arg(單)) : QString();
        // The in-repair board is recognised by the goods and the repaired board by the customer's
        // name, which is why the two expected texts differ. Rows past the last order must be
        // empty.
        EXPECT_EQ(送修 ? w.送修字B(r).text() : w.兌換字B(r).caption(), 期望) << c.筆 << " page " << p << " row " << r;
        if (!送修) {
          EXPECT_EQ(w.確定取走(r).visible(), 單 <= 末);
        }
      }
      // The down arrow depends on the page being full, not on orders being left over. With exactly
      // 21 orders it is visible, and the second page shows order 21 alone.
      EXPECT_EQ(下.visible(), 末 - 首 + 1 == 21) << c.筆 << " page " << p;
      EXPECT_EQ(上.visible(), p > 0);
      if (p + 1 < c.頁.size()) shoptest::click(下);
    }
    // Back up one page.
    shoptest::click(上);
    // The board's Tag holds the offset of its first row. One page back from the last of 45 orders
    // is 20 * (3 - 2) = 20; with 21 or 22 orders it is 0.
    EXPECT_EQ((送修 ? w.修選窗B : w.修選窗A).tag(), QString::number(20 * (static_cast<int>(c.頁.size()) - 2)));
    EXPECT_TRUE(w.修好查詢.enabled());
    w.離開_Click();
    shoptest::settle();
  }
}

// A reload writes each board row in place: a row showing the same order
// is not touched, a row whose order changed is written once, a row left
// without an order is emptied.
TEST_F(維修測試, AReloadWritesOnlyTheBoardRowsThatChanged) {
  // Builds a file from the goods named, followed by one repaired order that is the same each time,
  // so the repaired board has no reason to change between two reads.
  auto 內容 = [](std::initializer_list<const char*> 品們) {
    QString t;
    for (const char* 品 : 品們) t += 行(u"0"_qs, QString::fromUtf8(品));
    t += 行(u"1"_qs, u"修好"_qs, u"2024年5月10日"_qs, u"2024年5月12日"_qs, u"10"_qs, u"0"_qs, u"王"_qs);
    return t;
  };
  寫入(ds::維修記錄檔, 內容({"甲", "乙", "丙"}));
  維修視窗& w = 開啟();
  // The counters are attached after the window has opened, so the first filling of the boards is
  // not counted and what remains is the work of the reload.
  std::map<int, int> 送修改, 修好改;
  w.送修字B.onChange = [&](int i) { ++送修改[i]; };
  w.兌換字B.onChange = [&](int i) { ++修好改[i]; };
  寫入(ds::維修記錄檔, 內容({"甲", "丙"}));
  w.讀取會員資料_Timer();
  // Going from 甲, 乙, 丙 to 甲, 丙 leaves row 0 alone, turns row 1 from 乙 to 丙 and empties row 2: one
  // write each for rows 1 and 2. Clearing the board first and filling it again would give higher
  // counts.
  const std::map<int, int> 期望{{1, 1}, {2, 1}};
  EXPECT_EQ(送修改, 期望);
  EXPECT_TRUE(修好改.empty());
  const char* 品[] = {"甲", "丙", ""};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(w.送修字B(r).text(), QString::fromUtf8(品[r])) << r;
  // The Tag holds the order's index; an empty one marks a row without an order.
  EXPECT_TRUE(w.送修字A(2).tag().isEmpty());
  EXPECT_EQ(w.兌換字B(0).caption(), u"王"_qs);
  EXPECT_TRUE(w.確定取走(0).visible());
  EXPECT_FALSE(w.確定取走(1).visible());
  // With no order left both boards are blank.
  寫入(ds::維修記錄檔, QString());
  w.讀取會員資料_Timer();
  EXPECT_TRUE(w.送修字B(0).text().isEmpty());
  EXPECT_TRUE(w.兌換字B(0).caption().isEmpty());
  EXPECT_FALSE(w.確定取走(0).visible());
}

// Emptying the repaired board with the focus on its first pick-up button
// moves the focus away once: no other pick-up button, hidden with it,
// holds the focus on the way (at capacity a reload empties the boards
// before it fills them again).
TEST_F(維修測試, EmptyingTheRepairedBoardMovesTheFocusOnOnce) {
  // Twenty-one repaired orders fill the board exactly, so each of its pick-up buttons is visible
  // and could catch the focus.
  QString 修好21;
  for (int i = 0; i < 21; ++i)
    修好21 += 行(u"1"_qs, QStringLiteral("品%1").arg(i), u"2024年5月10日"_qs, u"2024年5月12日"_qs, u"10"_qs);
  QString 已滿 = 修好21;
  // 1000 orders in the file, one more than the 999 the window reads. The first 21 stay the same,
  // so the same buttons must be visible again after the reload.
  for (int i = 21; i < 1000; ++i) 已滿 += 行(u"0"_qs, QStringLiteral("品%1").arg(i));
  const struct {
    const char* 情形;
    QString 重讀;
    bool 仍在;
  } 表[] = {{"no order left", QString(), false}, {"at capacity", 已滿, true}};
  for (const auto& c : 表) {
    SCOPED_TRACE(c.情形);
    寫入(ds::維修記錄檔, 修好21);
    維修視窗& w = 開啟();
    ASSERT_TRUE(w.確定取走(20).visible());
    // Qt gives a widget the focus only in the active window; without this the hasFocus check below
    // would fail before the reload is tested.
    QApplication::setActiveWindow(w.widget());
    w.確定取走(0).SetFocus();
    ASSERT_TRUE(w.確定取走(0).hasFocus());
    std::vector<QWidget*> 取得;
    // Connected after SetFocus, so that move is not recorded. The lambda writes to a vector local
    // to this round and must be disconnected before the round ends.
    const auto 連 = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { 取得.push_back(now); });
    寫入(ds::維修記錄檔, c.重讀);
    env.boxes.clear();
    w.讀取會員資料_Timer();
    QObject::disconnect(連);
    // One move at most: hiding the focused button may hand the focus on once, while hiding the
    // buttons one after another would pass it along the row and record several moves.
    EXPECT_LE(取得.size(), 1u);
    for (int i = 0; i < 21; ++i) {
      EXPECT_EQ(w.確定取走(i).visible(), c.仍在) << i;
      EXPECT_EQ(std::count(取得.begin(), 取得.end(), w.確定取走(i).widget()), 0) << i;
    }
    w.離開_Click();
    shoptest::settle();
  }
}

TEST_F(維修測試, BoardRowsShowDaysFeesAndOnlyTheStatesTheyHold) {
  // Indexes count from 0 over the whole file. State 3 at index 1 is on neither board, so from the
  // second row on a row number and its order's index differ: row 2 of the in-repair board is order
  // 3, and the repaired order is 4.
  寫入(ds::維修記錄檔, 行(QString(), u"空狀態"_qs, u"2024年5月15日"_qs) + 行(u"3"_qs, u"狀態三"_qs) +
                       行(u"0"_qs, u"昨天的"_qs, u"2024年5月14日"_qs) + 行(u"0"_qs, u"壞日期"_qs, u"五月"_qs) +
                       行(u"1"_qs, u"修好"_qs, u"2024年5月1日"_qs, u"2024年5月3日"_qs, u"1500"_qs, u"200.5"_qs));
  維修視窗& w = 開啟();
  EXPECT_EQ(w.送修字B(0).text(), u"空狀態"_qs);
  EXPECT_EQ(w.送修字A(0).caption(), u"5月15日"_qs);
  EXPECT_EQ(w.送修字D(0).caption(), u"0 天"_qs);
  EXPECT_EQ(w.送修字B(1).text(), u"昨天的"_qs);
  EXPECT_EQ(w.送修字D(1).caption(), u"1 天"_qs);
  EXPECT_EQ(w.送修字B(2).text(), u"壞日期"_qs);
  EXPECT_EQ(w.送修字A(2).caption(), QString());
  EXPECT_EQ(w.送修字D(2).caption(), QString());
  EXPECT_EQ(w.送修字A(2).tag(), u"3"_qs);
  EXPECT_TRUE(w.送修字B(3).text().isEmpty());
  EXPECT_EQ(w.兌換字A(0).caption(), u"5月3日"_qs);
  EXPECT_EQ(w.兌換字D(0).caption(), u"1700.5"_qs);
  EXPECT_EQ(w.確定取走(0).tag(), u"4"_qs);
  // The history button needs an order in state 2, which this file has not.
  EXPECT_FALSE(w.修好查詢.enabled()) << "state 3 is no collected order";
  // Hover: the in-repair row's item and fault; beyond the rows nothing moves.
  shoptest::mouseMove(w.送修區, 300, 300 + 100);
  EXPECT_EQ(w.查詢(0).caption(), u"昨天的"_qs);
  EXPECT_EQ(w.查詢(1).caption(), u"不開機"_qs);
  EXPECT_EQ(w.操縱說明1.caption(), u"若送修商品修好、可點擊(送修商品)完成修好記錄"_qs);
  // Rows are 300 high, so the 21 rows end at 6300 and 6305 is just past them: no row is marked and
  // the texts of the last row pointed at stay.
  w.送修區_MouseMove(6305);
  EXPECT_FALSE(w.位置框.visible());
  EXPECT_EQ(w.查詢(0).caption(), u"昨天的"_qs);
  shoptest::mouseMove(w.已修區, 300, 100);
  EXPECT_EQ(w.查詢(0).caption(), u"修好"_qs);
  EXPECT_EQ(w.操縱說明1.caption(), u"指向送修商敏、顯示維修資料"_qs);
  // A click on the box of an empty row opens nothing; a click on a box opens
  // the order of that box's row.
  shoptest::mouseMove(w.送修區, 300, 300 * 5 + 100);
  shoptest::click(w.送修字B(5));
  EXPECT_FALSE(w.新增維修窗.visible());
  // The box's own row opens, wherever the highlight stands.
  w.位置框.Tag = "5";
  w.送修字B_Click(1);
  EXPECT_TRUE(w.新增維修窗.visible());
  // Index in the file, not the row: row 1 of the board is order 2, because the state 3 order
  // stands between them.
  EXPECT_EQ(w.選定維修, 2);
  EXPECT_EQ(w.送修商品.text(), u"昨天的"_qs);
  // The Tag of 修改 tells which view the order was opened in: 1 in repair, 2 repaired, 3 collected.
  // ModifyingWritesWhatEachViewOwns shows what each one stores.
  EXPECT_EQ(w.修改.tag(), u"1"_qs);
}

TEST_F(維修測試, ReceivingAnOrderAppendsItOnceAndTheBoardShowsIt) {
  維修視窗& w = 開啟();
  shoptest::click(w.新增維修);
  EXPECT_TRUE(w.新增維修窗.visible());
  EXPECT_EQ(w.新增維修窗.height(), 3560);
  EXPECT_EQ(w.登記日期.text(), u"2024年5月15日"_qs);
  EXPECT_FALSE(w.新增儲存.enabled());
  EXPECT_EQ(w.操縱說明1.caption(), u"請輸入 維修基本資料"_qs);
  // The return typed at the end adds nothing to the one-line name, while in the remark below it
  // makes a line break. The quote has to be kept out because the file puts fields between quotes.
  shoptest::typeText(w.送修人, u"陳\"大文\r"_qs);
  EXPECT_EQ(w.送修人.text(), u"陳大文"_qs) << "the double quote is refused";
  shoptest::typeText(w.電話, u"02-2345,6789"_qs);
  shoptest::typeText(w.送修商品, u"手機_iPhone"_qs);
  // Three of the four required fields are filled here; the fault is the fourth, and the button
  // comes on with it.
  EXPECT_FALSE(w.新增儲存.enabled());
  shoptest::typeText(w.故障現象, u"螢幕破裂"_qs);
  EXPECT_TRUE(w.新增儲存.enabled());
  shoptest::typeText(w.商品金額, u"1a2.5-"_qs);
  // From "1a2.5-" the letter and the minus are dropped as typed, which leaves 12.5.
  EXPECT_EQ(w.商品金額.text(), u"12.5"_qs);
  shoptest::typeText(w.備註, u"第一行\r第二行"_qs);
  shoptest::click(w.新增儲存);
  EXPECT_EQ(標題(), QStringList{u"完成提示"_qs});
  EXPECT_EQ(env.boxes.at(0).text, u"完成新增維修客戶資料"_qs);
  EXPECT_FALSE(w.新增儲存.enabled()) << "stored once";
  // Calling the handler directly gets past the disabled button: the file compared next must still
  // hold a single order.
  w.新增儲存_Click();
  // The appended form: a bare 0 for the state, the remark's line break as CRLF inside its quotes,
  // today as the day of receipt, five empty fields for the repair still to come, and 50 at the
  // end.
  const QString 期望 = u"0,\"陳大文\",\"02-2345,6789\",\"\",\"手機_iPhone\",\"12.5\",\"螢幕破裂\",\"第一行\r\n第二行\",\"2024年5月15日\",\"\",\"\",\"\",\"\",\"\",50\r\n"_qs;
  檔案應為(ds::維修記錄檔, 期望);
  // The reload runs on a timer, so the board shows the new order only after the test clock has
  // moved on.
  env.advance(300);
  EXPECT_FALSE(w.新增維修窗.visible());
  EXPECT_EQ(w.送修字B(0).text(), u"手機_iPhone"_qs);
  EXPECT_EQ(w.送修字A(0).caption(), u"5月15日"_qs);
}

TEST_F(維修測試, TheSaveChecksTheRequiredFieldsAgain) {
  維修視窗& w = 開啟();
  shoptest::click(w.新增維修);
  struct { const char* 人; const char* 電話; const char* 商品; const char* 訊息; } 表[] = {
      {"", "1", "x", "送修人姓名一定要輸入"}, {"甲", "", "x", "聯絡電話一定要輸入"}, {"甲", "1", "", ""}};
  // The handler is called directly, as the button would be disabled with a field missing. Name and
  // phone are each asked for with a message; an empty goods field stops the save silently, and in
  // no case may a file appear.
  for (const auto& c : 表) {
    env.boxes.clear();
    w.送修人.Text = QString::fromUtf8(c.人);
    w.電話.Text = QString::fromUtf8(c.電話);
    w.送修商品.Text = QString::fromUtf8(c.商品);
    w.故障現象.Text = u"壞"_qs;
    w.新增儲存_Click();
    if (*c.訊息) {
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_EQ(env.boxes[0].text, QString::fromUtf8(c.訊息));
      EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
    } else {
      EXPECT_TRUE(env.boxes.empty());
    }
    EXPECT_FALSE(fileExists(ds::維修記錄檔));
  }
}

TEST_F(維修測試, MarkingRepairedWithPadAndCalendarRewritesTheFile) {
  // The first order stands in its appended form, with a bare 0, a 50 and a remark over two lines.
  // The rewrite must bring it to the quoted form ending in 30 and leave the second order byte for
  // byte as it was.
  寫入(ds::維修記錄檔, u"0,\"甲\",\"1\",\"\",\"電視\",\"\",\"無聲\",\"a\r\nb\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",50\r\n"_qs +
                       行(u"1"_qs, u"冰箱"_qs));
  維修視窗& w = 開啟();
  開啟送修列(w, 0);
  EXPECT_FALSE(w.修好儲存.enabled());
  EXPECT_FALSE(w.送修人.enabled());
  EXPECT_TRUE(w.刪除.enabled());
  shoptest::click(w.修好日期);
  EXPECT_TRUE(w.日期框.visible());
  // The field lies inside 新增維修窗 and the calendar does not, so the panel's top is added to the
  // field's own, then the field's height and a gap of 120.
  EXPECT_EQ(w.日期框.top(), w.修好日期.top() + w.新增維修窗.top() + w.修好日期.height() + 120);
  shoptest::click(w.日曆.今天);
  EXPECT_EQ(w.修好日期.text(), u"2024年5月15日"_qs);
  EXPECT_FALSE(w.日期框.visible());
  shoptest::click(w.維修費);
  EXPECT_TRUE(w.數字框.visible());
  // Key 11 is the decimal point. The repair fee ignores it, so 1, 2, point, 5 gives 125.
  for (int k : {1, 2, 11, 5}) shoptest::click(w.鍵盤.數字按鈕(k));
  EXPECT_EQ(w.維修費.text(), u"125"_qs) << "no point in the repair fee";
  shoptest::typeText(w.手續費, u"12abc"_qs);
  EXPECT_FALSE(w.數字框.visible()) << "a key in the fee hides the pad";
  // The total follows while typing: 125 for the repair and 12, the leading number of the handling
  // fee, make 137.
  EXPECT_EQ(w.維修總額.caption(), u"總金額 : 137"_qs);
  shoptest::typeText(w.修理位置, u"換\"喇叭"_qs);
  EXPECT_TRUE(w.修好儲存.enabled());
  shoptest::click(w.修好儲存);
  EXPECT_EQ(標題(), QStringList{u"完成提示"_qs});
  EXPECT_EQ(env.boxes[0].text, u"完成商品維修完成記錄"_qs);
  檔案應為(ds::維修記錄檔, u"\"1\",\"甲\",\"1\",\"\",\"電視\",\"\",\"無聲\",\"a\r\nb\",\"2024年5月1日\",\"2024年5月15日\",\"125\",\"12\",\"換喇叭\",\"\",30\r\n"_qs +
                           行(u"1"_qs, u"冰箱"_qs));
  // Once the order is stored as repaired, nothing stays chosen, so a second press cannot delete
  // it.
  EXPECT_FALSE(w.刪除.enabled());
  env.advance(300);
  EXPECT_EQ(w.兌換字B(0).caption(), u"甲"_qs);
  EXPECT_EQ(w.兌換字D(0).caption(), u"137"_qs);
}

TEST_F(維修測試, ModifyingWritesWhatEachViewOwns) {
  const QString 原 = 行(u"1"_qs, u"舊"_qs, u"2024年5月1日"_qs, u"2024年5月3日"_qs, u"100"_qs, u"5"_qs, u"甲"_qs, QString(), u"櫃"_qs);
  // What a change may write depends on the view. In repair, the basic fields alone are stored; in
  // the repaired and collected views the two fees go in as well, while the state, the repair date
  // and the place stay as they were.
  struct { const char* 狀態; const char* Tag; const char* 期望; } 表[] = {
      {"0", "1", "\"0\",\"新人\",\"0912345678\",\"\",\"新品\",\"\",\"不開機\",\"\",\"2024年5月1日\",\"\",\"\",\"\",\"\",\"\",30\r\n"},
      {"1", "2", "\"1\",\"新人\",\"0912345678\",\"\",\"新品\",\"\",\"不開機\",\"\",\"2024年5月1日\",\"2024年5月3日\",\"7\",\"0\",\"櫃\",\"\",30\r\n"},
      {"2", "3", "\"2\",\"新人\",\"0912345678\",\"\",\"新品\",\"\",\"不開機\",\"\",\"2024年5月1日\",\"2024年5月3日\",\"7\",\"0\",\"櫃\",\"\",30\r\n"},
  };
  for (const auto& c : 表) {
    env.boxes.clear();
    const QString 狀態 = QString::fromUtf8(c.狀態);
    寫入(ds::維修記錄檔, 行(狀態, u"舊"_qs, u"2024年5月1日"_qs, 狀態 == u"0"_qs ? QString() : u"2024年5月3日"_qs,
                          狀態 == u"0"_qs ? QString() : u"100"_qs, 狀態 == u"0"_qs ? QString() : u"5"_qs, u"甲"_qs, QString(),
                          狀態 == u"0"_qs ? QString() : u"櫃"_qs));
    維修視窗& w = 開啟();
    if (狀態 == u"0"_qs) {
      開啟送修列(w, 0);
      // Typed into a field this view does not own: the expected line has the place empty.
      shoptest::typeText(w.修理位置, u"不存"_qs);
    } else if (狀態 == u"1"_qs) {
      shoptest::click(w.兌換字B(0));
    } else {
      w.自動排列_Timer();
      // Entry 0 is the heading, so the only order is entry 1.
      w.維修資料清單.ListIndex = 1;
      w.維修資料清單_DblClick();
    }
    ASSERT_TRUE(w.新增維修窗.visible()) << c.Tag;
    EXPECT_EQ(w.修改.tag(), QString::fromUtf8(c.Tag));
    shoptest::click(w.修改);
    // The low panel shows the basic fields; the higher one has room for the repair part too, which
    // the repaired and collected views can change.
    EXPECT_EQ(w.新增維修窗.height(), 狀態 == u"0"_qs ? 3560 : 5370);
    EXPECT_TRUE(w.儲存修改.enabled());
    w.送修人.Text = u"新人"_qs;
    w.送修商品.Text = u"新品"_qs;
    if (狀態 != u"0"_qs) {
      w.維修費.Text = u"7"_qs;
      // A handling fee that is no number is stored as "0", not as the letter typed.
      w.手續費.Text = u"x"_qs;
    }
    // Emptying a required field must switch the save off and filling it again switch it back on,
    // so the button follows the text and is not set just once.
    w.送修商品.Text = QString();
    EXPECT_FALSE(w.儲存修改.enabled());
    w.送修商品.Text = u"新品"_qs;
    shoptest::click(w.儲存修改);
    EXPECT_EQ(標題(), QStringList{u"完成修改提示"_qs}) << c.Tag;
    檔案應為(ds::維修記錄檔, QString::fromUtf8(c.期望));
    w.離開_Click();
    shoptest::settle();
  }
  (void)原;
}

TEST_F(維修測試, PickUpAndDeletionActOnTheChosenOrderAndKeepOrdersBeyondCapacity) {
  QString 內容;
  // Fills the 999 places the window has. Order 30 is the only repaired one among them, so the
  // first pick-up button belongs to it.
  for (int i = 0; i < 999; ++i) 內容 += 行(i == 30 ? u"1"_qs : u"0"_qs, QStringLiteral("品%1").arg(i));
  // The thousandth order is past what the window holds, so a rewrite can keep it only by carrying
  // over its bytes. The line break in its remark catches a carry-over that counts lines instead of
  // records.
  const QString 尾 = 行(u"1"_qs, u"超過的"_qs, u"2024年5月1日"_qs, QString(), QString(), QString(), u"乙"_qs, u"x\r\ny"_qs);
  寫入(ds::維修記錄檔, 內容 + 尾);
  維修視窗& w = 開啟();
  EXPECT_EQ(w.維修筆數(), 999);
  EXPECT_EQ(標題(), QStringList{u"錯誤提示"_qs});
  EXPECT_EQ(w.操縱說明1.caption(), u"非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿"_qs);
  // A new order is refused before anything is written.
  shoptest::click(w.新增維修);
  w.送修人.Text = u"丙"_qs;
  w.電話.Text = u"1"_qs;
  w.送修商品.Text = u"x"_qs;
  w.故障現象.Text = u"y"_qs;
  env.boxes.clear();
  // The form is complete, so the refusal comes from the capacity alone.
  shoptest::click(w.新增儲存);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"非常抱歉! 非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿"_qs);
  檔案應為(ds::維修記錄檔, 內容 + 尾);
  shoptest::click(w.關閉新增);
  // Pick-up: No changes nothing; Yes closes the order of that button.
  env.boxes.clear();
  // Answers are used in turn: the first press gets No, the second Yes. That makes three boxes in
  // all, two questions and one completion.
  env.answers({vbNo, vbYes});
  shoptest::click(w.確定取走(0));
  檔案應為(ds::維修記錄檔, 內容 + 尾);
  shoptest::click(w.確定取走(0));
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes[0].text, u"確定 品30 維修商品已經取走了嗎 ?"_qs);
  EXPECT_EQ(env.boxes[0].title, u"商品取走"_qs);
  EXPECT_EQ(env.boxes[2].text, u"完成維修商品取走記錄"_qs);
  QString 取走後 = 內容;
  // Just the state of 品30 may turn from 1 to 2. The order beyond capacity is kept in its own
  // string, so this replacement cannot touch it.
  取走後.replace(行(u"1"_qs, u"品30"_qs), 行(u"2"_qs, u"品30"_qs));
  檔案應為(ds::維修記錄檔, 取走後 + 尾);
  env.advance(300);
  EXPECT_TRUE(w.修好查詢.enabled());
  // The thousandth order is repaired as well, but it is not among the 999 read and so has no
  // button.
  EXPECT_FALSE(w.確定取走(0).visible());
  // Deletion of the order opened from the board.
  開啟送修列(w, 1);
  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w.刪除);
  EXPECT_EQ(env.boxes.at(0).text, u"確定刪除 品1 的維修資料嗎 ?"_qs);
  EXPECT_EQ(env.boxes.at(1).title, u"刪除完成提示"_qs);
  // Removes the whole line, and the closing quote after the goods keeps 品10 or 品100 from matching
  // 品1.
  取走後.remove(行(u"0"_qs, u"品1"_qs));
  檔案應為(ds::維修記錄檔, 取走後 + 尾);
  EXPECT_FALSE(w.刪除.enabled());
  env.advance(300);
  // 998 of the first 999 orders are left after the deletion, and the thousandth takes the free
  // place at the next read.
  EXPECT_EQ(w.維修筆數(), 999) << "the order beyond comes in";
}

TEST_F(維修測試, AReadOnlyFileStaysAsItWasWithoutACompletionMessage) {
  const QString 內容 = 行(u"0"_qs, u"電視"_qs);
  寫入(ds::維修記錄檔, 內容);
  維修視窗& w = 開啟();
  QFile::setPermissions(path(ds::維修記錄檔), QFileDevice::ReadOwner);
  // The folder is closed as well: a file that is only read-only can still be replaced by renaming
  // another over it when the folder can be written. The test needs an ordinary user, since root is
  // not held back by these permissions.
  QFile::setPermissions(path(ds::維修資料夾), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  開啟送修列(w, 0);
  w.修好日期.Text = u"2024年5月15日"_qs;
  w.修理位置.Text = u"櫃"_qs;
  shoptest::click(w.修好儲存);
  QFile::setPermissions(path(ds::維修資料夾), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Exactly one box: the error, with no completion message before or after it.
  EXPECT_EQ(標題(), QStringList{u"錯誤提示"_qs});
  檔案應為(ds::維修記錄檔, 內容);
  env.advance(300);
  EXPECT_EQ(w.維修表.記錄[0].維修狀態, u"0"_qs) << "the reload puts the table back to the file";
}

TEST_F(維修測試, ADamagedFileIsToldWritesAreRefusedAndItCanBeMended) {
  const QString 好 = 行(u"0"_qs, u"電視"_qs);
  // Two fields where an order has many more: the reading cannot go on past this line, so only the
  // order before it is known.
  const QString 壞 = u"\"0\",\"短\"\r\n"_qs;
  寫入(ds::維修記錄檔, 好 + 壞);
  // The damage message at opening asks whether to mend the file; No leaves the damaged line in
  // place for the save below.
  env.answers({vbNo});
  維修視窗& w = 開啟();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.startsWith(u"維修記錄檔案第 2 行損壞，只讀取到前 1 筆資料"_qs));
  EXPECT_EQ(w.送修字B(0).text(), u"電視"_qs);
  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w.確定取走(0));  // no row there: nothing
  開啟送修列(w, 0);
  w.修好日期.Text = u"2024年5月15日"_qs;
  w.修理位置.Text = u"櫃"_qs;
  shoptest::click(w.修好儲存);
  ASSERT_GE(env.boxes.size(), 1u);
  // A save now would write back just the one order read and lose the rest, so it is refused by
  // name of the file and the user is referred to the mend.
  EXPECT_TRUE(env.boxes[0].text.startsWith(ds::維修記錄檔) && env.boxes[0].text.contains(u"會詢問是否以讀取到的資料修復"_qs))
      << env.boxes[0].text.toStdString();
  檔案應為(ds::維修記錄檔, 好 + 壞);
  // The reload offers the mend again; accepted, the file is what was read.
  env.boxes.clear();
  env.answers({vbYes});
  env.advance(300);
  檔案應為(ds::維修記錄檔, 好);
  // The mend drops the line that could not be read, so the file as it was is first kept whole
  // under the backup name.
  檔案應為(u"\\維修資料\\維修記錄_修復前備份.bat"_qs, 好 + 壞);
  EXPECT_FALSE(w.維修表.損壞);
}

TEST_F(維修測試, HistoryListsCollectedOrdersNewestFirstAndExportsThem) {
  // Collected orders at indexes 0, 2 and 3 with one in repair between them, so a position in the
  // list and an index in the file never agree by chance.
  寫入(ds::維修記錄檔, 行(u"2"_qs, u"A"_qs, u"2024年5月1日"_qs, u"2024年5月2日"_qs, u"300"_qs, u"50"_qs, u"甲"_qs) +
                       行(u"0"_qs, u"開"_qs) +
                       行(u"2"_qs, u"B"_qs, u"2024年5月3日"_qs, QString(), QString(), QString(), u"乙"_qs, u"一\r\n二"_qs) +
                       行(u"2"_qs, u"C"_qs, u"2024年5月4日"_qs, QString(), u"12.5"_qs, u"0"_qs, u"丙"_qs, QString(), u"abc"_qs));
  維修視窗& w = 開啟();
  // Nothing built yet: the export does nothing.
  w.轉至Excel_MouseUp();
  EXPECT_TRUE(env.boxes.empty());
  ASSERT_TRUE(w.修好查詢.enabled());
  shoptest::click(w.修好查詢);
  // The list is built by a timer after the button is pressed; other tests call 自動排列_Timer directly
  // to get the same list.
  env.advance(200);
  ASSERT_TRUE(w.維修資料清單.visible());
  EXPECT_FALSE(w.維修窗A.visible());
  const QStringList l = 清單行(w.維修資料清單);
  ASSERT_EQ(l.size(), 4);
  // 修理位置 is 8 bytes wide (its heading), so "abc" gets 7 blanks.
  EXPECT_TRUE(l[0].startsWith(u"送修人  聯絡電話    購買日期  送修商品  "_qs)) << l[0].toStdString();
  // A column is as wide as its widest cell plus two blanks, counted in cp950 bytes where a Chinese
  // character takes two. 丙 is 2 bytes in a column of 6 + 2, so six blanks follow; the phone
  // numbers are 10 bytes and get two.
  EXPECT_TRUE(l[1].startsWith(u"丙      0912345678  "_qs)) << l[1].toStdString();
  EXPECT_TRUE(l[1].contains(u"abc       "_qs));
  EXPECT_TRUE(l[1].contains(u"12.5  "_qs));
  EXPECT_TRUE(l[2].contains(u"一 二"_qs)) << "a line break shows as one blank";
  EXPECT_TRUE(l[3].contains(u"350"_qs));
  // Equal byte lengths keep the columns in line with the heading; counting characters instead
  // would shift a row by the number of Chinese characters in it.
  for (const QString& x : l) EXPECT_EQ(cp950::byteLength(x), cp950::byteLength(l[0]));
  // Click chooses for deletion; the heading disables it; a double click opens.
  w.維修資料清單.ListIndex = 0;
  EXPECT_FALSE(w.刪除.enabled());
  w.維修資料清單.ListIndex = 1;
  EXPECT_TRUE(w.刪除.enabled());
  // Entry 1 is the newest order, C, and that is index 3 in the file. Deletion works on this index,
  // not on the list position.
  EXPECT_EQ(w.選定維修, 3);
  EXPECT_EQ(w.操縱說明1.caption(), u"點擊清單二下可對記錄進行修改"_qs);
  // Export: headings, then collected orders newest first, a TAB after each cell.
  shoptest::click(w.轉至Excel);
  const QString 頭 = u"送修人\t聯絡電話\t購買日期\t送修商品\t商品金額\t故障現象\t記錄日期\t修好日期\t維修費\t手續費\t修理位置\t備註\t共計費用\t\r\n"_qs;
  // Cells go out without the list's padding. Missing fees stay empty while their total is 0, and
  // the remark's line break becomes a blank so that an order stays on one line of the sheet.
  EXPECT_EQ(Clipboard.GetText(),
            頭 + u"丙\t0912345678\t\tC\t\t不開機\t2024年5月4日\t\t12.5\t0\tabc\t\t12.5\t\r\n"_qs +
                u"乙\t0912345678\t\tB\t\t不開機\t2024年5月3日\t\t\t\t\t一 二\t0\t\r\n"_qs +
                u"甲\t0912345678\t\tA\t\t不開機\t2024年5月1日\t2024年5月2日\t300\t50\t\t\t350\t\r\n"_qs);
  EXPECT_EQ(標題(), QStringList{u"載入完成 提示"_qs});
  // Delete from the list: the open list is rebuilt without it.
  env.answers({vbYes});
  shoptest::click(w.刪除);
  env.advance(400);
  // The heading and the two orders left, B and A. Entry 1 is now B, which the double click below
  // opens.
  EXPECT_EQ(w.維修資料清單.listCount(), 3);
  EXPECT_TRUE(w.維修資料清單.visible());
  // Double click on the newest order opens it in the collected view.
  w.維修資料清單.ListIndex = 1;
  w.維修資料清單_DblClick();
  EXPECT_TRUE(w.新增維修窗.visible());
  EXPECT_EQ(w.修改.tag(), u"3"_qs);
  EXPECT_EQ(w.送修商品.text(), u"B"_qs);
  // Hovering the close image closes a list.
  w.自動排列_Timer();
  shoptest::mouseMove(w.關閉清單);
  EXPECT_FALSE(w.維修資料清單.visible());
  EXPECT_TRUE(w.維修窗A.visible());
}

TEST_F(維修測試, TheExportWithOnlyTheHeadingDoesNothing) {
  寫入(ds::維修記錄檔, 行(u"0"_qs, u"開"_qs));
  維修視窗& w = 開啟();
  // A known text in the clipboard shows that the export left it alone.
  Clipboard.SetText(u"舊"_qs);
  w.自動排列_Timer();
  EXPECT_EQ(w.維修資料清單.listCount(), 1);
  w.轉至Excel_MouseUp();
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(Clipboard.GetText(), u"舊"_qs);
}

TEST_F(維修測試, PadKeysPerTarget) {
  // Target 2 is the goods' price, 3 the repair fee and 4 the handling fee. Key 11 is the point,
  // which 3 ignores; 12 takes off the last character, harmless on an empty field; 13 clears the
  // field. With no target the keys are pressed but no result is compared.
  struct { const char* 目標; std::vector<int> 鍵; const char* 起; const char* 結果; } 表[] = {
      {"2", {1, 11, 5, 11}, "", "1.5."}, {"3", {1, 11, 5}, "", "15"}, {"4", {9, 11, 5}, "", "9.5"},
      {"2", {12}, "1250", "125"},       {"3", {12}, "", ""},        {"4", {13}, "77", ""},
      {"", {1, 2}, "", ""},
  };
  寫入(ds::維修記錄檔, 行(u"0"_qs, u"電視"_qs));
  維修視窗& w = 開啟();
  開啟送修列(w, 0);
  for (const auto& c : 表) {
    TextBox* 欄 = QString::fromUtf8(c.目標) == u"2"_qs ? &w.商品金額 : QString::fromUtf8(c.目標) == u"4"_qs ? &w.手續費 : &w.維修費;
    欄->Text = QString::fromUtf8(c.起);
    w.鍵盤目標 = QString::fromUtf8(c.目標);
    w.手續費.Text = 欄 == &w.手續費 ? 欄->text() : u"3"_qs;
    // The caret is put in front on purpose: the keys work at the end of the text, so key 12 makes
    // 125 of "1250" wherever the caret stands.
    欄->SelStart = 0;
    for (int k : c.鍵) w.鍵盤.數字按鈕_MouseUp(k);
    if (*c.目標) {
      EXPECT_EQ(欄->text(), QString::fromUtf8(c.結果)) << c.目標;
    }
  }
  // Clear on the repair fee leaves the handling fee as the total.
  w.鍵盤目標 = u"3"_qs;
  w.維修費.Text = u"40"_qs;
  w.手續費.Text = u"7"_qs;
  w.鍵盤.數字按鈕_MouseUp(13);
  // The cleared repair fee counts as 0 and the handling fee of 7 remains; the total is worked out
  // again at once.
  EXPECT_EQ(w.維修總額.caption(), u"總金額 : 7"_qs);
  // 確定 hides the pad and the marked row.
  w.鍵盤.顯示(0, 0);
  w.位置框.Visible = true;
  w.鍵盤.數字按鈕_MouseUp(10);
  EXPECT_FALSE(w.數字框.visible());
  EXPECT_FALSE(w.位置框.visible());
  EXPECT_EQ(w.位置框.tag(), u"N"_qs);
  // Hiding the pad does not forget which field it last served.
  EXPECT_EQ(w.鍵盤目標, u"3"_qs);
}

TEST_F(維修測試, CalendarClampsDaysAndTurnsYearPages) {
  維修視窗& w = 開啟();
  月曆& c = w.日曆;
  // A 0 means that no year or no month is pressed. Where the new month is shorter, the day falls
  // back to its last one: 31 January becomes 30 April, or 29 February in 2024 and 28 in 2023.
  struct { const char* 起; int 年項; int 月; const char* 結果; } 表[] = {
      {"2008年2月29日", 5, 0, "2009年2月28日"},   // year 2009 is entry 5
      {"2024年1月31日", 0, 4, "2024年4月30日"},
      {"2024年1月31日", 0, 2, "2024年2月29日"},
      {"2023年1月31日", 0, 2, "2023年2月28日"},
  };
  for (const auto& t : 表) {
    c.選擇日期.Text = QString::fromUtf8(t.起);
    if (t.年項) c.年字_MouseUp(t.年項);
    if (t.月) c.月字_MouseUp(t.月);
    EXPECT_EQ(c.選擇日期.text(), QString::fromUtf8(t.結果)) << t.起;
  }
  // A month of 31 days starting on a Saturday uses cells 6 to 36.
  c.選擇日期.Text = u"2022年10月1日"_qs;
  c.排列日期();
  // Cells count from Sunday as 0, so a first on a Saturday is cell 6 and the 31st is cell 6 + 30 =
  // 36.
  EXPECT_FALSE(c.日期字(5).visible());
  EXPECT_EQ(c.日期字(6).caption(), u"1"_qs);
  EXPECT_EQ(c.日期字(36).caption(), u"31"_qs);
  EXPECT_EQ(c.日期處.left(), c.日期字(6).left() - 75);
  // February of a common year starting on a Sunday: cells 0 to 27.
  c.選擇日期.Text = u"2015年2月10日"_qs;
  c.排列日期();
  EXPECT_TRUE(c.日期字(27).visible());
  EXPECT_FALSE(c.日期字(28).visible());
  // Day 10 of a month starting in cell 0 is cell 9. The marker stands 30 to the left of a day with
  // two digits, against 75 for the single digit above.
  EXPECT_EQ(c.日期處.left(), c.日期字(9).left() - 30);
  // Year pages: 2016-2026, 2027-2037, 2038-2048, 2049-2060 without pager.
  for (const char* 首 : {"2016年", "2027年", "2038年", "2049年"}) {
    // While there are more years, entry 12 turns the page by eleven: entry 1 goes from 2005 to
    // 2016, 2027, 2038 and 2049. On that last page entry 12 is the year 2060 itself, so the next
    // press picks it.
    c.年字_MouseUp(12);
    EXPECT_EQ(c.年字(1).caption(), QString::fromUtf8(首));
    EXPECT_EQ(c.年字(12).tag(), u"1"_qs);
  }
  EXPECT_EQ(c.年字(12).caption(), u"2060年"_qs);
  c.選擇日期.Text = u"2024年3月31日"_qs;
  c.年字_MouseUp(12);
  EXPECT_EQ(c.選擇日期.text(), u"2060年3月31日"_qs);
  // 今天 restores 2005-2014 and keeps entries 11 and 12; nothing is written
  // with no target.
  w.購買日期.Text = QString();
  c.日期目標 = 0;
  c.今天_Click();
  EXPECT_EQ(c.年字(1).caption(), u"2005年"_qs);
  EXPECT_EQ(c.年字(11).caption(), u"2059年"_qs);
  EXPECT_EQ(c.年字(12).caption(), u"2060年"_qs);
  EXPECT_EQ(c.月字(5).tag(), u"1"_qs);
  EXPECT_TRUE(w.購買日期.text().isEmpty());
  // A day pick writes into the target and closes; folding at X = 2000.
  c.開啟(1, 0, 0);
  // Cell 3 is empty in a month that starts on a Thursday or later. Cell 10 holds a day in any
  // month, as the first falls in cell 6 at the latest.
  c.日期字_Click(c.日期字(3).visible() ? 3 : 10);
  EXPECT_TRUE(parseDate(w.購買日期.text()).has_value());
  EXPECT_FALSE(w.日期框.visible());
  c.日期底圖_MouseMove(2500);
  EXPECT_EQ(w.日期框.width(), 月曆::展開寬);
  c.日期底圖_MouseMove(2000);
  // The limit itself still counts as open: at 2000 the calendar stays wide, and it folds only on
  // the move further left.
  EXPECT_EQ(w.日期框.width(), 月曆::展開寬);
  c.日期底圖_MouseMove(100);
  EXPECT_EQ(w.日期框.width(), 月曆::收起寬);
}

TEST_F(維修測試, GoodsPickerLevelsJoinPicksAtTheCaret) {
  // Name, brand and variant of six goods. The repeated names and brands, the missing variant and
  // the wholly blank row are each needed by a check below.
  const char* 列[][3] = {{"手機", "A牌", "黑"}, {"電腦", "B牌", ""}, {"手機", "A牌", "白"}, {"手機", "C牌", "紅"},
                         {"平板", "A牌", "藍"}, {"", "", ""}};
  // The picker reads these tables of data_store, not a file, so they are filled before the window
  // opens.
  data_store::庫存商品筆數 = 6;
  for (int i = 0; i < 6; ++i)
    data_store::庫存品名表[i] = {QString::fromUtf8(列[i][0]), QString::fromUtf8(列[i][1]), QString::fromUtf8(列[i][2])};
  維修視窗& w = 開啟();
  shoptest::click(w.新增維修);
  shoptest::click(w.送修商品);
  EXPECT_TRUE(w.歷史清單框.visible());
  // Each name once, in the order first met, and the blank row left out.
  EXPECT_EQ(清單行(w.歷史.清單), (QStringList{u"手機"_qs, u"電腦"_qs, u"平板"_qs}));
  EXPECT_EQ(w.操縱說明1.caption(), u"請選擇、維修商品種類"_qs);
  w.歷史.清單.ListIndex = 0;
  // A牌 stands twice under 手機 but is offered once.
  EXPECT_EQ(清單行(w.歷史.清單), (QStringList{u"A牌"_qs, u"C牌"_qs}));
  w.歷史.清單.ListIndex = 0;
  // Level 3 by name alone: the tablet's variant too.
  EXPECT_EQ(清單行(w.歷史.清單), (QStringList{u"黑"_qs, u"白"_qs, u"藍"_qs}));
  w.歷史.清單.ListIndex = 1;
  EXPECT_FALSE(w.歷史清單框.visible());
  // The picks of the three levels are joined by underscores, the same form a user may type by
  // hand.
  EXPECT_EQ(w.送修商品.text(), u"手機_A牌_白"_qs);
  // A name without variants: the picker closes at level 3 with the hint.
  w.送修商品.Text = QString();
  shoptest::click(w.送修商品);
  w.歷史.清單.ListIndex = 1;
  w.歷史.清單.ListIndex = 0;
  EXPECT_FALSE(w.歷史清單框.visible());
  EXPECT_EQ(w.操縱說明1.caption(), u"請選擇、維修商品規格"_qs);
  EXPECT_EQ(w.送修商品.text(), u"電腦_B牌"_qs);
}

// A quote inside a field is damage the reading goes on past: the message
// tells the line and that every record was read. Damage that stops the
// reading keeps the message of what was read before it.
TEST_F(維修測試, TheDamageMessageSaysWhetherEveryRecordWasRead) {
  // A sound receipt record of nine fields: five headings, the terms and three empty ones.
  const QString 格式 = u"\"本店\",\"電話1\",\"手機2\",\"傳真3\",\"地址\",\"一、\",\"\",\"\",\"\"\r\n"_qs;
  struct 例 {
    const char* 名稱;
    QString 檔, 內容;
    bool 收據;  // the receipt's headings, read when the receipt page opens
    QString 訊息;  // the message's first line
  };
  // A stray quote still leaves the fields countable, so the reading goes on and the message gives
  // the full count. A wrong number of fields stops it, and the message speaks of what came before:
  // one order, or the text before the damage for the receipt.
  const 例 例們[] = {
      {"orders, a quote inside a field", ds::維修記錄檔, 行(u"0"_qs, u"電視"_qs) + 行(u"0"_qs, u"冰\"箱"_qs) + 行(u"0"_qs, u"音響"_qs),
       false, u"維修記錄檔案第 2 行損壞，已讀取全部 3 筆資料：\\維修資料\\維修記錄.bat"_qs},
      {"orders, reading stopped", ds::維修記錄檔, 行(u"0"_qs, u"電視"_qs) + u"\"0\",\"短\"\r\n"_qs + 行(u"0"_qs, u"音響"_qs),
       false, u"維修記錄檔案第 2 行損壞，只讀取到前 1 筆資料：\\維修資料\\維修記錄.bat"_qs},
      {"receipt, a quote inside a field", ds::簽收單格式檔,
       u"\"本\"店\",\"電話1\",\"手機2\",\"傳真3\",\"地址\",\"一、\",\"\",\"\",\"\"\r\n"_qs + 格式, true,
       u"簽收單格式檔案第 1 行損壞，已讀取全部 2 筆資料：\\維修資料\\標籤.zip"_qs},
      {"receipt, reading stopped", ds::簽收單格式檔,
       格式 + u"\"多\""_qs + QString(u",\"\""_qs).repeated(9) + u"\r\n"_qs + 格式, true,  // ten fields
       u"簽收單格式檔案第 2 行損壞，只讀取到損壞之前的資料：\\維修資料\\標籤.zip"_qs},
  };
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名稱);
    寫入(c.檔, c.內容);
    env.boxes.clear();
    維修視窗& w = 開啟();
    if (c.收據) {
      shoptest::click(w.新增維修);
      shoptest::click(w.列印鈕);
    }
    ASSERT_EQ(env.boxes.size(), 1u);
    // Compares the first line alone; what the box adds after the line break is not this test's
    // matter.
    EXPECT_EQ(env.boxes[0].text.section(u"\r\n"_qs, 0, 0), c.訊息);
    EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
    EXPECT_EQ(env.boxes[0].icon(), c.收據 ? vbExclamation : vbCritical);
    unloadAll();
    shoptest::settle();
    // Removed so that damage in one case's file is not reported again in the next, where a single
    // box is expected.
    deleteFile(c.檔);
  }
}

TEST_F(維修測試, ReceiptPageFillsFromTheEntryAndPrintsAsLaidOut) {
  寫入(ds::簽收單格式檔, u"\"甲\",\"b\",\"c\",\"d\",\"e\",\"f\",\"\",\"\",\"\"\r\n\"本店\",\"電話1\",\"手機2\",\"傳真3\",\"地址:台北\",\"一、\r\n二、\",\"\",\"\",\"\"\r\n"_qs);
  維修視窗& w = 開啟();
  shoptest::click(w.新增維修);
  w.送修人.Text = u"王小明"_qs;
  w.備註.Text = u"一\r\n二\r\n三"_qs;
  shoptest::click(w.列印鈕);
  EXPECT_TRUE(w.列印紙張.visible());
  EXPECT_EQ(w.格式標籤(0).caption(), u"本店"_qs) << "the last record wins";
  EXPECT_EQ(w.規定說明.text(), u"一、\r\n二、"_qs);
  EXPECT_EQ(w.格式標籤(6).caption(), u"姓名 : 王小明"_qs);
  // An empty entry field leaves the label with its heading, ready to be filled in on the page.
  EXPECT_EQ(w.格式標籤(7).caption(), u"電話 : "_qs);
  EXPECT_EQ(w.格式標籤(12).caption(), u"維修日期 : 2024年5月15日"_qs);
  // The caption editor follows a clicked label; after saving, Tag 99.
  w.格式標籤_Click(6);
  w.修改區.Text = u"姓名 : 李四"_qs;
  EXPECT_EQ(w.格式標籤(6).caption(), u"姓名 : 李四"_qs);
  w.格式標籤_Click(1);
  w.修改區.Text = u"電話 : 02"_qs;
  EXPECT_TRUE(w.儲存標籤.enabled());
  shoptest::click(w.儲存標籤);
  EXPECT_EQ(w.修改區.tag(), u"99"_qs);
  EXPECT_FALSE(w.儲存標籤.enabled());
  // Only the shop's five headings and the terms are stored. The name typed into label 6 belongs to
  // this receipt and stays out, and the two records of the old file have become one.
  檔案應為(ds::簽收單格式檔, u"\"本店\",\"電話 : 02\",\"手機2\",\"傳真3\",\"地址:台北\",\"一、\r\n二、\",\"\",\"\",\"\"\r\n"_qs);
  w.修改區.Text = u"x"_qs;
  // With Tag 99 the editor is tied to no label, so typing on after the save changes nothing on the
  // page.
  EXPECT_EQ(w.格式標籤(6).caption(), u"姓名 : 李四"_qs);

  // A paper as wide as the page's 12000 twips: printed as laid out.
  env.printer->width = 12240;
  shoptest::click(w.列印簽收單);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  const auto& d = env.printer->documents[0];
  EXPECT_TRUE(d.ended);
  ASSERT_EQ(d.pages.size(), 1u);
  const std::vector<PrintOp>& ops = d.pages[0];
  std::vector<PrintOp> 文;
  std::vector<PrintOp> 線;
  // Texts and lines are parted but keep their drawing order, which the fixed indexes below rely
  // on.
  for (const PrintOp& o : ops) (o.kind == PrintOp::Kind::Text ? 文 : 線).push_back(o);
  // Fifteen labels, then the remark's three lines, then the two lines of the terms. A text over
  // several lines is printed line by line, so adding a line to either shifts the indexes after it.
  ASSERT_EQ(文.size(), 15u + 3u + 2u);
  EXPECT_EQ(文[0].text, u"本店"_qs);
  EXPECT_EQ(文[0].x1, w.格式標籤(0).left());
  EXPECT_EQ(文[0].font.name, u"標楷體"_qs);
  EXPECT_FALSE(文[0].font.bold) << "no bold on paper";
  EXPECT_EQ(文[6].text, u"姓名 : 李四"_qs);
  for (int k = 0; k < 3; ++k) {
    // The remark's lines are 240 apart: 5040, 5280 and 5520.
    EXPECT_EQ(文[15 + k].y1, 5040 + 240 * k);
    EXPECT_EQ(文[15 + k].x1, 2280);
  }
  EXPECT_EQ(文[18].y1, 6720);
  // The box first, then eleven rules; the last two rules are drawn as thick as the box.
  ASSERT_EQ(線.size(), 12u);
  EXPECT_EQ(線[0].kind, PrintOp::Kind::Box);
  EXPECT_EQ(線[0].width, 2);
  EXPECT_EQ(線[0].x2, 480 + 11055);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(線[1 + i].width, i <= 8 ? 1 : 2) << i;
  EXPECT_EQ(線[8].y1, 8160) << "the cut line prints solid";

  // A narrower printable width (553 points): the whole page drawn smaller
  // about the origin, the cut line ending at the printable edge, every
  // text, rule and the box inside it.
  const std::vector<PrintOp> 原 = ops;
  for (const int 寬 : {11060, 9000}) {
    SCOPED_TRACE(寬);
    // ops refers into the document being thrown away here, so from now on the comparison must use
    // the copy in 原.
    env.printer->documents.clear();
    env.printer->width = 寬;
    shoptest::click(w.列印簽收單);
    ASSERT_EQ(env.printer->documents.size(), 1u);
    ASSERT_EQ(env.printer->documents[0].pages.size(), 1u);
    const std::vector<PrintOp>& 縮 = env.printer->documents[0].pages[0];
    ASSERT_EQ(縮.size(), 原.size());
    // At a width of 9000 the factor is 0.75, so a text at 2280, 5040 moves to 1710, 3780.
    // Positions are rounded down, which cannot push anything over the printable edge; line widths
    // stay as they are.
    const double 比 = 寬 / 12000.0;
    for (size_t i = 0; i < 縮.size(); ++i) {
      EXPECT_EQ(縮[i].kind, 原[i].kind);
      EXPECT_EQ(縮[i].width, 原[i].width);
      EXPECT_EQ(縮[i].x1, static_cast<int>(std::floor(原[i].x1 * 比))) << i;
      EXPECT_EQ(縮[i].y1, static_cast<int>(std::floor(原[i].y1 * 比))) << i;
      EXPECT_LE(std::max(縮[i].x1, 縮[i].x2), 寬) << i;
      if (縮[i].kind == PrintOp::Kind::Text) {
        // The font shrinks by the same factor but is not rounded; at full size the texts would run
        // over the smaller page.
        EXPECT_DOUBLE_EQ(縮[i].font.size, 原[i].font.size * 比) << i;
      }
    }
  }
  env.printer->width = 12240;
  // A failing printer is told and the page stays open.
  env.printer->noPrinter = true;
  env.boxes.clear();
  shoptest::click(w.列印簽收單);
  EXPECT_EQ(標題(), QStringList{u"錯誤提示"_qs});
  EXPECT_TRUE(w.列印紙張.visible());
}

TEST_F(維修測試, StoredBoxesRefuseQuotesPastingAndWhatTheCodePageCannotHold) {
  維修視窗& w = 開啟();
  shoptest::click(w.新增維修);
  for (TextBox* t : {&w.送修人, &w.電話, &w.送修商品, &w.故障現象, &w.備註}) {
    Clipboard.SetText(u"貼上"_qs);
    shoptest::pasteCtrlV(*t);
    // The result "ab" shows three refusals at once: the pasted text, the quote, and the emoji,
    // which cp950 has no code for and the file could not hold.
    shoptest::typeText(*t, u"a\"😀b"_qs);
    EXPECT_EQ(t->text(), u"ab"_qs) << t->name().toStdString();
  }
  // The page is shown first because its two boxes are typed into like a user would, and their
  // texts go into the headings file between quotes too.
  w.列印紙張.Visible = true;
  shoptest::typeText(w.修改區, u"x\"y"_qs);
  EXPECT_EQ(w.修改區.text(), u"xy"_qs);
  shoptest::typeText(w.規定說明, u"q\"r"_qs);
  EXPECT_EQ(w.規定說明.text(), u"qr"_qs);
}

}  // namespace
}  // namespace repairs
