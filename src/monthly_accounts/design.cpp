// Design values of the window's own controls (the register, the statement,
// the analysis chart and list, the transaction frame, the frame and hint
// strip) and the wiring of their events. The print half sets up its own
// controls (statement_print.cpp).
#include <QPainter>

#include "monthly_accounts/monthly_window.h"
#include "ui_common/font_setting.h"
#include "ui_common/picture_drawing.h"
#include "ui_common/picture_store.h"

namespace monthly_accounts {

using namespace platform;
using ui_common::字型規格;

namespace {

// The same pale green that 建立交易窗 writes out as RGB(212, 255, 212), D4 being 212; a new colour has
// to be set in both places to keep the panels alike.
constexpr Color k底色{0x00D4FFD4};

// A tab picture: a rounded face with its caption, dark (at rest) or bright.
platform::Picture 分頁圖(const QString& 字, bool 亮) {
  // 145 by 47 pixels at 15 units each is 2175 by 705, the size 建立框架 gives the tabs, so Stretch
  // does not distort the caption.
  QImage img = ui_common::新圖(145, 47);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor 基 = 亮 ? QColor(255, 170, 60) : QColor(70, 120, 180);
  ui_common::畫鈕面(p, QRectF(1, 1, 143, 45), 基, 亮 ? ui_common::外觀::亮 : ui_common::外觀::凸, 8);
  p.setPen(亮 ? QColor(90, 30, 0) : QColor(255, 255, 255));
  p.setFont(ui_common::點字型(14, true));
  p.drawText(QRectF(0, 0, 145, 47), Qt::AlignCenter, 字);
  // The painter has to let go of the image before it is moved into the Picture.
  p.end();
  return platform::Picture(std::move(img), 字);
}

// A chart piece of the analysis: a bar head, a body slice or a base.
platform::Picture 長條圖(int w, int h, QColor c) {
  // The gradient runs across the width only, so every pixel row is alike and a piece can be
  // stretched in height without showing it.
  QImage img = ui_common::新圖(w, h);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(140));
  p.fillRect(QRect(0, 0, w, h), g);
  p.end();
  return platform::Picture(std::move(img));
}

}  // namespace

// The builders set their values first and 連接 comes last, so none of the handlers it attaches runs
// while texts and choices get their starting values. The size is only the design size: Form_Load
// has the frame size the window, and 排列功能位置 then moves and widens the panels to suit.
月結視窗::月結視窗() {
  Caption = QStringLiteral("月結管理");
  BorderStyle = 0;
  Width = 12000;
  Height = 9000;
  BackColor = k底色;
  建立框架();
  建立分析();
  建立客戶窗();
  建立結帳窗();
  建立交易窗();
  建立列印頁();
  建立列印選項();
  連接();
}

