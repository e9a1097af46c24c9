// The stocktaking sheet's print page: its controls and their design values,
// the wiring, opening the page, the sheet's own choices (category, placed
// order, footer) and the page buttons. The paper, the preview and printing
// are in sheet_print.cpp.
#include <QPainter>
#include <map>
#include <utility>


#include "stock/stock_window.h"
#include "ui_common/font_setting.h"
#include "ui_common/frames.h"
#include "ui_common/picture_drawing.h"
#include "ui_common/print_page.h"

namespace stock {

using namespace platform;

namespace {

// Bold 9.75 is the usual font of this page; callers name only what differs.
FontSetting 設定字型(double size = 9.75, bool bold = true) { return ui_common::字型規格(size, bold); }

// The print-bar buttons are the print pages' own.
Picture 列印鈕(const QString& 字, ui_common::外觀 a) { return ui_common::列印頁鈕圖(字, a); }

// The table anchor: a red corner mark (drawn once).
Picture 錨點圖() {
  static const Picture 圖 = [] {
    QImage img = ui_common::新圖(16, 16);
    {
      // The inner block ends the painter before the image is handed to the Picture.
      QPainter p(&img);
      p.setPen(QPen(QColor(220, 0, 0), 3));
      p.drawLine(2, 2, 14, 2);
      p.drawLine(2, 2, 2, 14);
    }
    return Picture(img, QStringLiteral("列印位置"));
  }();
  return 圖;
}

// The last-row line's handle: a vertical double arrow (drawn once).
Picture 指標圖() {
  static const Picture 圖 = [] {
    QImage img = ui_common::新圖(14, 28);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(60, 60, 160), 2));
      p.drawLine(7, 3, 7, 25);
      p.setBrush(QColor(60, 60, 160));
      // The two heads mirror each other about y = 14, the middle of the 28 high image.
      p.drawPolygon(QPolygonF({QPointF(7, 1), QPointF(2, 8), QPointF(12, 8)}));
      p.drawPolygon(QPolygonF({QPointF(7, 27), QPointF(2, 20), QPointF(12, 20)}));
    }
    return Picture(img, QStringLiteral("指標"));
  }();
  return 圖;
}

// Indexed by button number, which starts at 1, so entry 0 is only a filler.
const char* const 功能字[] = {"", "全部列印", "列印設定", "取消列印"};

}  // namespace

