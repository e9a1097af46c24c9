// Layout of the main window for its size, the sale area's handle, the
// window buttons and the drags of the window and the reprint box.
#include <algorithm>

#include "sales_screen/main_window.h"
#include "ui_common/frames.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;

namespace {
constexpr int 表格最高 = 5295;
constexpr int 表格最低 = 1500;
}  // namespace

void 主視窗::繪製主視窗() {
  const int W = Width, H = Height;
  // 1.
  AutoRedraw = true;
  Cls();
  // 2. Goods picture at the right.
  產品圖形.Left = W - 2085;
  // 3. Hint strip along the bottom.
  說明框.Top = H - 390;
  說明框.Width = W - 90;
  解說底圖.Width = 說明框.Width - 解說底圖.Left;
  進貨價.Left = 說明框.Width - 進貨價.Width - 60;
  // 4. Sale area: bottom 630 above the window's bottom, right edge 240 in.
  限制範圍.Top = H - 限制範圍.Height - 630;
  限制範圍.Width = W - 限制範圍.Left - 240;
  出售表格.Width = 限制範圍.Width;
  出售表格.Height = 限制範圍.Height;
  // 5. Tax switch right-aligned above the sale area.
  含稅選擇.Top = 限制範圍.Top - 含稅選擇.Height - 120;
  含稅選擇.Left = 限制範圍.Left + 限制範圍.Width - 含稅選擇.Width;
  // 6. Buttons along the table's top right.
  清除表格.Left = 出售表格.Width - 清除表格.Width - 360;
  退換貨鈕(0).Left = 清除表格.Left - 退換貨鈕(0).Width - 120;
  退換貨鈕(1).Left = 退換貨鈕(0).Left;
  // 7. Window buttons.
  關閉區域.Left = W - 關閉區域.Width - 60;
  // 8. Picture input mode: the goods panel fills the room above the sale area.
  圖形面板隨行();
  // 9. Edges around the sale area.
  擺放表格邊緣(true);
  // 10. Goods list box down to the sale area.
  出售清單框.Height = 限制範圍.Top - 出售清單框.Top - 180;
  出售清單.Height = 出售清單框.Height - 出售清單.Top - 60;
  規格倒角(6).Left = 0;
  規格倒角(7).Left = 出售清單框.Width - 規格倒角(7).Width;
  規格倒角(6).Top = 出售清單框.Height - 規格倒角(6).Height;
  規格倒角(7).Top = 出售清單框.Height - 規格倒角(7).Height;
  彈出框線(出售清單框);
  // 11. The window's own frame.
  繪製主視窗框線();
  // 12. The reprint box in the middle of the screen.
  重新列印窗.Left = (Screen.Width - 重新列印窗.Width) / 2;
  重新列印窗.Top = (Screen.Height - 重新列印窗.Height) / 2;
  排版寬_ = W;
  排版高_ = H;
}

void 主視窗::Form_Resize() {
  if (啟動步驟中_ || 登入密碼窗.Visible || WindowState == 1) return;
  if (Width != 排版寬_ || Height != 排版高_) 繪製主視窗();
}

// The edges around the sale area; all seven, or only those that follow its
// top (left, right and top-right) while the handle is dragged.
void 主視窗::擺放表格邊緣(bool 全部) {
  const int L = 限制範圍.Left, T = 限制範圍.Top, Wd = 限制範圍.Width, Ht = 限制範圍.Height;
  if (全部) {
    清單陰影(0).Move(L - 15, T - 清單陰影(0).Height);
    清單陰影(0).Width = Wd + 15;
    清單陰影(1).Move(L, T + Ht);
    清單陰影(1).Width = Wd;
    清單陰影(4).Move(L - 45, T + Ht);
    清單陰影(5).Move(L + Wd - 60, T + Ht);
  }
  清單陰影(2).Move(L - 清單陰影(2).Width, T - 15);
  清單陰影(2).Height = Ht + 15;
  清單陰影(3).Move(L + Wd, T);
  清單陰影(3).Height = Ht;
  清單陰影(6).Move(L + Wd, T - 清單陰影(6).Height);
}

// In the picture input mode the goods panel and its picture area fill the
// room above the sale area, with the scroll bar at their right.
void 主視窗::圖形面板隨行() {
  if (!商品輸入方式(2).Value) return;
  種類清單框.Width = Width - 種類清單框.Left - 600;
  種類清單框.Height = 限制範圍.Top - 種類清單框.Top - 120;
  圖形範圍.Width = 種類清單框.Width - 圖形範圍.Left - 120;
  圖形範圍.Height = 種類清單框.Height - 圖形範圍.Top - 30;
  重繪種類框();
  上下捲軸.Left = 種類清單框.Left + 種類清單框.Width + 60;
  上下捲軸.Height = (種類清單框.Top + 種類清單框.Height) - (關閉區域.Top + 關閉區域.Height);
}

