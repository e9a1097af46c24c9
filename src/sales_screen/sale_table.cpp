// The sale table 今天出售記錄: drawn as text and lines on 出售表格, one line
// per row under a header, with a remove mark, a quantity box and an amount
// box on every row, a scroll bar when it is taller than its frame, the
// mouse on the sale area and the handle on its top edge that sizes it.
#include <algorithm>
#include <array>

#include "data_store/data_store.h"
#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"
#include "ui_common/drawn_table.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;
namespace ds = data_store;

namespace {

constexpr int 行高 = 370;
constexpr int 捲動高 = 360;
// The sale area's height while its handle is dragged.
constexpr int 表格最高 = 5295;
constexpr int 表格最低 = 1500;

}  // namespace

void 主視窗::今天出售記錄() {
  // 1. A sale in progress: six hub buttons grey, the clear button, and the
  // return (one row) or exchange (two rows) button.
  if (帳目筆數 > 0) {
    功能按鈕灰化(true);
    清除表格.Visible = true;
    退換貨鈕(0).Visible = 帳目筆數 == 1;
    退換貨鈕(1).Visible = 帳目筆數 == 2;
  }
  // 2. At most 99 rows: a 100th is taken out again.
  if (帳目筆數 > 99) {
    操縱說明1.Caption = 滿列提示;
    帳目表格.清除列(99);
    帳目筆數 = 99;
    return;
  }
  const int n = 帳目筆數;
  // 3.
  長度記錄.FontSize = 12;
  限制範圍.Width = Width - 限制範圍.Left - 240;
  出售表格.Height = 行高 * n + 捲動高;
  // 4.
  if (n > 0) 操縱說明1.Caption = 表格提示();
  // 5.-7. The cells, header first, drawn as the program's tables are: bands
  // of the table colour on the header and every second row, each column as
  // wide as its widest text (measured with the self-sizing label), grid
  // lines after the columns and under the lines.
  std::vector<QStringList> 格(static_cast<size_t>(n) + 1);
  格[0] = {QStringLiteral("序號"), QStringLiteral("條碼"), QStringLiteral("品名"), QStringLiteral("規格"),
           QStringLiteral("數量"), QStringLiteral("金額")};
  for (int r = 0; r < n; ++r)
    格[r + 1] = {QString::number(r + 1), 帳目表格.條碼編號[r], 帳目表格.商品名稱[r], 帳目表格.規格名稱[r],
                numberText(帳目表格.購買量[r]), 帳目表格.成交價[r].text()};
  // The remove mark stands right of its row number, clear of a two-digit
  // one; the number column is made wide enough to hold both.
  std::vector<int> 叉左(static_cast<size_t>(n));
  int 叉右 = 0;
  for (int r = 0; r < n; ++r) {
    長度記錄.Caption = QString::number(r + 1);
    叉左[r] = std::max(300, 60 + 長度記錄.width() + 105);
    叉右 = std::max(叉右, 叉左[r] + 移除商品(r).width());
  }
  ui_common::表格樣式 樣式;
  樣式.行高 = 行高;
  樣式.帶色 = ui_common::表格顏色(ds::設定值[ds::設定項::表格顏色]);
  樣式.最少線 = {叉右 + 30};
  const std::vector<ui_common::表格欄> 欄 = ui_common::表格繪製(出售表格, 長度記錄, 格, 樣式);
  const int 金額起 = 欄[5].起, 金額寬 = 欄[5].寬;
  // 8. Row controls over their lines.
  const int X = 金額起 + 115;
  for (int r = 0; r < n; ++r) {
    const int 上 = 415 + 行高 * r;
    移除商品(r).Move(叉左[r], 上);
    成交價(r).Move(X - 200, 上, 金額寬 + 180, 成交價(r).height());
    成交價(r).Text = 帳目表格.成交價[r].text();
    購買量(r).Move(X - 870, 上, 615, 購買量(r).height());
    購買量(r).Text = numberText(帳目表格.購買量[r]);
    移除商品(r).Visible = true;
    成交價(r).Visible = true;
    購買量(r).Visible = true;
  }
  // 9. A table taller than its frame scrolls; one that fits again is shown
  // from its top without the bar.
  if (出售表格.Height > 限制範圍.Height) {
    捲軸上下.Top = 限制範圍.Top;
    捲軸上下.Height = 限制範圍.Height;
    捲軸上下.Left = 限制範圍.Left + 限制範圍.Width - 捲軸上下.Width;
    限制範圍.Width = 限制範圍.Width - 捲軸上下.Width;
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    const int 超出 = 出售表格.Height - 限制範圍.Height;
    捲軸上下.Max = 超出 < 1 ? 0 : static_cast<int>(roundEven((超出 + 20) / 360.0));
  } else {
    捲軸復位();
  }
  // 10.
  if (商品輸入方式(0).Value) 條碼編號.SetFocus();
  Beep();
}