// Sets the design values only; the handlers are attached in 連接盤點頁, and 盤點列印_Click brings the page
// into view.
void 庫存管理::建立盤點頁() {
  列印紙張.BorderStyle = 0;
  列印紙張.BackColor = vbWhite;
  列印紙張.AutoRedraw = true;
  列印紙張.Visible = false;
  列印位置.Move(240, 240, 240, 240);
  列印位置.Stretch = true;
  列印位置.Picture = 錨點圖();
  列印位置.MousePointer = 15;
  列印底線.BorderColor = Color(0x00FF8080);  // RGB(128, 128, 255)
  列印底線.BorderStyle = 2;
  列印底線.X1 = -720;
  列印底線.X2 = 4680;
  列印底線.Y1 = 6000;
  列印底線.Y2 = 6000;
  指標.Move(0, 1320, 210, 420);
  指標.Stretch = true;
  指標.Picture = 指標圖();
  指標.MousePointer = 7;
  指標.ToolTipText = QStringLiteral("紙張無法列印處");

  列印設定窗.Move(6360, 240, 3750, 1095);
  列印設定窗.BackColor = Color(0x00C0C0C0);
  for (int i = 1; i <= 3; ++i) {
    Image& b = 列印功能.add(i);
    b.Move(120 + 1200 * (i - 1), 120, 1095, 375);
    b.Stretch = true;
    b.Picture = 列印鈕(QString::fromUtf8(功能字[i]), ui_common::外觀::凸);
  }
  int 左 = 120;
  for (Image* b : {&列印本頁, &上一頁, &下一頁}) {
    b->Move(左, 600, 1095, 375);
    b->Stretch = true;
    左 += 1200;
  }
  列印本頁.Picture = 列印鈕(QStringLiteral("列印本頁"), ui_common::外觀::凸);
  列印本頁.Tag = QStringLiteral("0");
  上一頁.Picture = 列印鈕(QStringLiteral("第一頁"), ui_common::外觀::灰);
  上一頁.Enabled = false;
  下一頁.Picture = 列印鈕(QStringLiteral("下一頁"), ui_common::外觀::灰);
  下一頁.Enabled = false;

  // Height 2250 is the folded state that 種類排列紐_Click tests for. The two order lists start at 2520,
  // below that edge, and show only when the panel is unfolded.
  紙張設定窗.Move(3360, 1395, 6825, 2250);
  紙張設定窗.BackColor = Color(0x00C0C0C0);
  紙張設定窗.BorderStyle = 1;
  紙張設定窗.Visible = false;
  const std::tuple<int, int, int, const char*> 標[] = {{0, 240, 120, "紙張"},      {1, 1320, 120, "方向"},
                                                      {2, 3000, 120, "盤點種類"}, {3, 5280, 120, "份數"},
                                                      {4, 5280, 1080, "文字大小"}, {5, 240, 2280, "預設 盤點表格 排列方式"},
                                                      {6, 3480, 2280, "修改 盤點表格 排列方式"}};
  for (const auto& [i, x, y, t] : 標) {
    Label& l = 設定標籤.add(i);
    // Labels 5 and 6 head the two order lists and need more width for their longer texts.
    l.Move(x, y, i >= 5 ? 2160 : 1500, 240);
    l.Caption = QString::fromUtf8(t);
    l.Font = 設定字型();
    l.BackStyle = 0;
  }
  選項欄5.Move(240, 420, 855, 735);
  ui_common::排紙張選項(選項欄5, 紙張大小, 0);
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 列印方向.add(i);
    o.Move(1320 + 780 * i, 420, 735, 975);
    o.Style = 1;
    o.Caption = i == 0 ? QStringLiteral("直印") : QStringLiteral("橫印");
    o.Font = 設定字型();
  }
  列印方向(0).Value = true;
  盤點種類.Move(3000, 420, 2040, 300);
  盤點種類.Font = 設定字型(9.75, false);
  種類排列紐.Move(3000, 840, 2040, 375);
  種類排列紐.Caption = QStringLiteral("盤點種類排列");
  種類排列紐.Font = 設定字型();
  頁尾列印.Move(240, 1680, 4800, 300);
  頁尾列印.Caption = QStringLiteral("表格尾端增加  盤點人與日期");
  頁尾列印.Font = 設定字型(9, false);
  頁尾列印.BackColor = Color(0x00C0C0C0);
  // Goes with the unticked box; the click handler in 連接盤點頁 switches it between 240 and 300.
  頁尾列印.Tag = QStringLiteral("240");
  列印份數.Move(5280, 420, 750, 405);
  列印份數.Font = 設定字型(14.25);
  列印份數.Text = QStringLiteral("1");
  列印份數.IMEMode = 3;
  列印份數.setHolds(Holds::Digits);
  for (int i = 0; i <= 1; ++i) {
    CommandButton& b = 份數按鈕.add(i);
    b.Move(6060, 420 + 210 * i, 255, 195);
    b.Caption = i == 0 ? QStringLiteral("▲") : QStringLiteral("▼");
    b.Font = 設定字型(6, false);
  }
  文字大小.Move(5280, 1320, 900, 300);
  文字大小.Style = 2;
  for (const char* s : {"9", "10", "11", "12"}) 文字大小.AddItem(QString::fromUtf8(s));
  文字大小.Text = QStringLiteral("10");
  for (ListBox* l : {&預設種類, &列印種類}) {
    l->Move(l == &預設種類 ? 240 : 3480, 2520, 3120, 1200);
    l->Font = 設定字型(9.75, false);
  }
  取消排法.Move(5520, 2220, 1080, 270);
  取消排法.Caption = QStringLiteral("取消排法");
  取消排法.Font = 設定字型(9);
}

