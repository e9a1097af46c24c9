// The start-up password and the Shift+Esc lock.
#include "main_window_fixture.h"

using namespace platform;
namespace ds = data_store;

namespace 主視窗測試 {
namespace {

class 密碼 : public 測試 {
 protected:
  void 設密碼(const QString& 密碼) { 寫設定({{1, ds::密碼編碼(密碼)}}); }
  static void 按住(bool shift, bool esc) {
    setKeyHeld(vbKeyShift, shift);
    setKeyHeld(vbKeyEscape, esc);
  }
};

TEST_F(密碼, 有密碼時只顯示密碼框) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::密碼鎖定);
  EXPECT_EQ(w.Width, 4605);
  EXPECT_EQ(w.Height, 1260);
  EXPECT_TRUE(w.登入密碼窗.Visible);
  EXPECT_EQ(w.登入密碼窗.Left, 0);
  EXPECT_EQ(w.登入密碼窗.Top, 0);
  // The box is what the window shows: it stands in the middle of the screen.
  EXPECT_EQ(w.Left, (1024 * 15 - 4605) / 2);
  EXPECT_EQ(w.Top, (768 * 15 - 1260) / 2);
  EXPECT_TRUE(w.輸入密碼.hasFocus());
  EXPECT_TRUE(w.安全保護.Enabled);
  EXPECT_FALSE(w.調整視窗大小.Enabled);
  // Nothing of the second start step happens while locked.
  env.advance(5000);
  EXPECT_FALSE(folderExists(QStringLiteral("\\會員資料")));
  EXPECT_FALSE(w.讀取檔案.Enabled);
  EXPECT_EQ(w.Width, 4605);
}

TEST_F(密碼, 打對密碼不必按Enter就解鎖) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("1"));
  EXPECT_TRUE(w.登入密碼窗.Visible);
  shoptest::typeText(w.輸入密碼, QStringLiteral("2"));
  EXPECT_FALSE(w.登入密碼窗.Visible);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.輸入密碼.Text, QString());
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::啟動中);
  env.advance(250);
  EXPECT_EQ(w.Width, 15000);
  EXPECT_EQ(w.Height, 10500);
  EXPECT_EQ(w.Left, (1024 * 15 - 15000) / 2);
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(w.種類清單框.Visible);
  env.advance(150);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_TRUE(env.boxes.empty());
}

TEST_F(密碼, 大小寫不同不解鎖) {
  設密碼(QStringLiteral("ABC"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("abc"));
  EXPECT_TRUE(w.登入密碼窗.Visible);
  w.輸入密碼.Text = QString();
  shoptest::typeText(w.輸入密碼, QStringLiteral("ABC"));
  EXPECT_FALSE(w.登入密碼窗.Visible);
}

TEST_F(密碼, 其他寬度的螢幕解鎖後回到設計大小) {
  env.setScreen(1000, 750);
  設密碼(QStringLiteral("9"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("9"));
  env.advance(250);
  EXPECT_EQ(w.Width, 12000);
  EXPECT_EQ(w.Height, 9000);
  EXPECT_EQ(w.Left, (15000 - 12000) / 2);
}

TEST_F(密碼, 顯示密碼按鈕切換遮蔽) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::click(w.顯示);
  EXPECT_EQ(w.輸入密碼.PasswordChar, QString());
  EXPECT_EQ(w.顯示.Caption, QStringLiteral("隱藏密碼"));
  EXPECT_TRUE(w.輸入密碼.hasFocus());
  shoptest::click(w.顯示);
  EXPECT_EQ(w.輸入密碼.PasswordChar, QStringLiteral("*"));
  EXPECT_EQ(w.顯示.Caption, QStringLiteral("顯示密碼"));

  // Shown in clear and unlocked: the next lock masks the box again, its
  // button saying so.
  shoptest::click(w.顯示);
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(400);
  ASSERT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  按住(true, true);
  env.advance(350);
  按住(false, false);
  ASSERT_EQ(w.目前狀態(), 主視窗::狀態::密碼鎖定);
  EXPECT_EQ(w.輸入密碼.PasswordChar, QStringLiteral("*"));
  EXPECT_EQ(w.顯示.Caption, QStringLiteral("顯示密碼"));
}

TEST_F(密碼, 關閉程式鈕結束程式) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::click(w.ComEND);
  EXPECT_EQ(env.endCalls, 1);
}

TEST_F(密碼, 左鍵拖曳密碼框移動視窗右鍵不動) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  const int 左 = w.Left, 上 = w.Top;
  shoptest::mouseDown(w.登入密碼窗, vbRightButton, 300, 300);
  shoptest::mouseMove(w.登入密碼窗, 600, 450);
  shoptest::mouseUp(w.登入密碼窗, vbRightButton, 600, 450);
  EXPECT_EQ(w.Left, 左);
  EXPECT_EQ(w.Top, 上);
  shoptest::mouseDown(w.登入密碼窗, vbLeftButton, 300, 300);
  shoptest::mouseMove(w.登入密碼窗, 600, 450);
  // The window followed the pointer: the pointer is at the press point again.
  shoptest::mouseUp(w.登入密碼窗, vbLeftButton, 300, 300);
  EXPECT_EQ(w.Left, 左 + 300);
  EXPECT_EQ(w.Top, 上 + 150);
}