void 月結視窗::建立框架() {
  // Three images share each tab's place: the bright look, the dark look and the button that takes
  // the mouse. The first tab ends at 240 + 2175 = 2415, which leaves 105 before the second.
  const std::pair<Image*, int> 分頁[] = {{&客戶圖亮, 240}, {&客戶圖暗, 240}, {&客戶功能, 240},
                                        {&結帳圖亮, 2520}, {&結帳圖暗, 2520}, {&結帳設定, 2520}};
  for (auto [img, 左] : 分頁) {
    img->Move(左, 150, 2175, 705);
    img->Stretch = true;
  }
  客戶圖亮.Picture = 分頁圖(QStringLiteral("客戶資料"), true);
  客戶圖暗.Picture = 分頁圖(QStringLiteral("客戶資料"), false);
  結帳圖亮.Picture = 分頁圖(QStringLiteral("結帳管理"), true);
  結帳圖暗.Picture = 分頁圖(QStringLiteral("結帳管理"), false);
  // The dark images serve as a store: they stay hidden while Form_Load, 分頁鈕經過 and 視窗背景經過 copy
  // their picture into the button.
  客戶圖暗.Top = -480;
  結帳圖暗.Top = -480;
  客戶圖暗.Visible = false;
  結帳圖暗.Visible = false;
  客戶功能.MousePointer = vbHandPointer;
  結帳設定.MousePointer = vbHandPointer;

  // 排列功能位置 repeats this 60 margin with the real width. The three buttons inside start at 60, 420
  // and 780, and the last ends at 1095 of the 1170.
  關閉區域.Move(12000 - 1170 - 60, 60, 1170, 375);
  關閉區域.BorderStyle = 0;
  關閉區域.BackColor = k底色;
  int 左 = 60;
  for (Image* b : {&縮小視窗, &放大視窗, &離開視窗}) {
    b->Move(左, 30, 315, 315);
    b->Stretch = true;
    b->MousePointer = vbHandPointer;
    左 += 360;
  }
  最大化設定.Interval = 100;
  說明.標準設計(9000 - 390);
  說明框.BackColor = Color(0x00FFC0C0);
  操縱說明1.ForeColor = Color(0x000000C0);
  for (Label* l : {&總項數, &總項數2}) {
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Font = 字型規格(11.25, true);
    l->Top = 75;
    l->Visible = false;
  }
  總項數.ForeColor = Color(0x00C00000);
  總項數2.ForeColor = Color(0x00C0C0C0);
  // 總項數2 is the grey shadow of 總項數: 10 lower here, 10 further right in 排列功能位置, its caption copied
  // by 總項數.onChange. This has to follow the loop, which puts both at 75.
  總項數2.Top = 85;
  轉換區.MultiLine = true;
  轉換區.Visible = false;
  隔離.Text = QStringLiteral("\t");
  隔離.Visible = false;
  轉換區.setHolds(Holds::Words);
  隔離.setHolds(Holds::Code);
}

void 月結視窗::建立分析() {
  年月結表.Move(360, 1050, 1155, 345);
  年月結表.setHolds(Holds::Date);
  年月結表.Font = 字型規格(11.25, true);
  年月結表.ForeColor = Color(0x00800000);
  年月結表.BackColor = Color(0x0080C0FF);
  計量標籤.Move(1560, 1080, 2400, 300);
  計量標籤.Caption = QStringLiteral("所有客戶 交易金額");
  計量標籤.Font = 字型規格(12, true);
  計量標籤.ForeColor = Color(0x000000C0);
  計量標籤.BackStyle = 0;
  計量標籤.AutoSize = true;
  查詢視窗.Move(360, 1440, 9015, 2895);
  查詢視窗.BorderStyle = 0;
  查詢視窗.BackColor = k底色;
  色階圖.Move(0, 0, 8895, 2490);
  色階圖.Stretch = true;
  // The three templates (hidden) and the twelve bars.
  Image& 頭0 = 收入劑量.add(0);
  // At 15 units a pixel the head's 31 by 7 is 465 by 105 and the base's 30 by 6 is 450 by 90, the
  // sizes the bars get below. The body is one pixel row, to be stretched to a bar's height.
  頭0.Picture = 長條圖(31, 7, QColor(230, 90, 40));
  Image& 身0 = 中間.add(0);
  身0.Picture = 長條圖(31, 1, QColor(250, 160, 60));
  Image& 座0 = 底座.add(0);
  座0.Picture = 長條圖(30, 6, QColor(90, 90, 150));
  for (Image* t : {&頭0, &身0, &座0}) {
    t->Visible = false;
    t->Stretch = true;
  }
  字.add(0).Visible = false;
  月收入.add(0).Visible = false;
  for (int k = 1; k <= 12; ++k) {
    // January's bar starts at 360 and December's at 8280, ending at 8745, inside the 8895 of 色階圖.
    const int x = 360 + 720 * (k - 1);
    Label& 月字 = 字.add(k);
    月字.Move(x, 90, 465, 255);
    // One-digit months get a space so that their captions come closer in width to those of 10 to
    // 12.
    月字.Caption = k < 10 ? QStringLiteral("%1 月").arg(k) : QStringLiteral("%1月").arg(k);
    月字.Font = 字型規格(9.75, true);
    月字.ForeColor = Color(0x00808080);
    月字.BackStyle = 0;
    月字.Alignment = 2;
    Image& 身 = 中間.add(k);
    // The body starts without height and above the panel, so an unfilled month shows no bar.
    身.Move(x, -3000, 465, 0);
    身.Stretch = true;
    Image& 頭 = 收入劑量.add(k);
    // The head ends at 2235 + 105 = 2340, just where the base begins: a bar of height zero.
    頭.Move(x, 2235, 465, 105);
    頭.Stretch = true;
    Image& 座 = 底座.add(k);
    座.Move(x + 7, 2340, 450, 90);
    座.Stretch = true;
    Label& 額 = 月收入.add(k);
    // 120 wider than the bar on both sides (120 + 465 + 120 = 705), which centres the amount under
    // it and still leaves 15 before the next month's, 720 further on.
    額.Move(x - 120, 2550, 705, 255);
    額.Font = 字型規格(9.75);
    額.ForeColor = Color(0x00C00000);
    額.BackStyle = 0;
    額.Alignment = 2;
  }
  未結帳窗.Move(240, 4440, 8175, 4095);
  未結帳窗.BorderStyle = 0;
  未結帳窗.BackColor = k底色;
  Label2.Move(120, 60, 3000, 300);
  Label2.Caption = QStringLiteral("未結帳 客戶 資料");
  Label2.Font = 字型規格(12, true);
  Label2.ForeColor = Color(0x000000C0);
  Label2.BackStyle = 0;
  未結客戶清單.Move(120, 360, 7815, 3660);
  未結客戶清單.Font = 字型規格(12, true, "細明體");
  未結客戶清單.ForeColor = Color(0x00000000);
  未結客戶清單.BackColor = Color(0x0080C0FF);
}

