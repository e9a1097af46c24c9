// The window frame and the picture buttons: the load-time sizing and the
// maximise step by screen, the window state in settings entry 13, the frame
// buttons' looks and actions, a close by the window system, dragging by the
// surface, the hint strip, the drop shadow and the stored splitters.
#include "ui_common/window_frame.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "data_store/files.h"
#include "data_store/store.h"
#include "platform/core/files.h"
#include "support/harness.h"
#include "ui_common/picture_store.h"

using platform::vbLeftButton;
using platform::vbRightButton;
using ui_common::外觀;

namespace {

// A resizable window of the frame family, the character 3 of 視窗狀態.
class 框架視窗 : public platform::Form {
 public:
  // The controls, 框架 and 說明 are members with initialisers, so they stand before this body runs.
  // The hooks set here are in place before the load step, which calls for a layout.
  框架視窗() {
    BorderStyle = 0;
    Width = 12090;
    Height = 9375;
    // The area is 1155 high while the lowest button ends at 720 + 315 = 1035. The strip below
    // stays bare, so the pointer can be put over the area itself.
    關閉區域.Move(11280, 120, 420, 1155);
    離開視窗.Move(60, 0, 315, 315);
    放大視窗.Move(60, 360, 315, 315);
    縮小視窗.Move(60, 720, 315, 315);
    說明.標準設計(9000, QStringLiteral("問題解說"));
    面板.Move(2000, 2000, 3000, 2000);
    面板.BorderStyle = 0;
    // The 90 x 60 set here is the shadow's thickness: placing the pieces stretches them along the
    // panel's sides and keeps these measures across.
    for (int i = 0; i <= 6; ++i) {
      platform::Image& s = 陰影.add(i);
      s.Move(0, 0, 90, 60);
      s.Visible = false;
    }
    框架.排列功能位置 = [this] {
      ++排列次數;
      說明.隨視窗排列(width(), height());
      ui_common::繪製視窗邊框(*this);
    };
    框架.離開 = [this] { ++離開次數; };
    onLoad = [this] { 框架.載入大小(); };
  }
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 離開視窗{&關閉區域, "離開視窗"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};
  platform::Timer 最大化設定{this, "最大化設定"};
  platform::PictureBox 說明框{this, "說明框"};
  platform::Image 解說底圖{&說明框, "解說底圖"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::PictureBox 面板{this, "面板"};
  platform::ControlArray<platform::Image> 陰影{this, "陰影"};
  // Declared after the controls it is given, since members are built in order of declaration.
  ui_common::視窗框架 框架{{*this, 關閉區域, &離開視窗, 放大視窗, 縮小視窗, &最大化設定}, 3};
  ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
  int 排列次數 = 0;
  int 離開次數 = 0;
};

// Gives the whole settings file, not one entry, so callers look for the quoted word in it. Latin-1
// maps each byte to one character, which keeps the ASCII digits and quotes intact whatever the
// other bytes are.
QString 設定檔第13項() {
  const QByteArray b = platform::readAll(data_store::設定資料檔);
  return QString::fromLatin1(b);
}

TEST(視窗狀態, 重建為十一位數字) {
  struct 例 {
    const char* 舊;
    int 位, 狀態;
    const char* 新;
  };
  // Positions count from 1. A short word is filled with zeros, a long one cut to eleven, and a
  // character that is no digit becomes 0: "1x2-9" turns into 10209, then six zeros.
  const 例 表[] = {
      {"", 2, 2, "02000000000"},           {"", 1, 2, "20000000000"},
      {"20000000000", 1, 0, "00000000000"}, {"1212", 2, 0, "10120000000"},
      {"1x2-9", 3, 2, "10209000000"},       {"222222222222", 11, 0, "22222222220"},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(e.舊);
    EXPECT_EQ(ui_common::視窗框架::新視窗狀態(QString::fromUtf8(e.舊), e.位, e.狀態), QString::fromUtf8(e.新));
  }
}

class 視窗框架測試 : public ::testing::Test {
 protected:
  // A member, so it is there before SetUp and outlives TearDown: the windows are unloaded while
  // the environment still stands.
  shoptest::TestEnv env;
  // The settings are global and would otherwise carry one test's state word into the next.
  void SetUp() override {
    data_store::設定值 = {};
    platform::makeFolder(QStringLiteral("\\出售資料"));
  }
  void TearDown() override { platform::unloadAll(); }
};

// The screen is in pixels, the window in twips; 最大化 and 放大鈕隱藏 are what holds once the timer has
// run.
struct 開啟例 {
  int 寬, 高;
  const char* 狀態;
  int 視窗寬, 視窗高;
  bool 最大化, 放大鈕隱藏;
};

TEST_F(視窗框架測試, 依螢幕與狀態字開啟) {
  // A screen 600 pixels high is 9000 twips at 15 to the pixel, lower than either window height, so
  // the window is maximised whatever its word says and the button goes. Otherwise the third
  // character decides: "0020" maximises, "2202" does not, and "00" is too short to.
  const 開啟例 表[] = {
      {1024, 768, "", 15000, 10500, false, false},
      {1024, 768, "0020", 15000, 10500, true, false},
      {1024, 768, "2202", 15000, 10500, false, false},
      {800, 600, "", 12090, 9375, true, true},
      {1024, 600, "", 15000, 10500, true, true},
      {1280, 1024, "00", 15000, 10500, false, false},
  };
  for (const 開啟例& e : 表) {
    SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(e.寬).arg(e.高).arg(e.狀態).toStdString());
    // Screen and word must be set before the window is made, because its load step reads both.
    env.setScreen(e.寬, e.高);
    data_store::設定值[13] = QString::fromUtf8(e.狀態);
    auto& w = platform::instance<框架視窗>();
    EXPECT_EQ(w.tag(), QString::number(e.寬));
    EXPECT_EQ(w.width(), e.視窗寬);
    EXPECT_EQ(w.height(), e.視窗高);
    // Laid out for that size, with its frame drawn.
    EXPECT_EQ(w.說明框.top(), e.視窗高 - 390);
    EXPECT_EQ(w.說明框.width(), e.視窗寬 - 90);
    // The picture ends 1440 short of the strip: 13470 of 14910 in a window 15000 wide.
    EXPECT_EQ(w.解說底圖.width(), e.視窗寬 - 90 - 1440);
    // Loading only sizes the window; maximising waits for the timer, which the advance below lets
    // fire once.
    EXPECT_EQ(w.windowState(), 0);
    env.advance(100);
    EXPECT_EQ(w.windowState(), e.最大化 ? 2 : 0);
    EXPECT_EQ(w.放大視窗.visible(), !e.放大鈕隱藏);
    // With the maximise button hidden, the minimise button moves up into its place.
    EXPECT_EQ(w.縮小視窗.top(), e.放大鈕隱藏 ? 360 : 720);
    EXPECT_FALSE(w.最大化設定.enabled());
    // The maximise step stores nothing.
    EXPECT_EQ(data_store::設定值[13], QString::fromUtf8(e.狀態));
    EXPECT_FALSE(platform::fileExists(data_store::設定資料檔));
    // Unloaded so that the next row gets a new window and its load step runs again.
    platform::unloadAll();
  }
}

TEST_F(視窗框架測試, 放大鈕切換並存入自己的狀態字) {
  env.setScreen(1024, 768);
  // The third character is 1, so the window opens normal; the other three belong to other windows
  // and must survive each store.
  data_store::設定值[13] = QStringLiteral("1212");
  auto& w = platform::instance<框架視窗>();
  shoptest::show(w);
  env.advance(100);
  ASSERT_EQ(w.windowState(), 0);
  // Taken after loading, which lays out too, so that the later check counts the switch alone.
  const int 排列 = w.排列次數;

  // Lit buttons go back to rest when the pointer moves over their area.
  shoptest::mouseMove(w.離開視窗);
  // Going straight from one button to the other leaves the first lit; it takes the area's own move
  // to put both back.
  shoptest::mouseMove(w.縮小視窗);
  EXPECT_EQ(w.離開視窗.picture(), ui_common::圖庫::圖("關閉亮"));
  EXPECT_EQ(w.縮小視窗.picture(), ui_common::圖庫::圖("縮小_亮"));
  int 經過 = 0;
  w.框架.區域經過 = [&] { ++經過; };
  // At 1100 the pointer is below the last button and still inside the area.
  shoptest::mouseMove(w.關閉區域, 30, 1100);
  EXPECT_EQ(經過, 1);
  EXPECT_EQ(w.離開視窗.picture(), ui_common::圖庫::圖("關閉暗"));
  EXPECT_EQ(w.縮小視窗.picture(), ui_common::圖庫::圖("縮小_凸"));

  shoptest::mouseMove(w.放大視窗);
  EXPECT_EQ(w.放大視窗.picture(), ui_common::圖庫::圖("放大_亮"));
  shoptest::mouseDown(w.放大視窗);
  EXPECT_EQ(w.放大視窗.picture(), ui_common::圖庫::圖("放大_凹"));
  shoptest::mouseUp(w.放大視窗);
  EXPECT_EQ(w.放大視窗.picture(), ui_common::圖庫::圖("放大_凸"));
  EXPECT_EQ(w.windowState(), 2);
  // "1212" with its third character set to 2, filled to eleven digits.
  EXPECT_EQ(data_store::設定值[13], "12220000000");
  EXPECT_TRUE(設定檔第13項().contains("\"12220000000\""));
  EXPECT_EQ(w.排列次數, 排列 + 1);

  // (The maximised window lies beyond the test screen: the button's step
  // is called.)
  w.框架.切換最大化();
  EXPECT_EQ(w.windowState(), 0);
  EXPECT_EQ(data_store::設定值[13], "12020000000");
  EXPECT_TRUE(設定檔第13項().contains("\"12020000000\""));

  // Minimising stores nothing, so the word keeps the state from before it.
  shoptest::click(w.縮小視窗);
  EXPECT_EQ(w.windowState(), 1);
  EXPECT_EQ(data_store::設定值[13], "12020000000");
}

TEST_F(視窗框架測試, 離開鈕與視窗系統關閉都走離開) {
  auto& w = platform::instance<框架視窗>();
  shoptest::show(w);
  // Pressing changes the look only; the exit runs on release.
  shoptest::mouseDown(w.離開視窗);
  EXPECT_EQ(w.離開視窗.picture(), ui_common::圖庫::圖("關閉凹"));
  shoptest::mouseUp(w.離開視窗);
  EXPECT_EQ(w.離開視窗.picture(), ui_common::圖庫::圖("關閉暗"));
  EXPECT_EQ(w.離開次數, 1);

  w.hostWidget()->close();
  shoptest::settle();
  // The close is handed to 離開 and not carried out: this handler merely counts, so the window stays
  // loaded.
  EXPECT_EQ(w.離開次數, 2);
  EXPECT_TRUE(platform::isLoaded<框架視窗>());

  // Without an exit the window system's close unloads the window.
  w.框架.離開 = nullptr;
  w.hostWidget()->close();
  shoptest::settle();
  EXPECT_FALSE(platform::isLoaded<框架視窗>());
}

TEST_F(視窗框架測試, 拖曳視窗與面板) {
  auto& w = platform::instance<框架視窗>();
  shoptest::show(w);
  // Shared by both drags, which hold its address, so it is declared before them.
  ui_common::按下點 點;
  ui_common::表面拖曳 視窗拖曳{w, w, &點};
  ui_common::表面拖曳 面板拖曳{w.面板, w.面板, &點};
  int 移動次數 = 0;
  面板拖曳.移動 = [&](int, int, int, int) { ++移動次數; };

  const int L = w.left(), T = w.top();
  shoptest::mouseDown(w, vbLeftButton, 600, 600);
  // The window moves by the pointer less the pressed point: 900 - 600 = 300 across and 750 - 600 =
  // 150 down.
  shoptest::mouseMove(w, 900, 750);
  EXPECT_EQ(w.left(), L + 300);
  EXPECT_EQ(w.top(), T + 150);
  shoptest::mouseUp(w, vbLeftButton, 600, 600);

  // The right button does not drag; the window's own step still runs.
  shoptest::mouseDown(w.面板, vbRightButton, 300, 300);
  shoptest::mouseMove(w.面板, 600, 300);
  shoptest::mouseUp(w.面板, vbRightButton, 300, 300);
  EXPECT_EQ(w.面板.left(), 2000);
  EXPECT_GE(移動次數, 1);
  // The right press is still recorded as the pressed point.
  EXPECT_EQ(點.X, 300);

  shoptest::mouseDown(w.面板, vbLeftButton, 300, 300);
  // 0 - 300 takes the panel from 2000 to 1700, and 450 - 300 from 2000 to 2150.
  shoptest::mouseMove(w.面板, 0, 450);
  // The panel followed: the pointer is over the pressed point again.
  shoptest::mouseUp(w.面板, vbLeftButton, 300, 300);
  EXPECT_EQ(w.面板.left(), 1700);
  EXPECT_EQ(w.面板.top(), 2150);
}

TEST_F(視窗框架測試, 說明條與面板陰影) {
  auto& w = platform::instance<框架視窗>();
  EXPECT_EQ(w.操縱說明2.left(), w.操縱說明1.left() + 15);
  EXPECT_EQ(w.操縱說明2.top(), w.操縱說明1.top() + 15);
  // Only the front label is written; the one 15 twips behind it takes over the text by itself.
  w.操縱說明1.Caption = QStringLiteral("離開此功能、關閉此視窗");
  EXPECT_EQ(w.操縱說明2.caption(), "離開此功能、關閉此視窗");

  ui_common::顯示面板(w.陰影, w.面板);
  // Worked from the panel's edges: the right side is at 2000 + 3000 = 5000 and the foot at 2000 +
  // 2000 = 4000. The left piece starts at 2000 - 90 = 1910 and the top one at 2000 - 60 = 1940;
  // both reach 15 further than the panel's side is long.
  struct 位 {
    int i, left, top, width, height;
  };
  // The panel at 2000,2000, 3000 x 2000; each piece 90 x 60 to start.
  const 位 表[] = {
      {0, 1985, 1940, 3015, 60}, {1, 2000, 4000, 3000, 60}, {2, 1910, 1985, 90, 2015},
      {3, 5000, 2000, 90, 2000}, {4, 1955, 4000, 90, 60},   {5, 4940, 4000, 90, 60},
      {6, 5000, 1940, 90, 60},
  };
  for (const 位& p : 表) {
    SCOPED_TRACE(p.i);
    const platform::Image& s = w.陰影(p.i);
    EXPECT_EQ(s.left(), p.left);
    EXPECT_EQ(s.top(), p.top);
    EXPECT_EQ(s.width(), p.width);
    EXPECT_EQ(s.height(), p.height);
    EXPECT_TRUE(s.visible());
  }
  EXPECT_TRUE(w.面板.visible());

  // Following the top edge only: the bottom pieces stay.
  w.面板.Top = 1500;
  // Top and height change together so that the foot stays at 1500 + 2500 = 4000.
  w.面板.Height = 2500;
  ui_common::擺放面板陰影(w.陰影, w.面板, true);
  EXPECT_EQ(w.陰影(0).top(), 1940);
  EXPECT_EQ(w.陰影(1).top(), 4000);
  // The side piece starts 15 above the new top, 1500 - 15, and grows to 2500 + 15; the corner
  // piece sits its own 60 above.
  EXPECT_EQ(w.陰影(2).top(), 1485);
  EXPECT_EQ(w.陰影(2).height(), 2515);
  EXPECT_EQ(w.陰影(6).top(), 1440);
}

TEST(分隔位置, 只套用合用的位置) {
  EXPECT_FALSE(ui_common::讀取分隔位置("", 4));
  EXPECT_FALSE(ui_common::讀取分隔位置("3720 8160 3600", 4));
  // Two blanks in a row are refused although four numbers are there.
  EXPECT_FALSE(ui_common::讀取分隔位置("3720  8160 3600 11760", 4));
  const auto v = ui_common::讀取分隔位置("3720 8160 5000 11760", 4);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, (std::vector<double>{3720, 8160, 5000, 11760}));
  EXPECT_EQ(ui_common::分隔位置文字({3720, 8160, 3600, 11760}), "3720 8160 3600 11760");