void 主視窗::繪製主視窗框線() {
  AutoRedraw = true;
  ui_common::視窗邊框(*this, Width, Height);
}

// ---- The sale area's handle --------------------------------------------------------

void 主視窗::清單陰影_MouseDown(int Index, int, int, int X, int Y) {
  if (Index != 0) return;
  按下位置X = X;
  按下位置Y = Y;
}

void 主視窗::清單陰影_MouseMove(int Index, int Button, int, int, int Y) {
  if (Index != 0 || !(Button & vbLeftButton)) return;
  Image& 柄 = 清單陰影(0);
  const int 高 = 限制範圍.Height;
  const int 位移 = static_cast<int>(Y - 按下位置Y);
  if (高 >= 表格最高) {
    if (Y > 按下位置Y) 柄.Top = 柄.Top + 位移;
  } else if (高 <= 表格最低) {
    if (Y < 按下位置Y) 柄.Top = 柄.Top + 位移;
  } else {
    柄.Top = 柄.Top + 位移;
  }
  限制範圍.Top = 柄.Top + 柄.Height;
  限制範圍.Height = std::clamp(說明框.Top - 限制範圍.Top - 240, 表格最低, 表格最高);
  // The bottom pieces stay where they are.
  擺放表格邊緣(false);
  圖形面板隨行();
}

// ---- Window buttons -----------------------------------------------------------------

void 主視窗::縮小視窗_MouseDown() { 縮小視窗.Picture = ui_common::圖庫::圖("縮小_凹"); }
void 主視窗::縮小視窗_MouseMove() { 縮小視窗.Picture = ui_common::圖庫::圖("縮小_亮"); }
void 主視窗::縮小視窗_MouseUp() {
  縮小視窗.Picture = ui_common::圖庫::圖("縮小_凸");
  WindowState = 1;
}

void 主視窗::放大視窗_MouseDown() { 放大視窗.Picture = ui_common::圖庫::圖("放大_凹"); }
void 主視窗::放大視窗_MouseMove() { 放大視窗.Picture = ui_common::圖庫::圖("放大_亮"); }
void 主視窗::放大視窗_MouseUp() {
  放大視窗.Picture = ui_common::圖庫::圖("放大_凸");
  WindowState = WindowState == 2 ? 0 : 2;
  繪製主視窗();
}

void 主視窗::關閉區域_MouseMove() {
  縮小視窗.Picture = ui_common::圖庫::圖("縮小_凸");
  放大視窗.Picture = ui_common::圖庫::圖("放大_凸");
  關閉視窗(0).Picture = ui_common::圖庫::圖("關閉暗");
}

// ---- Dragging the window, and the hint line ---------------------------------------------

void 主視窗::Form_MouseDown(int, int, int X, int Y) {
  按下位置X = X;
  按下位置Y = Y;
}

void 主視窗::Form_MouseUp(int, int, int X, int Y) {
  按下位置X = X;
  按下位置Y = Y;
}

void 主視窗::Form_MouseMove(int Button, int, int X, int Y) {
  if ((Button & vbLeftButton) && WindowState != 2) {
    Left = Left + static_cast<int>(X - 按下位置X);
    Top = Top + static_cast<int>(Y - 按下位置Y);
  }
  if (X == 按下位置X && Y == 按下位置Y) return;
  if (商品清單框.Visible && 帳目筆數 != 0)
    操縱說明1.Caption = QStringLiteral(
        "滑鼠點擊左鍵，關閉商品清單選項     滑鼠移動至下面 [購買表格] 進行，修改或結帳");
  else if (結算框.Visible)
    操縱說明1.Caption = QStringLiteral("滑鼠點擊左鍵，可關閉 [結算視窗]");
  else if (帳目筆數 != 0)
    操縱說明1.Caption = QStringLiteral("滑鼠移動至下面 [購買表格] 進行，修改或結帳");
}

void 主視窗::重新列印窗_MouseDown(int, int, int X, int Y) {
  按下位置X = X;
  按下位置Y = Y;
}

void 主視窗::重新列印窗_MouseMove(int Button, int, int X, int Y) {
  if (!(Button & vbLeftButton)) return;
  重新列印窗.Left = 重新列印窗.Left + static_cast<int>(X - 按下位置X);
  重新列印窗.Top = 重新列印窗.Top + static_cast<int>(Y - 按下位置Y);
}
