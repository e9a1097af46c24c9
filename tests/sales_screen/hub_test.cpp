// Hub buttons and what each opened window's exit does for the main window;
// window buttons, the sale area's handle and the close pictures.
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "main_window_fixture.h"
#include "support/memory.h"
#include "ui_common/picture_store.h"

using namespace platform;
namespace ds = data_store;

namespace 主視窗測試 {
namespace {

struct 出口例 {
  int k;            // hub button
  const char* 視窗;
  bool 清分類, 重載;
};

class 功能按鈕出口 : public 測試, public ::testing::WithParamInterface<出口例> {};

TEST_P(功能按鈕出口, 開啟視窗與回到主視窗) {
  const 出口例 c = GetParam();
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  寫商品({商品行(QStringLiteral("471"), QStringLiteral("飲料"), QStringLiteral("可樂"))});
  寫檔(QStringLiteral("\\會員資料\\通訊簿.bat"), QString());
  主視窗& w = 啟動完成();
  ASSERT_EQ(w.分類清單.ListCount, 1);
  w.商品清單框.Visible = true;
  Image& b = w.功能按鈕(c.k);
  const char* 圖名[] = {"庫存", "出售", "會員", "維修", "月結", "進貨", "通訊", "查詢", "系統"};
  shoptest::mouseDown(b);
  EXPECT_TRUE(b.Picture == ui_common::圖庫::圖(QString::fromUtf8(圖名[c.k - 1]) + "圖2"));
  shoptest::mouseUp(b);
  EXPECT_TRUE(b.Picture == ui_common::圖庫::圖(QString::fromUtf8(圖名[c.k - 1]) + "圖1"));
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(w.商品清單框.Visible);
  EXPECT_TRUE(顯示中(c.視窗));
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::子視窗開啟);
  // Its title is the program's own task-bar title (a borderless window) or a
  // Chinese one, never a name such as E_1 or SETUP.
  const QString 標題 = 視窗(c.視窗)->Caption;
  EXPECT_FALSE(標題.isEmpty());
  if (標題 != u"Norvik Tavelo"_qs) {
    for (QChar ch : 標題) EXPECT_GE(ch.unicode(), 0x2E80) << 標題.toStdString();
  }
  // The main window's timers go on; nothing is laid out again.
  env.advance(1000);
  EXPECT_FALSE(w.Visible);

  // A window leaves by its exit: a button 離開, or a picture (the records
  // window's is 取消, the purchases window's 關閉視窗(0)).
  if (Control* 離開 = 視窗(c.視窗)->findControl(QStringLiteral("離開")))
    shoptest::click(*離開);
  else if (Control* 取消 = 視窗(c.視窗)->findControl(QStringLiteral("取消")))
    shoptest::click(*取消);
  else if (視窗(c.視窗)->findControl(QStringLiteral("關閉區域")) && !視窗(c.視窗)->findControl(QStringLiteral("離開視窗")))
    shoptest::click(shoptest::find(*視窗(c.視窗), "關閉視窗(0)"));
  else
    shoptest::click(shoptest::find(*視窗(c.視窗), "離開視窗"));
  shoptest::settle();
  EXPECT_EQ(視窗(c.視窗), nullptr);  // released: the next opening starts afresh
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.分類清單.ListCount, c.清分類 ? 0 : 1);
  EXPECT_EQ(w.讀取檔案.Enabled, c.重載);
  env.advance(150);
  EXPECT_EQ(w.分類清單.ListCount, 1);  // refilled by the reload (or kept)
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
}

// Closed by the window system (Alt+F4, the task bar), a window opened from
// the hub leaves as its own exit does: the main window comes back, its
// category list emptied and reloaded where that exit says so.
TEST_P(功能按鈕出口, 視窗系統關閉也走離開) {
  const 出口例 c = GetParam();
  寫檔(QStringLiteral("\\會員資料\\通訊簿.bat"), QString());
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  寫商品({商品行(QStringLiteral("471"), QStringLiteral("飲料"), QStringLiteral("可樂"))});
  主視窗& w = 啟動完成();
  ASSERT_EQ(w.分類清單.ListCount, 1);
  按(w.功能按鈕(c.k));
  Form* f = 視窗(c.視窗);
  ASSERT_NE(f, nullptr);
  env.advance(1000);  // the window's delayed start-up steps have run
  f->hostWidget()->close();
  shoptest::settle();
  EXPECT_EQ(視窗(c.視窗), nullptr);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.分類清單.ListCount, c.清分類 ? 0 : 1);
  EXPECT_EQ(w.讀取檔案.Enabled, c.重載);
  env.advance(150);
  EXPECT_EQ(w.分類清單.ListCount, 1);
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出售待命);
}