  // Strictly above the design's limit, and the strip inside its panel.
  EXPECT_FALSE(ui_common::分隔可套用(3720, 3720, 105, 8325));
  // The arguments are the position, its limit, the strip's width and the panel's size: 5000 + 135
  // fits in 11820, whereas 11700 + 135 = 11835 does not.
  EXPECT_TRUE(ui_common::分隔可套用(5000, 4560, 135, 11820));
  EXPECT_FALSE(ui_common::分隔可套用(11700, 4560, 135, 11820));
  EXPECT_FALSE(ui_common::分隔可套用(40000, 11760, 135, 11820));

  // Free, forward only at the minimum, back only at the maximum.
  EXPECT_EQ(ui_common::分隔位移(500, 300, false, false), 200);
  EXPECT_EQ(ui_common::分隔位移(100, 300, false, false), -200);
  EXPECT_EQ(ui_common::分隔位移(100, 300, true, false), 0);
  EXPECT_EQ(ui_common::分隔位移(500, 300, true, false), 200);
  EXPECT_EQ(ui_common::分隔位移(500, 300, false, true), 0);
  EXPECT_EQ(ui_common::分隔位移(100, 300, false, true), -200);
  // With both limits set, a move back still passes, as at the maximum alone.
  EXPECT_EQ(ui_common::分隔位移(100, 300, true, true), -200);
}

}  // namespace