void 月結視窗::建立客戶窗() {
  新增客戶窗.Move(240, 960, 11160, 7455);
  新增客戶窗.BorderStyle = 0;
  新增客戶窗.BackColor = k底色;
  新增客戶窗.Visible = false;
  // One row describes an entry field, and the member pointer lets a single loop place its box,
  // caption and outline. 長 is the most characters accepted and 點 the font size.
  struct 欄 {
    TextBox 月結視窗::*框;
    const char* 標題;
    int 左, 上, 寬, 長;
    double 點;
    int 對齊;
  };
  const 欄 欄們[] = {
      {&月結視窗::客戶名稱, "月結客戶名稱", 1560, 240, 3135, 50, 12, 2},
      {&月結視窗::電話一, "聯絡電話一", 1560, 720, 3135, 25, 11.25, 2},
      {&月結視窗::電話二, "聯絡電話二", 1560, 1200, 3135, 25, 11.25, 2},
      {&月結視窗::傳真, "傳真電話", 6000, 240, 2400, 25, 11.25, 2},
      {&月結視窗::地址, "地址", 6000, 720, 2400, 50, 11.25, 2},
      {&月結視窗::備註, "備註", 6000, 1200, 2400, 200, 11.25, 0},
  };
  int i = 0;
  for (const 欄& e : 欄們) {
    TextBox& t = this->*e.框;
    t.Move(e.左, e.上, e.寬, 360);
    t.MaxLength = e.長;
    t.Font = 字型規格(e.點);
    t.Alignment = e.對齊;
    t.BorderStyle = 0;
    // The row order decides the tab order (1 to 6) and also the index of 標籤 and 線框 (0 to 5), so
    // moving a row changes all three.
    t.TabIndex = i + 1;
    // The phone and fax numbers are typed without the input method.
    const bool 號碼 = &t == &電話一 || &t == &電話二 || &t == &傳真;
    if (號碼) t.IMEMode = 3;
    t.setHolds(號碼 ? Holds::Phone : Holds::Words);
    Label& l = 標籤.add(i);
    // The caption ends 60 before the box, where the outline starts: for a box at 1560 it runs from
    // 120 to 1500.
    l.Move(e.左 - 1440, e.上 + 45, 1380, 300);
    l.Caption = QString::fromUtf8(e.標題);
    l.Font = 字型規格(11.25, true);
    l.ForeColor = Color(0x00800000);
    l.BackStyle = 0;
    l.Alignment = 1;
    Shape& s = 線框.add(i);
    s.Move(e.左 - 60, e.上 - 45, e.寬 + 120, 450);
    s.ShapeType = 4;
    s.BorderColor = Color(0x00C08080);
    ++i;
  }
  const std::pair<CommandButton*, const char*> 鈕們[] = {
      {&預設清除, "清除"}, {&客戶儲存, "儲存"}, {&客戶修改, "修改"}, {&刪除, "刪除"}};
  int 左 = 8640;
  for (auto [b, 字] : 鈕們) {
    b->Move(左, 240, 600, 1320);
    b->Style = 1;
    b->Caption = QString::fromUtf8(字);
    b->Font = 字型規格(11.25, true);
    // Only clearing is possible at the start; saving, changing and deleting begin disabled.
    b->Enabled = b == &預設清除;
    左 += 630;
  }
  客戶儲存.ToolTipText = QStringLiteral("儲存新建立的客戶資料");
  客戶修改.ToolTipText = QStringLiteral("儲存修改後的客戶資料");
  現有客戶清單.Move(0, 2040, 11160, 5295);
  現有客戶清單.Font = 字型規格(12, false, "細明體");
  現有客戶清單.ForeColor = Color(0x0080FFFF);
  現有客戶清單.BackColor = Color(0x00FF8080);
  // Has the font of 現有客戶清單 and sizes itself, so a text put here takes the width it needs in that
  // list. A font change belongs in both.
  清單寬度.AutoSize = true;
  清單寬度.Font = 字型規格(12, false, "細明體");
  清單寬度.Tag = "0";
  清單寬度.Visible = false;
  // Only the interval is set here; Form_Load enables the timer when the customer file exists.
  讀取客戶資料.Interval = 150;
  關閉新增.Move(11160 - 360, 1680, 315, 315);
  關閉新增.Stretch = true;
  關閉新增.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
  // The array belongs to the window because it spans two panels, so each element is given its own
  // container. The distances from the right edge (1200, 780, 360) are repeated in 排列功能位置 and must
  // change together.
  Image& 印0 = 列印鈕.add(0, &新增客戶窗);
  印0.Move(11160 - 1200, 1680, 315, 315);
  印0.Stretch = true;
  印0.Picture = ui_common::圖庫::圖(QStringLiteral("列印_凸"));
  Image& 匯0 = 轉至Excel.add(0, &新增客戶窗);
  匯0.Move(11160 - 780, 1680, 315, 315);
  匯0.Stretch = true;
  匯0.ToolTipText = QStringLiteral("資料轉入Excel");
  Excel組.設外觀(0, ui_common::外觀::凸);
}