#ifdef __GLIBC__
// A window opened from the hub ends a stretch of work: what was freed while
// it stood (the buffers of the reads it made) goes back to the system once
// it is closed, not kept by the program for the rest of the day.
TEST_P(功能按鈕出口, 關閉後交還放掉的記憶體) {
  const 出口例 c = GetParam();
  寫檔(QStringLiteral("\\會員資料\\通訊簿.bat"), QString());
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  寫商品({商品行(QStringLiteral("471"), QStringLiteral("飲料"), QStringLiteral("可樂"))});
  主視窗& w = 啟動完成();
  按(w.功能按鈕(c.k));
  Form* f = 視窗(c.視窗);
  ASSERT_NE(f, nullptr);
  env.advance(1000);
  malloc_trim(0);  // nothing kept from before
  const size_t 之前 = shoptest::anonymousResident();
  shoptest::freedBlocks(32);  // kept at the heap's top
  ASSERT_GE(shoptest::anonymousResident(), 之前 + 28 * shoptest::MiB);
  f->hostWidget()->close();
  shoptest::settle();
  EXPECT_EQ(視窗(c.視窗), nullptr);
  EXPECT_LT(shoptest::anonymousResident(), 之前 + 8 * shoptest::MiB);
}
#endif

INSTANTIATE_TEST_SUITE_P(九鈕, 功能按鈕出口,
                         ::testing::Values(出口例{1, "庫存管理", true, true}, 出口例{2, "出售設定", true, true},
                                           出口例{3, "會員視窗", false, true}, 出口例{4, "維修視窗", false, true},
                                           出口例{5, "月結視窗", false, true}, 出口例{6, "進貨商窗", true, true},
                                           出口例{7, "E_1", false, false}, 出口例{8, "查詢記錄", false, false},
                                           出口例{9, "SETUP", false, false}));

TEST_F(測試, 按下與放開的外觀) {
  主視窗& w = 啟動完成();
  shoptest::mouseDown(w.記錄查詢);
  EXPECT_TRUE(w.記錄查詢.Picture == ui_common::圖庫::圖("查詢圖2"));
  // Released away from the button: it still acts.
  shoptest::mouseUp(w.記錄查詢, vbLeftButton, 3000, 1000);
  EXPECT_TRUE(w.記錄查詢.Picture == ui_common::圖庫::圖("查詢圖1"));
  EXPECT_TRUE(顯示中("查詢記錄"));
}

TEST_F(測試, 進貨功能要先有通訊簿) {
  主視窗& w = 啟動完成();
  按(w.進商功能);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text,
            QStringLiteral("抱歉! 尚未建立 廠商資料，無法使用此功能，請先在 通訊功能中 建立進貨廠商資料"));
  EXPECT_EQ(env.boxes[0].title, QStringLiteral("功能使用 提示"));
  EXPECT_EQ(env.boxes[0].icon(), vbCritical);
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(顯示中("進貨商窗"));

  寫檔(QStringLiteral("\\會員資料\\通訊簿.bat"), QString());
  按(w.進商功能);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].text,
            QStringLiteral("使用順序建議! 建議先了解 【庫存功能】 的建立，再使用本功能，會比較容易了解"));
  EXPECT_EQ(env.boxes[1].title, QStringLiteral("使用順序 建議"));
  EXPECT_EQ(env.boxes[1].icon(), vbExclamation);
  EXPECT_TRUE(顯示中("進貨商窗"));
  EXPECT_FALSE(w.Visible);
}

TEST_F(測試, 出售功能沒有庫存檔時不能按) {
  主視窗& w = 啟動完成();
  EXPECT_FALSE(w.出售功能.Enabled);
  EXPECT_TRUE(w.出售功能.Picture == ui_common::圖庫::圖("出售灰"));
  按(w.出售功能);
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(顯示中("出售設定"));
  // A sale emptied before there is stock: the button stays grey.
  w.功能按鈕灰化(true);
  w.功能按鈕灰化(false);
  EXPECT_FALSE(w.出售功能.Enabled);
  EXPECT_TRUE(w.出售功能.Picture == ui_common::圖庫::圖("出售灰"));
  EXPECT_TRUE(w.庫存功能.Picture == ui_common::圖庫::圖("庫存圖1"));
  // The reload that finds a stock file enables it with its normal look.
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  w.讀取檔案.Enabled = true;
  env.advance(150);
  EXPECT_TRUE(w.出售功能.Enabled);
  EXPECT_TRUE(w.出售功能.Picture == ui_common::圖庫::圖("出售圖1"));
}