void 庫存管理::連接盤點頁() {
  盤點列印.onClick = [this] { 盤點列印_Click(); };
  盤點列印.onMouseMove = [this](int, int, int, int) { 提示(QStringLiteral("點擊此紐 列印庫存盤點表格")); };
  // The print bar's buttons look pressed while held and act on release.
  列印功能.onMouseDown = [this](int i, int, int, int, int) {
    列印功能(i).Picture = 列印鈕(QString::fromUtf8(功能字[i]), ui_common::外觀::凹);
  };
  列印功能.onMouseUp = [this](int i, int, int, int, int) {
    // The raised picture is put back before the action runs, so the button does not stay pressed
    // during printing.
    列印功能(i).Picture = 列印鈕(QString::fromUtf8(功能字[i]), ui_common::外觀::凸);
    列印功能_MouseUp(i);
  };
  列印本頁.onMouseDown = [this](int, int, int, int) {
    列印本頁.Picture = 列印鈕(QStringLiteral("列印本頁"), ui_common::外觀::凹);
  };
  列印本頁.onMouseUp = [this](int, int, int, int) {
    列印本頁.Picture = 列印鈕(QStringLiteral("列印本頁"), ui_common::外觀::凸);
    // True prints just the page shown; button 1 of 列印功能 passes false for the whole sheet.
    確定列印(true);
  };
  下一頁.onMouseDown = [this](int, int, int, int) {
    if (下一頁.enabled()) 下一頁.Picture = 列印鈕(QStringLiteral("下一頁"), ui_common::外觀::凹);
  };
  下一頁.onMouseUp = [this](int, int, int, int) {
    if (下一頁.enabled()) 下一頁_MouseUp();
  };
  上一頁.onMouseDown = [this](int, int, int, int) {
    if (上一頁.enabled()) 上一頁.Picture = 列印鈕(QStringLiteral("上一頁"), ui_common::外觀::凹);
  };
  上一頁.onMouseUp = [this](int, int, int, int) {
    if (上一頁.enabled()) 上一頁_MouseUp();
  };
  列印紙張.onMouseMove = [this](int, int, int, int) {
    // Moving off the settings panel onto the paper closes it, as does moving onto the area around
    // the paper.
    if (紙張設定窗.visible()) 紙張設定窗.Visible = false;
  };
  列印範圍.onMouseMove = [this](int, int, int, int) {
    if (紙張設定窗.visible()) 紙張設定窗.Visible = false;
  };
  指標.onMouseDown = [this](int, int, int x, int y) {
    // Remembers where inside the handle it was grabbed. Both handles share these two fields, which
    // works because only one is dragged at a time.
    拖曳X = x;
    拖曳Y = y;
  };
  指標.onMouseMove = [this](int b, int, int, int y) { 指標_MouseMove(b, y); };
  指標.onMouseUp = [this](int b, int, int, int) {
    // The preview is drawn anew on release only, not at each step of the drag.
    if (b == vbLeftButton) 列印預覽();
  };
  列印位置.onMouseDown = [this](int, int, int x, int y) {
    拖曳X = x;
    拖曳Y = y;
  };
  列印位置.onMouseMove = [this](int b, int, int x, int y) { 列印位置_MouseMove(b, x, y); };
  列印位置.onMouseUp = [this](int b, int, int, int) {
    if (b == vbLeftButton) 列印預覽();
  };
  捲軸上下.onChange = [this] { 捲軸上下_Change(); };
  捲軸左右.onChange = [this] {
    // One step of the bar is 360: value 3 puts the paper's left edge at 240 - 1080 = -840.
    if (列印紙張.visible()) 列印紙張.Left = 240 - 捲軸左右.value() * 360;
  };
  列印方向.onClick = [this](int) {
    // Hidden before its size changes; meanwhile the scroll handlers leave the paper itself where
    // it is.
    列印紙張.Visible = false;
    紙張調整();
  };
  紙張大小.onClick = [this](int) {
    列印紙張.Visible = false;
    紙張調整();
  };
  文字大小.onClick = [this] { 列印預覽(); };
  // A key set to 0 is dropped, so the text of these boxes changes by picking an entry, not by
  // typing.
  const auto 不收鍵 = [](int& k) { k = 0; };
  文字大小.onKeyPress = 不收鍵;
  文字大小.onKeyDown = [](int& k, int) { k = 0; };
  盤點種類.onKeyPress = 不收鍵;
  盤點種類.onKeyDown = [](int& k, int) { k = 0; };
  盤點種類.onClick = [this] { 盤點種類_Click(); };
  ui_common::連接份數(列印份數, 份數按鈕);
  種類排列紐.onClick = [this] { 種類排列紐_Click(); };
  // Placing a category moves it from one order list to the end of the other.
  const auto 移到 = [this](ListBox& 從, ListBox& 到) {
    const int i = 從.listIndex();
    if (清單填寫中 || i < 0) return;
    // The text is taken before the entry is removed, since the index then no longer points to it.
    const QString 項 = 從.List(i);
    // Adding and removing may raise clicks on the lists; with the flag set, such a nested call
    // returns at the top and moves nothing.
    清單填寫中 = true;
    到.AddItem(項);
    從.RemoveItem(i);
    清單填寫中 = false;
    // Another category order puts other rows on each page, so paging starts again at page 1.
    分頁重設();
    列印預覽();
  };
  預設種類.onClick = [this, 移到] { 移到(預設種類, 列印種類); };
  列印種類.onClick = [this, 移到] { 移到(列印種類, 預設種類); };
  取消排法.onClick = [this] {
    // Empties the placed order and puts the categories back into the default list.
    複製盤點種類();
    分頁重設();
    列印預覽();
  };
  頁尾列印.onClick = [this] {
    頁尾列印.Tag = 頁尾列印.value() == 1 ? QStringLiteral("300") : QStringLiteral("240");
    分頁重設();
    列印預覽();
  };
}

