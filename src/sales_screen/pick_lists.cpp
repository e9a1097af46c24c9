// The goods input box and the pick-list panels: their sizes, corners and
// frames, the goods list's place, the hover hint of the input box, the hint
// strip's shadow and the switch of the input mode.
#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;
namespace ds = data_store;

namespace {
constexpr int 列高 = 240;
constexpr int 底距 = 585;  // a list keeps this far from the window's bottom
}  // namespace

void 主視窗::重排種類框() {
  // While the window is only the password box there is no room to fit the
  // list into; the reload after the unlock fits it.
  if (登入密碼窗.Visible) return;
  種類清單框.Top = 720;
  種類清單框.Left = 240;
  分類清單.Height = (分類清單.ListCount + 1) * 列高;
  if (種類清單框.Top + 分類清單.Top + 分類清單.Height > Height - 底距)
    分類清單.Height = Height - (分類清單.Top + 種類清單框.Top) - 底距;
  種類清單框.Height = 分類清單.Height + 分類清單.Top + 160;
  重繪種類框();
}

void 主視窗::重繪種類框() {
  擺放倒角(種類清單框, 種類倒角);
  ui_common::繪製彈出框線(種類清單框);
  種類清單框.Visible = true;
}

namespace {

// The goods-name and the variant panels are fitted alike: the list as
// wide as its widest entry, as high as its entries (down to the bottom
// limit, then 240 wider for its scroll bar), the panel around it.
void 排清單框(PictureBox& 框, ListBox& 清單, int 最寬, int 視窗高) {
  清單.Width = 最寬 + 列高;
  清單.Height = (清單.ListCount + 1) * 列高;
  if (框.Top + 清單.Top + 清單.Height > 視窗高 - 底距) {
    清單.Height = 視窗高 - (框.Top + 清單.Top) - 底距;
    清單.Width = 清單.Width + 列高;
  }
  框.Width = 清單.Width + 列高;
  框.Height = 清單.Height + 清單.Top + 160;
}

}  // namespace

void 主視窗::重排商品框() {
  排出清單框(商品清單框, 商品清單, 名稱倒角, 種類清單框.Left + 種類清單框.Width + 120,
             QStringLiteral("請點選 要出售的 商品名稱"));
}

void 主視窗::重排規格框() {
  排出清單框(規格清單框, 規格清單, 規格倒角, 商品清單框.Left + 商品清單框.Width + 120,
             QStringLiteral("請點選 要出售的 商品規格"));
}

void 主視窗::排出清單框(PictureBox& 框, ListBox& 清單, platform::ControlArray<platform::Image>& 倒角,
                        int 左, const QString& 提示) {
  框.Top = 種類清單框.Top;
  框.Left = 左;
  排清單框(框, 清單, static_cast<int>(Val(清單長度.Tag)), Height);
  擺放倒角(框, 倒角);
  ui_common::繪製彈出框線(框);
  框.Visible = true;
  框.ZOrder(0);
  操縱說明1.Caption = 提示;
  顯示出售清單();
}

void 主視窗::顯示出售清單() {
  PictureBox* 左鄰 = 規格清單框.Visible ? &規格清單框 : 商品清單框.Visible ? &商品清單框 : nullptr;
  if (左鄰) {
    出售清單框.Top = 種類清單框.Top;
    出售清單框.Left = 左鄰->Left + 左鄰->Width + 120;
  }
  規格倒角(5).Left = 出售清單框.Width - 規格倒角(5).Width;
  規格倒角(6).Left = 0;
  規格倒角(6).Top = 出售清單框.Height - 規格倒角(6).Height;
  規格倒角(7).Left = 出售清單框.Width - 規格倒角(7).Width;
  規格倒角(7).Top = 出售清單框.Height - 規格倒角(7).Height;
  ui_common::繪製彈出框線(出售清單框);
  出售清單框.ZOrder(0);
  出售清單框.Visible = true;
}