QString 主視窗::表格提示() const {
  const int n = 帳目筆數;
  if (n <= 0) return QString();
  return QStringLiteral("出售商品 :   ") + 帳目表格.商品名稱[n - 1] + QStringLiteral(" ") + 帳目表格.規格名稱[n - 1] +
         QStringLiteral("     進行結帳請按下鍵盤 [Enter]");
}

void 主視窗::捲軸復位() {
  // The frame takes back the bar's width, so that no stripe of the window
  // shows where the bar was.
  限制範圍.Width = Width - 限制範圍.Left - 240;
  捲軸上下.Visible = false;
  捲軸上下.Value = 0;
  出售表格.Top = -15;
}

void 主視窗::捲軸上下_Change() { 出售表格.Top = -(捲軸上下.value() * 捲動高) - 15; }

// ---- The mouse on the sale area ---------------------------------------------------------

void 主視窗::隱藏清單與結帳框() {
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  結算框.Visible = false;
  查詢窗.Visible = false;
}

void 主視窗::出售表格_MouseDown(int Button) {
  if (帳目筆數 <= 0) return;
  if (Button == vbLeftButton) {
    隱藏清單與結帳框();
  } else if (Button == vbRightButton) {
    if (!數字鍵盤.顯示中()) 結算方式();
  }
}

void 主視窗::出售表格_MouseMove() {
  清除鈕.復原();
  限制範圍_MouseMove();
}

void 主視窗::限制範圍_MouseMove() {
  進貨價.Caption = QString();
  const int n = 帳目筆數;
  const QString 刪改 =
      QStringLiteral("點擊 ╳ 可刪除購買商品，若交易有議價 可修改金額     (點擊滑鼠 右鍵，進行結帳)");
  if (n > 0 && !結算框.Visible && 商品清單框.Visible && 分類清單.Visible)
    操縱說明1.Caption = QStringLiteral("點擊滑鼠 左鍵，關閉清單選項     (點滑鼠擊 右鍵，進行結帳)");
  else if (n > 0 && !結算框.Visible && !商品清單框.Visible && 分類清單.Visible)
    操縱說明1.Caption = 刪改;
  else if (結算框.Visible)
    操縱說明1.Caption = QStringLiteral("在 [購買表格] 中可修改 或 刪除，交易金額，請點擊滑鼠 左鍵");
  else if (n > 0 && !結算框.Visible && !商品清單框.Visible)
    操縱說明1.Caption = 刪改;
}

// ---- The sale area's handle --------------------------------------------------------

void 主視窗::清單陰影_MouseDown(int Index, int, int, int X, int Y) {
  if (Index != 0) return;
  按下位置.X = X;
  按下位置.Y = Y;
}

void 主視窗::清單陰影_MouseMove(int Index, int Button, int, int, int Y) {
  if (Index != 0 || !(Button & vbLeftButton)) return;
  Image& 柄 = 清單陰影(0);
  const int 高 = 限制範圍.Height;
  const int 位移 = static_cast<int>(Y - 按下位置.Y);
  if (高 >= 表格最高) {
    if (Y > 按下位置.Y) 柄.Top = 柄.Top + 位移;
  } else if (高 <= 表格最低) {
    if (Y < 按下位置.Y) 柄.Top = 柄.Top + 位移;
  } else {
    柄.Top = 柄.Top + 位移;
  }
  限制範圍.Top = 柄.Top + 柄.Height;
  限制範圍.Height = std::clamp(說明框.Top - 限制範圍.Top - 240, 表格最低, 表格最高);
  // The bottom pieces stay where they are.
  ui_common::擺放面板陰影(清單陰影, 限制範圍, true);
  圖形面板隨行();
}

// ---- Design -----------------------------------------------------------------------------