void 庫存管理::盤點列印_Click() {
  if (!盤點列印.enabled()) return;
  for (PictureBox* p : {&補貨窗, &年庫存窗, &保質表窗, &數量表窗, &查詢視窗}) p->Visible = false;
  分頁重設();
  for (Control* c : std::initializer_list<Control*>{&增加, &數字框, &查詢清單, &選項框}) c->Visible = false;
  // No mode of the window stays chosen while the print page covers it.
  for (int i = 0; i <= 2; ++i) 功能選項(i).Value = false;
  列印設定窗.Visible = true;
  列印設定窗.ZOrder(0);
  列印範圍.Visible = true;
  // The paper opens at its own place: both bars start at the top and left.
  捲軸上下.Value = 0;
  捲軸左右.Value = 0;
  紙張調整();
}

// Builds the sheet's rows from the lot table, in the order placed in 列印種類 and for the chosen
// category, and starts paging over.
void 庫存管理::寫入盤點資料() {
  QStringList 已排;
  for (int i = 0; i < 列印種類.listCount(); ++i) 已排 << 列印種類.List(i);
  // The qualifier is needed: inside the class, the plain name finds this method instead of the
  // free function.
  盤點表格 = stock::寫入盤點資料(data_store::庫存商品表, data_store::庫存商品筆數, 已排, 盤點種類.text());
  // The index is the page number, so two entries are needed to reach page 1; 下一頁_MouseUp adds the
  // later ones.
  分頁起點.assign(2, 0);
  分頁起點[1] = 1;
  頁碼 = 1;
  下一頁.Tag = QStringLiteral("1");
  列印本頁.Tag = QStringLiteral("0");
  上一頁.Enabled = false;
  上一頁.Picture = 列印鈕(QStringLiteral("上一頁"), ui_common::外觀::灰);
}

// Returns the page number and the buttons to page 1 but draws nothing. Most callers draw right
// afterwards; a dragged anchor is drawn on release.
void 庫存管理::分頁重設() {
  列印本頁.Tag = QStringLiteral("0");
  上一頁.Enabled = false;
  上一頁.Picture = 列印鈕(QStringLiteral("上一頁"), ui_common::外觀::灰);
  設下一頁(false);
  頁碼 = 1;
  下一頁.Tag = QStringLiteral("1");
}

// Changes state and picture together, so a gray button is also one that ignores the mouse.
void 庫存管理::設下一頁(bool 可用) {
  下一頁.Enabled = 可用;
  下一頁.Picture = 列印鈕(QStringLiteral("下一頁"), 可用 ? ui_common::外觀::凸 : ui_common::外觀::灰);
}

void 庫存管理::盤點種類_Click() {
  if (盤點種類.text() != 全部種類) {
    // A single category has no order to arrange, so the panel is folded and both order lists are
    // emptied.
    種類排列紐.Enabled = false;
    紙張設定窗.Height = 2250;
    預設種類.Clear();
    列印種類.Clear();
  } else {
    種類排列紐.Enabled = true;
  }
  分頁重設();
  列印預覽();
}

void 庫存管理::複製盤點種類() {
  清單填寫中 = true;
  預設種類.Clear();
  列印種類.Clear();
  // Stops one short, leaving out the last entry of 盤點種類: of four entries, the first three are
  // copied. An empty list copies nothing.
  for (int i = 0; i + 1 < 盤點種類.listCount(); ++i) 預設種類.AddItem(盤點種類.List(i));
  清單填寫中 = false;
}

// Folds or unfolds the order lists. Unfolding copies the categories afresh, so an order placed
// earlier is dropped.
void 庫存管理::種類排列紐_Click() {
  if (紙張設定窗.height() == 2250 && 盤點種類.text() == 全部種類) {
    複製盤點種類();
    // Fills the window's height but never less than 3300: with a window height of 9000 and the
    // panel at 1395, it becomes 9000 - 1980 = 7020 high, and the lists 7020 - 2760 = 4260.
    紙張設定窗.Height = std::max(3300, Height - (紙張設定窗.top() + 585));
    預設種類.Height = 紙張設定窗.height() - (預設種類.top() + 240);
    列印種類.Height = 預設種類.height();
    ui_common::彈出框線(紙張設定窗, 紙張設定窗.width(), 紙張設定窗.height());
  } else {
    紙張設定窗.Height = 2250;
  }
}