void 主視窗::種類清單框_MouseMove(int, int, int X, int Y) {
  if (ds::出售商品筆數 == 0) {
    操縱說明1.Caption = QStringLiteral("找不到 商品記錄，請至 [商品管理] 建立出售商品記錄");
    return;
  }
  if (X == 按下位置.X && Y == 按下位置.Y) return;
  if (商品輸入方式(0).Value) {
    操縱說明1.Caption = QStringLiteral("請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");
    if (條碼編號.Visible) 條碼編號.SetFocus();
  } else if (商品輸入方式(1).Value) {
    操縱說明1.Caption = 分類清單.ListCount > 0
                            ? QStringLiteral("請選擇 清單中 要出售的商品資料，增加出售商品")
                            : QStringLiteral("找不到 商品分類資料，請至 [出售功能] 建立出售商品資料");
  } else {
    操縱說明1.Caption = QStringLiteral("請選擇，出售商品資料輸入方式，可採用 條碼 或 清單 方式輸入");
  }
  按下位置.X = X;
  按下位置.Y = Y;
}

// The switch of the goods input mode, as far as the input box's layout
// goes; the picture grid of mode 2 is laid out by 圖形模式排列.
void 主視窗::商品輸入方式_Click(int Index) {
  上下捲軸.Visible = false;
  結算框.Visible = false;
  查詢窗.Visible = false;
  分類清單.Visible = false;
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  條碼編號.Text = QString();
  條碼編號.Visible = false;
  文字框.Visible = false;
  // The field's caption goes with it (the picture panel would show it alone).
  標籤(4).Visible = false;
  for (int i = 0; i <= 2; ++i) 商品輸入方式(i).FontBold = false;
  分類清單.Width = 2295;
  if (Index == 0 || Index == 1) 種類清單框.Width = 分類清單.Width + 240;
  if (!fileExists(ds::出售設定檔))
    操縱說明1.Caption = QStringLiteral("找不到 商品記錄，請至 [商品管理] 建立出售商品記錄");
  if (Index == 0) {
    條碼編號.Visible = true;
    文字框.Visible = true;
    標籤(4).Visible = true;
    操縱說明1.Caption = QStringLiteral("請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");
    種類清單框.Height = 1455;
    重繪種類框();
  } else if (Index == 1) {
    操縱說明1.Caption = QStringLiteral("請選擇清單中要出售的 商品分類");
    分類清單.Visible = true;
    分類清單.ZOrder(0);
    分類清單.Top = 810;
    ui_common::繪製彈出框線(出售清單框);
    重排種類框();
  } else {
    圖形模式排列();
    if (fileExists(ds::出售設定檔)) 完成提示();
  }
  商品輸入方式(Index).FontBold = true;
  if (Val(ds::設定值[ds::設定項::輸入模式]) != Index) {
    ds::設定值[ds::設定項::輸入模式] = QString::number(Index);
    ds::儲存設定資料();
  }
  // Chosen by the cashier (the option took the focus with the press), the
  // barcode field takes the focus, so that the next scan lands there: the
  // release's MouseUp came before this Click, while the field was hidden.
  if (Index == 0 && 商品輸入方式(0).hasFocus()) 條碼編號.SetFocus();
}

// ---- Design and wiring ----------------------------------------------------------------