TEST_F(測試, 交易進行中六鈕變灰不能按其他三鈕可用) {
  寫庫存({庫存行(QStringLiteral("可樂"), QStringLiteral("罐"), QStringLiteral("10"), QString())});
  主視窗& w = 啟動完成();
  w.帳目筆數 = 1;
  w.功能按鈕灰化(true);
  const char* 灰圖[] = {"庫存灰", "出售灰", "會員灰", nullptr, "月結灰", "進貨灰", nullptr, "查詢灰", nullptr};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(w.功能按鈕(k).Enabled, 灰圖[k - 1] == nullptr) << k;
    if (灰圖[k - 1]) {
      EXPECT_TRUE(w.功能按鈕(k).Picture == ui_common::圖庫::圖(灰圖[k - 1])) << k;
    }
  }
  按(w.庫存功能);
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(顯示中("庫存管理"));
  // The repair window opens during a sale, and the sale is still there after.
  按(w.維修功能);
  EXPECT_TRUE(顯示中("維修視窗"));
  shoptest::click(shoptest::find(*視窗("維修視窗"), "離開"));
  env.advance(150);
  EXPECT_EQ(w.帳目筆數, 1);
  EXPECT_FALSE(w.出售功能.Enabled);  // the reload leaves the grey button alone
  w.帳目筆數 = 0;
  w.功能按鈕灰化(false);
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(w.功能按鈕(k).Enabled) << k;
  EXPECT_TRUE(w.庫存功能.Picture == ui_common::圖庫::圖("庫存圖1"));
}

TEST_F(測試, 關閉鈕外觀與動作) {
  主視窗& w = 啟動完成();
  Image& 關 = w.關閉視窗(0);
  shoptest::mouseMove(關);
  EXPECT_TRUE(關.Picture == ui_common::圖庫::圖("關閉亮"));
  shoptest::mouseMove(w.放大視窗);
  EXPECT_TRUE(w.放大視窗.Picture == ui_common::圖庫::圖("放大_亮"));
  // Over the column's free surface all three rest again.
  shoptest::mouseMove(w.關閉區域, 30, 1100);
  EXPECT_TRUE(關.Picture == ui_common::圖庫::圖("關閉暗"));
  EXPECT_TRUE(w.放大視窗.Picture == ui_common::圖庫::圖("放大_凸"));
  shoptest::mouseDown(關);
  EXPECT_TRUE(關.Picture == ui_common::圖庫::圖("關閉凹"));
  EXPECT_EQ(env.endCalls, 0);
  shoptest::mouseUp(關);
  EXPECT_EQ(env.endCalls, 1);
}

// Closed by the window system (Alt+F4, the task bar), the main window leaves
// as its close picture does: the program ends, it does not run on unseen.
TEST_F(測試, 視窗系統關閉主視窗即結束程式) {
  主視窗& w = 啟動完成();
  w.hostWidget()->close();
  shoptest::settle();
  EXPECT_EQ(env.endCalls, 1);
}

TEST_F(測試, 結帳框與退換貨框的關閉鈕) {
  主視窗& w = 啟動完成();
  w.帳目筆數 = 3;
  w.結算框.Visible = true;
  w.查詢窗.Visible = true;
  按(w.關閉視窗(1));
  EXPECT_FALSE(w.結算框.Visible);
  EXPECT_FALSE(w.查詢窗.Visible);
  EXPECT_EQ(w.帳目筆數, 3);
  w.退換貨窗.Visible = true;
  按(w.關閉視窗(4));
  EXPECT_FALSE(w.退換貨窗.Visible);
  w.重新列印窗.Visible = true;
  for (int i = 1; i <= 6; ++i) w.重新列印(i).Visible = true;
  w.重印頁碼 = 4;
  EXPECT_EQ(w.目前狀態(), 主視窗::狀態::出貨單預覽);
  按(w.關閉視窗(3));
  EXPECT_FALSE(w.重新列印窗.Visible);
  EXPECT_EQ(w.重印頁碼, 0);
  EXPECT_TRUE(w.重新列印(1).Visible);
  for (int i = 2; i <= 6; ++i) EXPECT_FALSE(w.重新列印(i).Visible) << i;
  EXPECT_EQ(env.endCalls, 0);
}