// Builds the statement as a grid in which the index is the row throughout: 0 the heading, 1 to 12
// the months, 13 the total.
void 月結視窗::建立結帳窗() {
  結帳窗A.Move(4800, 240, 5055, 615);
  結帳窗A.BorderStyle = 0;
  結帳窗A.BackColor = k底色;
  結帳窗A.Visible = false;
  for (int i = 0; i < 2; ++i) {
    ComboBox& c = 查詢選項.add(i);
    c.Move(i == 0 ? 0 : 2520, 120, i == 0 ? 2415 : 1275, 345);
    c.Font = 字型規格(12, true);
    c.ForeColor = Color(0x00800000);
    c.BackColor = Color(0x0080C0FF);
  }
  查詢選項(0).setHolds(Holds::Words);  // the customer
  查詢選項(1).setHolds(Holds::Date);   // the year
  查詢選項(0).Text = QStringLiteral("月結客戶");
  查詢選項(1).Text = QStringLiteral("2008年");
  儲存結帳.Move(3900, 30, 555, 555);
  儲存結帳.Style = 1;
  儲存結帳.Caption = QStringLiteral("儲存");
  儲存結帳.ToolTipText = QStringLiteral("儲存新建立的客戶資料");
  儲存結帳.Enabled = false;
  關閉結帳.Move(4620, 120, 315, 315);
  關閉結帳.Stretch = true;
  關閉結帳.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));

  結帳窗B.Move(240, 960, 9480, 5355);
  結帳窗B.BorderStyle = 0;
  結帳窗B.BackColor = Color(0x00DEB89A);
  結帳窗B.Visible = false;
  // Bands: white rows, the even months on a yellow band.
  for (int k = 1; k <= 12; ++k) {
    Shape& s = 結帳線框.add(k);
    // A band starts 30 above its row's text and is as tall as the row step, so the bands touch:
    // month 2 covers 930 to 1290.
    s.Move(120, 600 + 360 * (k - 1) - 30, 9240, 360);
    s.FillStyle = 0;
    s.FillColor = k % 2 == 0 ? Color(0x0098EBFE) : Color(0x00FFFFFF);
    s.BackStyle = 1;
    s.BackColor = s.fillColor();
    s.BorderColor = Color(0x00FFC0C0);
  }
  Shape& 頭框 = 結帳線框.add(0);
  頭框.Move(120, 150, 9240, 390);
  頭框.BorderColor = Color(0x00004080);
  Shape& 總框 = 結帳線框.add(13);
  總框.Move(120, 4860, 9240, 390);
  總框.BorderColor = Color(0x008080FF);
  // Encloses the 共計金額 column: 8160 to 9375 around its 8400 to 9360, and 480 to 4935 around the
  // twelve month bands.
  預設範圍.Move(8160, 480, 1215, 4455);
  預設範圍.BackColor = Color(0x00E0E0E0);
  // Top of a row's text, shared by labels, ticks and boxes so that they stay level. Month 1 is at
  // 600 and month 12 at 4560; the total's 4920 is one more step of 360.
  auto 列上 = [](int k) { return k == 0 ? 210 : k == 13 ? 4920 : 600 + 360 * (k - 1); };
  struct 欄 {
    ControlArray<Label> 月結視窗::*陣;
    int 左, 寬;
    const char* 頭;
  };
  const 欄 欄們[] = {{&月結視窗::月標籤, 300, 1000, "年交易表"},  {&月結視窗::取量表, 1400, 1000, "取貨量"},
                     {&月結視窗::未結表, 2520, 900, "未結金額"},  {&月結視窗::購買表, 6200, 1000, "購買量"},
                     {&月結視窗::收現表, 7320, 1000, "現金收入"}, {&月結視窗::月共計, 8400, 960, "共計金額"}};
  for (const 欄& e : 欄們) {
    ControlArray<Label>& a = this->*e.陣;
    for (int k = 0; k <= 13; ++k) {
      Label& l = a.add(k);
      // The captions of months 10 to 12 are a digit longer, so they start 60 further left.
      l.Move(e.陣 == &月結視窗::月標籤 && k >= 10 && k <= 12 ? 240 : e.左, 列上(k), e.寬, 300);
      l.BackStyle = 0;
      if (k == 0) {
        l.Caption = QString::fromUtf8(e.頭);
        l.Font = 字型規格(10.5, e.陣 == &月結視窗::月標籤 || e.陣 == &月結視窗::月共計);
        l.ForeColor = e.陣 == &月結視窗::月標籤 ? Color(0x00FF0000)
                      : e.陣 == &月結視窗::月共計 ? Color(0x008080FF)
                                                  : Color(0x00004080);
        l.Alignment = 2;
      } else if (e.陣 == &月結視窗::月標籤) {
        l.Caption = k == 13 ? QStringLiteral("共 計") : QStringLiteral("%1月記錄").arg(k);
        l.Font = 字型規格(k == 13 ? 11.25 : 12, k == 13);
        l.ForeColor = k == 13 ? Color(0x008080FF) : Color(0x00FF8080);
      } else {
        l.Caption = QStringLiteral("000000");
        l.Alignment = 1;
        // The total row and the total column share the bold look; where they cross needs no case
        // of its own.
        const bool 粗 = k == 13 || e.陣 == &月結視窗::月共計;
        l.Font = 字型規格(粗 ? 11.25 : 12, 粗);
        l.ForeColor = 粗 ? Color(0x008080FF) : Color(0x00808080);
      }
    }
  }
  // The heading and the total row keep the ordinary pointer.
  for (int k = 1; k <= 12; ++k) 月共計(k).MousePointer = vbHandPointer;
  // The two tick columns under one heading, and the received boxes.
  Label& 狀況 = 狀晃標籤.add(4);
  // The heading spans both tick columns, which run from 3450 to 4140 and from 4170 to 4860.
  狀況.Move(3450, 210, 1440, 300);
  狀況.Caption = QStringLiteral("收  款  狀  況");
  狀況.Alignment = 2;
  狀況.Font = 字型規格(10.5);
  狀況.ForeColor = Color(0x00004080);
  狀況.BackStyle = 0;
  已收表籤.Move(5040, 210, 1080, 300);
  已收表籤.Caption = QStringLiteral("已收金額");
  已收表籤.Font = 字型規格(10.5);
  已收表籤.ForeColor = Color(0x00004080);
  已收表籤.BackStyle = 0;
  已收表籤.Alignment = 2;
  for (int k = 0; k <= 13; ++k) {
    // The labels are transparent and show the band, but the ticks and boxes paint their own
    // background, so this has to repeat the colours given to 結帳線框.
    const Color 帶色 = k % 2 == 0 && k >= 1 && k <= 12 ? Color(0x0098EBFE) : Color(0x00FFFFFF);
    for (int j = 0; j < 2; ++j) {
      CheckBox& c = j == 0 ? 未收選.add(k) : 已收選.add(k);
      c.Move(j == 0 ? 3450 : 4170, 列上(k) + 30, 690, 255);
      c.Caption = j == 0 ? QStringLiteral("未收") : QStringLiteral("已收");
      c.Font = 字型規格(9.75);
      c.BackColor = 帶色;
      // Rows 0 and 13 are created but hidden, which keeps the index equal to the month as in the
      // other columns.
      c.Visible = k >= 1 && k <= 12;
    }
    TextBox& t = 已收表.add(k);
    t.Move(5040, 列上(k), 1080, 300);
    t.Alignment = 1;
    t.BorderStyle = 0;
    t.Font = 字型規格(k == 13 ? 11.25 : 12, k == 13);
    t.ForeColor = k == 13 ? Color(0x008080FF) : Color(0x00808080);
    t.BackColor = k == 13 ? Color(0x00DEB89A) : 帶色;
    t.Text = QStringLiteral("0000000");
    t.setHolds(Holds::Amount);
    t.Visible = k != 0;
    // The month boxes start disabled. The total's box is enabled but locked, so it shows its sum
    // and takes no typing.
    t.Enabled = k != 13 ? false : true;
    if (k == 13) t.Locked = true;
  }
  for (Label* l : {&未收次數, &已收次數}) {
    // The two counts stand in the total row where its hidden ticks are: the same lefts, and 4920 +
    // 30 = 4950.
    l->Move(l == &未收次數 ? 3450 : 4170, 4950, 690, 255);
    l->Font = 字型規格(9.75, true);
    l->ForeColor = Color(0x008080FF);
    l->BackStyle = 0;
    l->Alignment = 2;
    l->Caption = QStringLiteral("0");
  }
  // The note of the months the totals leave out, beside the total row.
  對帳附註.WordWrap = true;
  對帳附註.AutoSize = true;
  對帳附註.BackStyle = 0;
  對帳附註.Font = 字型規格(9.75, true);
  對帳附註.ForeColor = Color(0x000000C0);
  // This label sits on the window, not on 結帳窗B, so hiding that panel does not hide it; 客戶功能_Click,
  // for one, hides it by itself.
  對帳附註.Visible = false;
}