void 庫存管理::列印功能_MouseUp(int Index) {
  if (Index == 1) {
    確定列印(false);
  } else if (Index == 2) {
    // Placed from the print bar's own position: with the bar at 6360, 240 and 1095 high, the panel
    // lands at 3360, 1395.
    紙張設定窗.Move(列印設定窗.left() - 3000, 列印設定窗.top() + 列印設定窗.height() + 60);
    紙張設定窗.Visible = true;
    紙張設定窗.ZOrder(0);
  } else if (Index == 3) {
    for (Control* c : std::initializer_list<Control*>{&列印設定窗, &捲軸上下, &捲軸左右, &列印範圍, &紙張設定窗})
      c->Visible = false;
    // Leaving the print page brings back the two reminder tables that 盤點列印_Click hid.
    保質表窗.Visible = true;
    數量表窗.Visible = true;
  }
}

void 庫存管理::下一頁_MouseUp() {
  ++頁碼;
  下一頁.Tag = QString::number(頁碼);
  // Grows the record only for a page not reached before: going to page 2 with two entries makes it
  // three.
  if (static_cast<int>(分頁起點.size()) <= 頁碼) 分頁起點.resize(static_cast<size_t>(頁碼) + 1, 0);
  // The new page starts where the shown one ended. If that was 30, entry 2 becomes 30, which
  // 上一頁_MouseUp can use to come back; it must be stored before the preview works on the new page.
  分頁起點[static_cast<size_t>(頁碼)] = 本頁末列;
  上一頁.Enabled = true;
  上一頁.Picture = 列印鈕(QStringLiteral("上一頁"), ui_common::外觀::凸);
  本頁首列 = 本頁末列;
  列印預覽();
}

void 庫存管理::上一頁_MouseUp() {
  頁碼 = std::max(1, 頁碼 - 1);
  下一頁.Tag = QString::number(頁碼);
  if (頁碼 != 1) {
    上一頁.Picture = 列印鈕(QStringLiteral("上一頁"), ui_common::外觀::凸);
  } else {
    上一頁.Enabled = false;
    上一頁.Picture = 列印鈕(QStringLiteral("第一頁"), ui_common::外觀::灰);
  }
  // Going back, the page shown always has one after it.
  設下一頁(true);
  // Page 1 starts at row 0; later pages use the start recorded on the way forward, so nothing has
  // to be measured again.
  本頁首列 = 頁碼 == 1 ? 0 : 分頁起點[static_cast<size_t>(頁碼)];
  本頁末列 = 本頁首列;
  列印預覽();
}

void 庫存管理::指標_MouseMove(int Button, int Y) {
  if (Button != vbLeftButton) return;
  // Y counts from the handle's own top, so subtracting the grab point keeps the same spot under
  // the mouse: top 1320, grabbed at 100, now at 160, gives 1380.
  int 頂 = 指標.top() + Y - 拖曳Y;
  if (頂 < 120) 頂 = 30;
  if (頂 > 列印範圍.height() - 120) 頂 = 列印範圍.height() - 指標.height();
  指標.Top = 頂;
  // Turns the handle's place into the paper's coordinates; 210 is half its height of 420, so the
  // line runs through its middle. With the paper at 240, a handle at 1320 gives 1290.
  const int y = 指標.top() - 列印紙張.top() + 210;
  列印底線.Y1 = y;
  列印底線.Y2 = y;
}

void 庫存管理::列印位置_MouseMove(int Button, int X, int Y) {
  if (Button != vbLeftButton) return;
  // The page starts recorded so far belong to the table's old place, so paging goes back to page
  // 1.
  分頁重設();
  // Keeps the anchor within limits taken from its own size and the paper's, whatever the mouse
  // does.
  const auto [左, 頂] = ui_common::限制錨點(列印位置.left() + X - 拖曳X, 列印位置.top() + Y - 拖曳Y, 列印位置.width(),
                                         列印位置.height(), 列印紙張.width(), 列印紙張.height());
  列印位置.Move(左, 頂);
}

void 庫存管理::捲軸上下_Change() {
  if (列印紙張.visible()) 列印紙張.Top = 240 - 捲軸上下.value() * 360;
  // The reverse of the sum in 指標_MouseMove: the line stays put on the paper, and the handle
  // follows it as the paper scrolls. A line at 1290 with the paper at 240 gives 1320 again.
  指標.Top = 列印底線.y1() + 列印紙張.top() - 210;
}

}  // namespace stock