// The goods picture, the goods input box and the pick-list panels.
void 主視窗::設計商品輸入框() {
  產品圖形.Move(12840, 720, 1485, 1470);
  產品圖形.Stretch = true;
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  產品圖形.Visible = false;

  // ---- Goods input box
  種類清單框.Move(240, 720, 2535, 1455);
  種類清單框.BorderStyle = 0;
  種類清單框.BackColor = 面板底色;
  種類清單框.Visible = false;
  Image& 題 = 種類倒角.add(0);
  題.Move(0, 0, 2385, 390);
  題.Stretch = true;
  題.Picture = 主視窗圖::標題圖(QStringLiteral("出售商品選擇方式"), 159, 26);
  for (int i = 1; i <= 3; ++i) {
    Image& c = 種類倒角.add(i);
    c.Move(0, 0, 90, 90);
    c.Stretch = true;
    c.Picture = 主視窗圖::倒角圖(i);
  }
  const char* 方式[] = {"條碼", "清單", "圖"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 商品輸入方式.add(i);
    // The last one ends inside the box's frame (the box is 2535 wide).
    o.Move(120 + i * 840, 480, i == 2 ? 660 : 780, 330);
    o.Caption = QString::fromUtf8(方式[i]);
    o.Font = 字("新細明體", 12);
    o.BackColor = 面板底色;
  }
  // The barcode mode is the one chosen in the design.
  商品輸入方式(0).Value = true;
  商品輸入方式(0).FontBold = true;
  Label& 條碼標籤 = 標籤.add(4);
  條碼標籤.Move(150, 840, 2230, 225);
  條碼標籤.Caption = QStringLiteral("條碼編號");
  條碼標籤.BackStyle = 0;
  條碼標籤.ForeColor = 0x00800000;
  文字框.Move(120, 1050, 2295, 300);
  文字框.ShapeType = 4;
  文字框.BorderColor = 0x00FF7348;
  文字框.BackStyle = 1;
  文字框.BackColor = vbWhite;
  條碼編號.Move(150, 1080, 2230, 240);
  條碼編號.Font = 字("新細明體", 12);
  條碼編號.Alignment = 2;
  條碼編號.BorderStyle = 0;
  條碼編號.BackColor = vbWhite;
  條碼編號.MaxLength = 50;
  條碼編號.IMEMode = 3;
  條碼編號.setHolds(Holds::Barcode);
  分類清單.Move(120, 1440, 2295, 540);
  分類清單.Font = 字("新細明體", 12);
  分類清單.BackColor = 清單底色;
  分類清單.Visible = false;
  圖形範圍.Move(2580, 30, 10395, 2295);
  圖形範圍.BorderStyle = 0;
  圖形範圍.BackColor = 面板底色;
  上下捲軸.Move(12840, 1320, 255, 1335);
  上下捲軸.Visible = false;

  // ---- Goods name and variant panels, goods list
  auto 清單框 = [](PictureBox& 框, ControlArray<Image>& 角, ListBox& 清單, const QString& 題字, int top) {
    框.Move(240, top, 2655, 975);
    框.BorderStyle = 0;
    框.BackColor = 面板底色;
    框.Visible = false;
    Image& t = 角.add(0);
    t.Move(0, 0, 720, 330);
    t.Stretch = true;
    t.Picture = 主視窗圖::標題圖(題字, 48, 22);
    for (int i = 1; i <= 3; ++i) {
      Image& c = 角.add(i);
      c.Move(0, 0, 90, 90);
      c.Stretch = true;
      c.Picture = 主視窗圖::倒角圖(i);
    }
    清單.Move(120, 360, 2415, 540);
    清單.Font = 字("新細明體", 12);
    清單.BackColor = 清單底色;
  };
  清單框(商品清單框, 名稱倒角, 商品清單, QStringLiteral("名稱"), 2400);
  清單框(規格清單框, 規格倒角, 規格清單, QStringLiteral("規格"), 3480);
  清單長度.Font = 字("新細明體", 12);
  清單長度.AutoSize = true;
  清單長度.Visible = false;
  清單長度.Tag = QStringLiteral("0");

  出售清單框.Move(3000, 720, 5775, 2175);
  出售清單框.BorderStyle = 0;
  出售清單框.BackColor = 面板底色;
  出售清單框.Visible = false;
  Image& 出售題 = 規格倒角.add(4, &出售清單框);
  出售題.Move(0, 0, 1440, 330);
  出售題.Stretch = true;
  出售題.Picture = 主視窗圖::標題圖(QStringLiteral("出售商品"), 96, 22);
  for (int i = 5; i <= 7; ++i) {
    Image& c = 規格倒角.add(i, &出售清單框);
    c.Move(出售清單框.Width - 90, 0, 90, 90);
    c.Stretch = true;
    c.Picture = 主視窗圖::倒角圖(i - 4);
  }
  出售清單.Move(120, 360, 5535, 1635);
  出售清單.Font = 字("細明體", 11.25);
  出售清單.ForeColor = vbBlack;
  出售清單.BackColor = 清單底色;
  出售清單.Tag = QStringLiteral("0");
}

void 主視窗::連接商品輸入框() {
  種類清單框.onMouseMove = [this](int b, int s, int x, int y) { 種類清單框_MouseMove(b, s, x, y); };
  商品清單框.onMouseMove = [this](int, int, int, int) { 商品清單框_MouseMove(); };
  規格清單框.onMouseMove = [this](int, int, int, int) { 規格清單框_MouseMove(); };
  商品輸入方式.onClick = [this](int i) { 商品輸入方式_Click(i); };
}