void 月結視窗::建立交易窗() {
  // Starts 45 below the statement panel, which ends at 960 + 5355 = 6315. The top stays, while
  // 排列功能位置 sets width and height from the window.
  取或資料窗.Move(240, 6360, 11535, 2300);
  取或資料窗.Caption = QStringLiteral("顯示選項");
  取或資料窗.Font = 字型規格(11.25);
  取或資料窗.ForeColor = RGB(0, 0, 255);
  取或資料窗.BackColor = RGB(212, 255, 212);
  取或資料窗.Visible = false;
  const char* 方式[] = {"全部", "月結", "現金"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 交易方式.add(i);
    o.Move(120 + 720 * i, 270, 700, 255);
    o.Caption = QString::fromUtf8(方式[i]);
    o.Font = 字型規格(9.75, true);
    o.ForeColor = RGB(255, 128, 0);
    o.BackColor = RGB(212, 255, 212);
  }
  交易方式(0).Value = true;
  // In the order of the enum 顯示欄 (欄條碼 to 欄累積), so a check box's index is its column's number; a
  // reordering has to be made in both.
  const char* 欄名[] = {"條碼", "類別", "名稱", "規格", "交易價", "數量", "總計", "交易日期", "結帳狀況", "累積"};
  const int 欄左[] = {2400, 3120, 3840, 4560, 5280, 6240, 6960, 7680, 8760, 9840};
  for (int i = 0; i < 10; ++i) {
    CheckBox& c = 顯示選項.add(i);
    // Each box reaches to 30 before the next: the first is 3120 - 2400 - 30 = 690 wide. The last
    // has no neighbour and stops short of the print button at 10680.
    c.Move(欄左[i], 270, (i + 1 < 10 ? 欄左[i + 1] : 10680) - 欄左[i] - 30, 255);
    c.Caption = QString::fromUtf8(欄名[i]);
    c.Font = 字型規格(9.75);
    c.ForeColor = RGB(0, 0, 255);
    c.BackColor = RGB(212, 255, 212);
    c.Value = 1;
  }
  取貨清單.Move(120, 570, 11295, 1590);
  取貨清單.Font = 字型規格(9.75, false, "細明體");
  取貨清單.ForeColor = RGB(255, 255, 0);
  取貨清單.BackColor = RGB(128, 128, 255);
  Image& 印1 = 列印鈕.add(1, &取或資料窗);
  // 10680 and 11040 are 855 and 495 from the frame's right edge of 11535, the distances 排列功能位置
  // keeps when the frame is widened.
  印1.Move(10680, 180, 315, 315);
  印1.Stretch = true;
  印1.Picture = ui_common::圖庫::圖(QStringLiteral("列印_凸"));
  Image& 匯1 = 轉至Excel.add(1, &取或資料窗);
  匯1.Move(11040, 180, 315, 315);
  匯1.Stretch = true;
  匯1.ToolTipText = QStringLiteral("資料轉入Excel");
  Excel組.設外觀(1, ui_common::外觀::凸);
}

// The column panel goes without a border of its own because Form_Load draws one on it with 繪製彈出框線.
void 月結視窗::建立列印選項() {
  // The spacing boxes, the label panel, the palette and the hot areas are
  // the designer toolbar's (statement.h); the column panel is the window's.
  顯示設定窗.BorderStyle = 0;
  顯示設定窗.Visible = false;
}

}  // namespace monthly_accounts