TEST_F(密碼, ShiftEsc鎖定並關閉設定查詢庫存視窗其他視窗隱藏到解鎖) {
  設密碼(QStringLiteral("12"));
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  寫檔(QStringLiteral("\\會員資料\\通訊簿.bat"), QString());
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(250);
  env.advance(150);
  // A sale in progress and the repair window open from the hub.
  w.帳目筆數 = 1;
  按(w.維修功能);
  ASSERT_TRUE(顯示中("維修視窗"));
  openWindow(QStringLiteral("SETUP"))->Show();
  openWindow(QStringLiteral("庫存管理"))->Show();
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::子視窗開啟);

  // Shift alone, Esc alone: nothing.
  按住(true, false);
  env.advance(700);
  按住(false, true);
  env.advance(700);
  EXPECT_FALSE(w.登入密碼窗.Visible);

  按住(true, true);
  env.advance(350);
  按住(false, false);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::密碼鎖定);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Width, 4605);
  EXPECT_FALSE(w.種類清單框.Visible);
  EXPECT_EQ(視窗("SETUP"), nullptr);     // unloaded
  EXPECT_EQ(視窗("庫存管理"), nullptr);
  ASSERT_NE(視窗("維修視窗"), nullptr);  // kept, but hidden while locked
  EXPECT_FALSE(顯示中("維修視窗"));
  EXPECT_EQ(w.帳目筆數, 1);

  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(250);
  EXPECT_TRUE(顯示中("維修視窗"));
  EXPECT_EQ(w.Width, 15000);
  EXPECT_TRUE(w.種類清單框.Visible);
  EXPECT_FALSE(顯示中("SETUP"));
}

// A quick Shift+Esc that comes and goes between two ticks of the lock's
// timer locks at the next tick; with no press the window stays unlocked.
TEST_F(密碼, 兩次檢查之間按下又放開的ShiftEsc在下一次檢查鎖定) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(400);
  ASSERT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  env.advance(1400);  // four ticks without a press
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  // Shift down, Esc down, Esc up, Shift up: all of it between two ticks.
  按住(true, false);
  按住(true, true);
  按住(true, false);
  按住(false, false);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  env.advance(350);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::密碼鎖定);
}

TEST_F(密碼, 訊息框開著時不鎖定) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(400);
  bool 框中鎖定 = true;
  env.onBox = [&](const shoptest::ShownBox&) {
    按住(true, true);
    env.advance(1000);
    框中鎖定 = w.登入密碼窗.Visible;
    按住(false, false);
    return int(vbOK);
  };
  按(w.進商功能);  // no address book: an error box
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_FALSE(框中鎖定);
  EXPECT_FALSE(w.登入密碼窗.Visible);
}

TEST_F(密碼, 解鎖後尚未執行的啟動步驟與重載等到再次解鎖) {
  設密碼(QStringLiteral("12"));
  寫商品({商品行(QStringLiteral("471"), QStringLiteral("飲料"), QStringLiteral("可樂"))});
  主視窗& w = 開啟();
  // One tick of the lock's timer with Shift and Esc held, at this moment.
  auto 鎖定 = [&] {
    按住(true, true);
    w.安全保護_Timer();
    按住(false, false);
  };
  // Locked again while the start step after the unlock is still due: it
  // does not run behind the password box.
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(200);
  鎖定();
  env.advance(1000);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::密碼鎖定);
  EXPECT_EQ(w.Width, 4605);
  EXPECT_FALSE(w.種類清單框.Visible);
  // Locked while the reload is due: it waits, and the focus stays in the
  // password field.
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(250);
  ASSERT_TRUE(w.讀取檔案.Enabled);
  ASSERT_EQ(w.分類清單.ListCount, 0);
  鎖定();
  env.advance(1000);
  EXPECT_EQ(w.分類清單.ListCount, 0);
  // (The window's own focus child: the test's window need not be active.)
  EXPECT_EQ(w.widget()->focusWidget(), w.輸入密碼.widget());
  EXPECT_EQ(w.Width, 4605);
  // The unlock brings both back.
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(400);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_EQ(w.Width, 15000);
  EXPECT_EQ(w.分類清單.ListCount, 1);
  EXPECT_EQ(w.widget()->focusWidget(), w.條碼編號.widget());
}

TEST_F(密碼, 沒有密碼時ShiftEsc無作用) {
  主視窗& w = 啟動完成();
  EXPECT_FALSE(w.安全保護.Enabled);
  按住(true, true);
  env.advance(1000);
  按住(false, false);
  EXPECT_FALSE(w.登入密碼窗.Visible);
  EXPECT_EQ(w.Width, 15000);
}

TEST_F(密碼, 放大中的視窗鎖定時縮回密碼框) {
  設密碼(QStringLiteral("12"));
  主視窗& w = 開啟();
  shoptest::typeText(w.輸入密碼, QStringLiteral("12"));
  env.advance(400);
  w.WindowState = 2;
  按住(true, true);
  env.advance(350);
  按住(false, false);
  EXPECT_EQ(w.WindowState, 0);
  EXPECT_EQ(w.Width, 4605);
  EXPECT_EQ(w.Height, 1260);
}

}  // namespace
}  // namespace 主視窗測試
