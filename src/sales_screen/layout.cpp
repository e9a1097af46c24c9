// The main window's frame: its layout for its size (繪製主視窗), the window
// buttons, the hint strip, and the hints while the window is dragged by its
// surface.
#include "sales_screen/main_window.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;

void 主視窗::繪製主視窗() {
  const int W = Width, H = Height;
  // 1.
  AutoRedraw = true;
  Cls();
  // 2. Goods picture at the right.
  產品圖形.Left = W - 2085;
  // 3. Hint strip along the bottom.
  說明.隨視窗排列(W, H);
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
  ui_common::擺放面板陰影(清單陰影, 限制範圍);
  // 10. Goods list box down to the sale area.
  出售清單框.Height = 限制範圍.Top - 出售清單框.Top - 180;
  出售清單.Height = 出售清單框.Height - 出售清單.Top - 60;
  規格倒角(6).Left = 0;
  規格倒角(7).Left = 出售清單框.Width - 規格倒角(7).Width;
  規格倒角(6).Top = 出售清單框.Height - 規格倒角(6).Height;
  規格倒角(7).Top = 出售清單框.Height - 規格倒角(7).Height;
  ui_common::繪製彈出框線(出售清單框);
  // 11. The window's own frame.
  繪製主視窗框線();
  // 12. The reprint box in the middle of the screen.
  ui_common::置中(重新列印窗);
  排版寬_ = W;
  排版高_ = H;
}

void 主視窗::Form_Resize() {
  if (啟動步驟中_ || 登入密碼窗.Visible || WindowState == 1) return;
  if (Width != 排版寬_ || Height != 排版高_) 繪製主視窗();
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

// ---- Dragging the window, and the hint line ---------------------------------------------

void 主視窗::Form_MouseUp(int, int, int X, int Y) {
  按下位置.X = X;
  按下位置.Y = Y;
}

// After the drag by the surface (視窗拖曳): the hint, unless the pointer
// stands where it was pressed.
void 主視窗::Form_MouseMove(int, int, int X, int Y) {
  if (X == 按下位置.X && Y == 按下位置.Y) return;
  if (商品清單框.Visible && 帳目筆數 != 0)
    操縱說明1.Caption = QStringLiteral(
        "滑鼠點擊左鍵，關閉商品清單選項     滑鼠移動至下面 [購買表格] 進行，修改或結帳");
  else if (結算框.Visible)
    操縱說明1.Caption = QStringLiteral("滑鼠點擊左鍵，可關閉 [結算視窗]");
  else if (帳目筆數 != 0)
    操縱說明1.Caption = QStringLiteral("滑鼠移動至下面 [購買表格] 進行，修改或結帳");
}

// ---- Design and wiring ----------------------------------------------------------------

// The window buttons in 關閉區域 with the program's close picture.
void 主視窗::設計視窗框() {
  關閉區域.Move(14400, 170, 450, 1155);
  關閉區域.BorderStyle = 0;
  關閉區域.BackColor = 視窗底色;
  Image& 關閉0 = 關閉視窗.add(0);
  關閉0.Move(60, 0, 315, 315);
  關閉0.Picture = ui_common::圖庫::圖("關閉暗");
  關閉0.ToolTipText = QStringLiteral("關閉程式");
  放大視窗.Move(60, 360, 315, 315);
  放大視窗.Picture = ui_common::圖庫::圖("放大_凸");
  縮小視窗.Move(60, 720, 315, 315);
  縮小視窗.Picture = ui_common::圖庫::圖("縮小_凸");
}

// The hint strip along the bottom.
void 主視窗::設計說明框() {
  說明框.Move(40, 8640, 11790, 345);
  說明框.BorderStyle = 0;
  說明框.BackColor = 0x00FFC0C0;
  說明框.Picture = 主視窗圖::說明框底圖();
  解說底圖.Move(1440, 0, 10335, 345);
  解說底圖.Stretch = true;
  解說底圖.Picture = 主視窗圖::解說底圖();
  for (Label* l : {&操縱說明2, &操縱說明1}) {
    l->Font = 字("新細明體", 11.25, true);
    l->BackStyle = 0;
    l->AutoSize = true;
  }
  操縱說明1.Move(1560, 75, 9000, 240);
  操縱說明1.ForeColor = 提示紅;
  操縱說明2.Move(1575, 90, 9000, 240);
  操縱說明2.ForeColor = 0x00C0C0C0;
  操縱說明1.Caption = QStringLiteral(" 問題解說 ");
  操縱說明2.Caption = QStringLiteral(" 問題解說 ");
  進貨價.Move(10500, 75, 1200, 240);
  進貨價.BackStyle = 0;
  進貨價.Alignment = 1;
  進貨價.ForeColor = 0x00800000;
}

void 主視窗::連接視窗框() {
  // The window is dragged by its surface, unless maximised; then the hints.
  視窗拖曳.可拖曳 = [this](int b) { return (b & vbLeftButton) && WindowState != 2; };
  視窗拖曳.移動 = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  // Maximise and restore lay the window out again; the window system's close
  // ends the program as the close picture does.
  框架.排列功能位置 = [this] { 繪製主視窗(); };
  框架.區域經過 = [this] { 關閉鈕.復原(0); };
  框架.離開 = [this] { 關閉視窗_MouseUp(0); };
}