TEST_F(測試, 拖曳表格上緣調整高度並停在上下限) {
  主視窗& w = 啟動完成();
  Image& 柄 = w.清單陰影(0);
  ASSERT_EQ(w.限制範圍.Top, 4575);  // at 15000 x 10500
  // The pointer moves in small steps; the handle follows it (so each step
  // is the same offset from the handle) until it stops at a limit.
  // (The harness reaches points inside the window only: an upward step is
  // pressed low in the handle and moved to its top edge.)
  int 按點 = 45;
  auto 拖 = [&](int 步數, int 每步) {
    for (int i = 0; i < 步數; ++i) shoptest::mouseMove(柄, 3000, 按點 + 每步);
  };
  shoptest::mouseDown(柄, vbLeftButton, 3000, 按點);
  拖(10, 150);
  EXPECT_EQ(w.限制範圍.Top, 4575 + 1500);
  EXPECT_EQ(w.限制範圍.Height, 5295 - 1500);
  EXPECT_EQ(w.清單陰影(3).Top, w.限制範圍.Top);
  EXPECT_EQ(w.清單陰影(3).Height, w.限制範圍.Height);
  EXPECT_EQ(w.清單陰影(2).Height, w.限制範圍.Height + 15);
  拖(40, 150);
  EXPECT_EQ(w.限制範圍.Height, 1500);
  shoptest::mouseUp(柄, vbLeftButton, 3000, 按點 + 150);
  // From the bottom limit back up into the range, then past the top limit.
  按點 = 90;
  shoptest::mouseDown(柄, vbLeftButton, 3000, 按點);
  拖(7, -90);
  EXPECT_GT(w.限制範圍.Height, 1500);
  EXPECT_LT(w.限制範圍.Height, 5295);
  拖(60, -90);
  EXPECT_EQ(w.限制範圍.Height, 5295);
  shoptest::mouseUp(柄, vbLeftButton, 3000, 0);
  // The bottom pieces and the table itself stay; without the left button
  // nothing moves.
  EXPECT_EQ(w.清單陰影(1).Top, 4575 + 5295);
  EXPECT_EQ(w.出售表格.Height, 5295);
  const int 上 = w.限制範圍.Top;
  shoptest::mouseMove(柄, 3000, 600);
  EXPECT_EQ(w.限制範圍.Top, 上);
}

TEST_F(測試, 放大與還原重新排列但保留表格高度) {
  主視窗& w = 啟動完成();
  w.限制範圍.Height = 3000;
  shoptest::click(w.放大視窗);
  shoptest::settle();
  EXPECT_EQ(w.WindowState, 2);
  EXPECT_EQ(w.限制範圍.Height, 3000);
  EXPECT_EQ(w.限制範圍.Top, w.Height - 3000 - 630);
  EXPECT_EQ(w.說明框.Top, w.Height - 390);
  // A maximised window is not dragged.
  const int 左 = w.Left;
  shoptest::mouseDown(w, vbLeftButton, 1500, 3500);
  shoptest::mouseMove(w, 1800, 3800);
  shoptest::mouseUp(w, vbLeftButton, 1800, 3800);
  EXPECT_EQ(w.Left, 左);
  shoptest::click(w.放大視窗);
  shoptest::settle();
  EXPECT_EQ(w.WindowState, 0);
  EXPECT_EQ(w.Width, 15000);
  EXPECT_EQ(w.限制範圍.Top, 10500 - 3000 - 630);
  shoptest::click(w.縮小視窗);
  EXPECT_EQ(w.WindowState, 1);
}

TEST_F(測試, 拖曳視窗與提示行) {
  主視窗& w = 啟動完成();
  const QString 原提示 = w.操縱說明1.Caption;
  const int 左 = w.Left, 上 = w.Top;
  shoptest::mouseDown(w, vbLeftButton, 1500, 3500);
  shoptest::mouseMove(w, 1800, 3650);
  shoptest::mouseUp(w, vbLeftButton, 1500, 3500);  // the window came along
  EXPECT_EQ(w.Left, 左 + 300);
  EXPECT_EQ(w.Top, 上 + 150);
  // No rows and no pop-up: the hint line stays.
  shoptest::mouseMove(w, 1200, 3300);
  EXPECT_EQ(w.操縱說明1.Caption, 原提示);
  w.帳目筆數 = 1;
  shoptest::mouseMove(w, 1300, 3300);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("滑鼠移動至下面 [購買表格] 進行，修改或結帳"));
  EXPECT_EQ(w.操縱說明2.Caption, w.操縱說明1.Caption);
  w.結算框.Visible = true;
  w.帳目筆數 = 0;
  shoptest::mouseMove(w, 10500, 3500);
  EXPECT_EQ(w.操縱說明1.Caption, QStringLiteral("滑鼠點擊左鍵，可關閉 [結算視窗]"));
}

}  // namespace
}  // namespace 主視窗測試