// The sale area: the tax switch, the table's frame and surface, its
// buttons, scroll bar and edges.
void 主視窗::設計出售區() {
  含稅選擇.Move(9360, 2520, 2190, 540);
  含稅選擇.Visible = false;
  限制範圍.Move(3120, 3240, 8415, 5295);
  限制範圍.BorderStyle = 0;
  限制範圍.BackColor = vbWhite;
  出售表格.Move(-15, -15, 8415, 5295);
  出售表格.BorderStyle = 0;
  出售表格.BackColor = vbWhite;
  出售表格.Font = 字("細明體", 12);
  長度記錄.Font = 字("細明體", 12);
  長度記錄.AutoSize = true;
  長度記錄.Visible = false;
  長度記錄.Tag = QStringLiteral("0");
  清除表格.Move(7740, 60, 315, 315);
  清除表格.Picture = ui_common::圖庫::圖("取消圖", 0);
  清除表格.ToolTipText = QStringLiteral("清除交易表");
  清除表格.Visible = false;
  for (int i = 0; i <= 1; ++i) {
    Image& b = 退換貨鈕.add(i);
    b.Move(6600, 60, 1020, 315);
    b.Visible = false;
  }
  捲軸上下.Move(11535, 3240, 255, 5295);
  捲軸上下.Visible = false;
  // Edges around the sale area; (0) is the handle that sizes it.
  const int 邊寬[7] = {8415, 8415, 60, 90, 90, 150, 90};
  const int 邊高[7] = {105, 90, 5295, 5295, 90, 90, 105};
  for (int i = 0; i < 7; ++i) {
    Image& e = 清單陰影.add(i);
    e.Move(0, 0, 邊寬[i], 邊高[i]);
    e.Stretch = true;
    e.Picture = 主視窗圖::邊緣圖(i);
  }
  清單陰影(0).MousePointer = vbSizeNS;
  清單陰影(0).ToolTipText = QStringLiteral("拖曳可調整購買表格的高度");
}

// The table's row controls: a remove mark, a quantity box and an amount
// box for every row slot.
void 主視窗::設計帳目列() {
  // ---- The sale table keeps its drawing; rows are drawn in black.
  出售表格.AutoRedraw = true;
  出售表格.ForeColor = vbBlack;
  for (int r = 0; r <= 帳目表格型::列數; ++r) {
    Label& 移除 = 移除商品.add(r);
    移除.Move(300, 0, 255, 240);
    移除.Caption = QStringLiteral("╳");
    移除.Font = FontSetting{QStringLiteral("細明體"), 12, true};
    移除.ForeColor = 0x000000C0;
    移除.BackStyle = 0;
    移除.MousePointer = vbHandPointer;
    移除.Visible = false;
    // Quantity and amount boxes alike: centred on their red cell, no input
    // method; the amount box's Tag is the row's negotiated mark.
    struct 框設計 {
      TextBox* 框;
      int 寬, 長度;
      Holds 內容;
    };
    for (const 框設計& d : {框設計{&購買量.add(r), 615, 10, Holds::Quantity},
                            框設計{&成交價.add(r), 900, 25, Holds::Amount}}) {
      TextBox* 框 = d.框;
      框->Move(0, 0, d.寬, 300);
      框->Font = FontSetting{QStringLiteral("新細明體"), 12};
      框->Alignment = 2;
      框->BorderStyle = 0;
      框->BackColor = 0x00C0C0FF;
      框->MaxLength = d.長度;
      框->IMEMode = 3;
      框->setHolds(d.內容);
      框->Tag = QStringLiteral("0");
      框->Visible = false;
    }
  }
}

void 主視窗::連接出售表格() {
  清單陰影.onMouseDown = [this](int i, int b, int s, int x, int y) { 清單陰影_MouseDown(i, b, s, x, y); };
  清單陰影.onMouseMove = [this](int i, int b, int s, int x, int y) { 清單陰影_MouseMove(i, b, s, x, y); };
  出售表格.onMouseDown = [this](int b, int, int, int) { 出售表格_MouseDown(b); };
  限制範圍.onMouseDown = [this](int b, int, int, int) { 出售表格_MouseDown(b); };
  出售表格.onMouseMove = [this](int, int, int, int) { 出售表格_MouseMove(); };
  限制範圍.onMouseMove = [this](int, int, int, int) { 限制範圍_MouseMove(); };
  捲軸上下.onChange = [this] { 捲軸上下_Change(); };
}
