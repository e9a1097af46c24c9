#include "system_windows/list_print.h"

#include "system_windows/pictures.h"
#include "ui_common/print_page.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"
#include "platform/core/values.h"

using namespace platform;

namespace system_windows {

namespace {

const QString 問題提示 = QStringLiteral("問題提示");

// The subjects and the list box each prints. 5 is what the address book
// sets after a press in its list while the page is open: it prints the same
// list as 9.
const std::vector<列印主題資料>& 主題表() {
  static const std::vector<列印主題資料> t = {
      {1, "出售設定", "查詢清單", "商品資料是空白_無法列印", "商品清單"},
      {2, "月結視窗", "現有客戶清單", "資料是空白_無法列印", "月結客戶清單"},
      {3, "維修視窗", "維修資料清單", "資料是空白_無法列印", "維修資料清單"},
      {4, "查詢記錄", "紀錄清單", "清單資料是空白_無法列印", "出售記錄清單"},
      {5, "E_1", "話簿清單2", "通訊簿資料是空白_無法列印", "通訊簿"},
      {6, "會員視窗", "現有客戶清單", "清單資料是空白_無法列印", "會員清單"},
      {7, "會員視窗", "消費清單", "清單資料是空白_無法列印", "會員消費清單"},
      {8, "庫存管理", "查詢清單", "庫存資料是空白_無法列印", "庫存清單"},
      {9, "E_1", "話簿清單2", "通訊簿資料是空白_無法列印", "通訊簿"},
      {10, "進貨商窗", "進貨清單", "進貨清單空白_無法列印", "進貨清單"},
  };
  return t;
}

// The subject's list box as it is now; null when its window is not open.
ListBox* 主題清單(const 列印主題資料& d) {
  Form* f = findWindow(d.視窗);
  if (!f) return nullptr;
  return dynamic_cast<ListBox*>(f->findControl(d.清單));
}

// A size typed or chosen in a size box, when it is one a printer can use.
bool 可用字級(const QString& text, double& size) {
  if (!isNumeric(text)) return false;
  const double v = Val(text);
  if (v <= 0 || v > 500) return false;
  size = v;
  return true;
}

const QStringList 字級表 = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22"};

}  // namespace

const 列印主題資料* 找列印主題(int 主題) {
  for (const 列印主題資料& d : 主題表())
    if (d.主題 == 主題) return &d;
  return nullptr;
}

P_列印::P_列印() {
  Caption = QStringLiteral("列印");
  BorderStyle = 0;
  Width = 7875;
  Height = 3615;
  Tag = QStringLiteral("0");

  auto 標籤 = [](Label& l, const char* text, int x, int y, int w, bool bold) {
    l.Move(x, y, w, 255);
    l.Caption = QString::fromUtf8(text);
    l.BackStyle = 0;
    l.FontSize = 9.75;
    l.FontBold = bold;
  };
  標籤(Label1, "文件標題", 270, 210, 1500, true);
  標籤(Label2, "標題 :", 270, 585, 600, false);
  標籤(Label3, "標題字型大小", 270, 960, 1250, false);
  標籤(Label4, "列印方向", 270, 1500, 1500, true);
  標籤(Label5, "列印份數", 3300, 1500, 1500, true);
  標籤(Label6, "文件字型大", 5580, 1500, 1500, true);

  標題.Move(870, 525, 4290, 360);
  標題.BackColor = vbWhite;
  標題.FontSize = 12;
  標題.setHolds(platform::Holds::Words);

  for (ComboBox* c : {&標題大小, &文字大小}) {
    c->Style = 0;
    c->ToolTipText = QStringLiteral("大小");
    c->FontSize = 10.5;
    for (const QString& s : 字級表) c->AddItem(s);
  }
  標題大小.Move(1560, 900, 975, 360);
  標題大小.Text = QStringLiteral("12");
  文字大小.Move(5580, 1920, 975, 360);
  標題大小.setHolds(platform::Holds::Digits);
  文字大小.setHolds(platform::Holds::Digits);
  文字大小.Text = QStringLiteral("10");

  for (int i = 0; i < 2; ++i) {
    OptionButton& o = 列印方向.add(i);
    o.Style = 1;
    o.Caption = i == 0 ? QStringLiteral("直向") : QStringLiteral("橫向");
    o.FontSize = 10.5;
    o.FontBold = true;
    o.Move(270, i == 0 ? 1860 : 2580, 900, 585);
  }
  列印方向(0).Value = true;
  顯示圖.add(0).Picture = system_windows::紙張(false);
  顯示圖(0).Move(1740, 1980);
  顯示圖.add(1).Picture = system_windows::紙張(true);
  顯示圖(1).Move(1590, 2115);
  顯示圖(1).Visible = false;

  列印份數.Move(3300, 2100, 1200, 450);
  列印份數.FontSize = 12;
  列印份數.Alignment = 2;
  列印份數.setHolds(platform::Holds::Digits);
  列印份數.BackColor = vbWhite;
  列印份數.IMEMode = 3;
  列印份數.Text = QStringLiteral("1");
  按鈕上.Move(4560, 2100, 450, 225);
  按鈕下.Move(4560, 2325, 450, 225);
  按鈕上.Style = 1;
  按鈕下.Style = 1;
  按鈕上.Picture = system_windows::箭頭(true);
  按鈕下.Picture = system_windows::箭頭(false);

  列印字型.Move(5580, 2520, 1500, 360);
  列印字型.Caption = QStringLiteral("細明體");
  列印字型.FontName = QStringLiteral("細明體");
  列印字型.FontSize = 12;
  列印字型.BackStyle = 0;

  for (ui_common::圖片按鈕* b : {&確定鈕, &離開鈕}) {
    static_cast<CommandButton&>(b->鈕).Style = 1;
    b->放開後 = ui_common::外觀::亮;
  }
  確定列印.Move(5460, 150, 1080, 1155);
  離開列印.Move(6600, 150, 1080, 1155);

  onLoad = [this] { Form_Load(); };
  onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
  列印方向.onClick = [this](int i) { 列印方向_Click(i); };
  列印份數.onKeyPress = [this](int& k) { 列印份數_KeyPress(k); };
  按鈕上.onClick = [this] { 按鈕上_Click(); };
  按鈕下.onClick = [this] { 按鈕下_Click(); };
  確定列印.onClick = [this] { 確定列印_Click(); };
  離開列印.onClick = [this] { 離開列印_Click(); };
}

void P_列印::Form_Load() {
  // Centred on the screen the first time it is shown; it stays loaded.
  ui_common::置中(*this);
  ui_common::視窗邊框(*this, Width, Height);
  system_windows::畫凹框(*this, 150, 150, 5160, 1155);
  system_windows::畫凹框(*this, 150, 1440, 2895, 2010);
  system_windows::畫凹框(*this, 3180, 1440, 2130, 2010);
  system_windows::畫凹框(*this, 5460, 1440, 2220, 2010);
}

// Moving over the page puts the normal looks back on buttons left lit.
void P_列印::Form_MouseMove(int, int, int, int) {
  離開鈕.復原();
  確定鈕.復原();
}

ui_common::按鈕外觀 P_列印::鈕外觀(const char* 平時, const char* 亮起) {
  return {ui_common::圖庫::圖(QString::fromUtf8(平時)), ui_common::圖庫::圖(QString::fromUtf8(亮起)), {}, {}};
}

void P_列印::列印方向_Click(int) {
  顯示圖(0).Visible = false;
  顯示圖(1).Visible = false;
  if (列印方向(0).Value) 顯示圖(0).Visible = true;
  if (列印方向(1).Value) 顯示圖(1).Visible = true;
}

void P_列印::列印份數_KeyPress(int& keyAscii) {
  if (keyAscii == 13 || keyAscii == 8 || keyAscii == 9 || keyAscii == 27) return;
  if (keyAscii >= '0' && keyAscii <= '9') return;
  keyAscii = 0;
}

void P_列印::按鈕上_Click() { 列印份數.Text = numberText(Val(列印份數.Text) + 1); }

void P_列印::按鈕下_Click() {
  const double n = Val(列印份數.Text);
  if (n > 1) 列印份數.Text = numberText(n - 1);
}

void P_列印::確定列印_Click() {
  const double 主題值 = Val(Tag);
  const 列印主題資料* 主題 = 主題值 == static_cast<int>(主題值) ? 找列印主題(static_cast<int>(主題值)) : nullptr;
  if (!主題) {
    MsgBox(QStringLiteral("查無列印主題_無法列印"), vbExclamation, 問題提示);
    return;
  }
  // A list whose window has been closed meanwhile prints as an empty list.
  ListBox* 清單 = 主題清單(*主題);
  if (!清單 || 清單->ListCount == 0) {
    MsgBox(主題->空白訊息, vbExclamation, 問題提示);
    return;
  }
  const double 份數值 = Val(列印份數.Text);
  if (!(份數值 >= 1 && 份數值 <= 999)) {
    MsgBox(QStringLiteral("列印份數必須是 1 到 999 份_無法列印"), vbExclamation, 問題提示);
    return;
  }

  Result r;
  {
    // The hourglass while the pages are built and sent; the printable
    // height is asked of the printer once for the document.
    BusyPointer 忙碌;
    r = 印出清單(*清單, 主題->文件名稱, 份數值);
  }
  if (!r) {
    MsgBox(QStringLiteral("列印失敗，清單沒有印出：") + r.error, vbCritical, QStringLiteral("錯誤提示"));
    return;
  }
  重設選項();
  Visible = false;
}

// The title block and every row of the list as one document.
Result P_列印::印出清單(ListBox& 清單, const QString& 文件名稱, double 份數值) {
  PrinterObject& P = Printer;
  P.DocName = 標題.Text().isEmpty() ? 文件名稱 : 標題.Text();
  P.Copies = static_cast<int>(roundEven(份數值));
  if (列印方向(0).Value) P.Orientation = 1;
  if (列印方向(1).Value) P.Orientation = 2;

  // The fonts are set whole, so that what another window printed before
  // (a bold face, another colour) does not carry over into this list.
  FontSetting 標題字型;
  標題字型.size = P.FontSize;
  可用字級(標題大小.Text, 標題字型.size);
  FontSetting 列字型;
  列字型.name = 列印字型.FontName;
  列字型.size = P.FontSize;
  可用字級(文字大小.Text, 列字型.size);

  // The pages are laid out first and then printed: a row goes on a new page
  // only below something already on the page, so that every page holds at
  // least one row (a row taller than the page gets a page of its own
  // instead of an endless run of empty pages). A page with a row wider than
  // the paper prints is drawn smaller as a whole, so that no row is cut at
  // the paper's edge; its rows fill the page at that scale.
  const PageGeometry 紙 = P.printableArea();
  ui_common::分頁排列 排(紙.height, 紙.width);
  const Color 字色 = vbWindowText;
  if (!標題.Text().isEmpty()) {
    排.下移(300);
    const QString 題 = 標題.Text;
    const int y = 排.放列(printerTextHeight(標題字型, 題), -1, 300 + printerTextWidth(標題字型, 題));
    排.頁面().文字(300, y, 題, 標題字型, 字色);
  }
  排.下移(printerTextHeight(標題字型));
  const int 列數 = 清單.ListCount;
  for (int i = 0; i < 列數; ++i) {
    const QString 列 = 清單.List(i);
    const int y = 排.放列(printerTextHeight(列字型, 列), i, 300 + printerTextWidth(列字型, 列));
    排.頁面().文字(300, y, 列, 列字型, 字色);
  }
  排.縮入頁寬();
  return ui_common::列印頁面(std::move(排.頁));
}

void P_列印::離開列印_Click() {
  重設選項();
  Tag = QStringLiteral("0");
  Visible = false;
}

void P_列印::重設選項() {
  標題.Text = QString();
  標題大小.Text = QStringLiteral("12");
  文字大小.Text = QStringLiteral("10");
  列印份數.Text = QStringLiteral("1");
  列印方向(0).Value = true;
  列印方向(1).Value = false;
}

}  // namespace system_windows
