// Design values of the records window's controls (twips) and the wiring of
// their events.
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"
#include "ui_common/font_setting.h"

namespace sales_records {

using namespace platform;
using ui_common::字型規格;

namespace {

using ui_common::面板;

// Only a position is passed, because AutoSize lets the caption set the size. The background is
// left undrawn, so a label that needs its own back colour must set BackStyle to 1 afterwards, as
// Label3 does.
void 標籤(Label& l, int x, int y, const QString& text, const FontSetting& f, Color fore) {
  l.Move(x, y);
  l.AutoSize = true;
  l.BackStyle = 0;
  l.Font = f;
  l.ForeColor = fore;
  l.Caption = text;
}

}  // namespace

namespace {
// The four slots are read by position. The third is the pressed picture, as in 列印外觀, and an empty
// slot means that no picture is supplied for that state.
ui_common::按鈕外觀 離開外觀() {
  using ui_common::圖庫;
  return {圖庫::圖(QStringLiteral("離開圖"), 0), 圖庫::圖(QStringLiteral("離開圖"), 1), 圖庫::圖(QStringLiteral("離開圖"), 2), {}};
}
// Normal and pressed; greyed from the normal one.
ui_common::按鈕外觀 列印外觀() { return {記錄圖(QStringLiteral("列印圖"), 0), {}, 記錄圖(QStringLiteral("列印圖"), 1), {}}; }
}  // namespace

// The builders run before the 連接 calls, so setting a text or value while building reaches none of
// the handlers assigned in 連接. A builder moved below them could start a read on a half-built
// window.
查詢記錄::查詢記錄() : 取消鈕(取消, 離開外觀()), 列印鈕(列印, 列印外觀()) {
  Caption = QStringLiteral("查詢記錄");
  BorderStyle = 0;
  Width = 12090;
  // Form_Load compares the height with this same 9375 to tell whether the screen cut the window
  // down, and then moves the analysis panel up. Change both numbers together.
  Height = 9375;
  BackColor = Color(0x00D4FFD4);
  建立框架();
  建立每筆();
  建立查詢視窗();
  建立日交易窗();
  建立統計();
  建立分析();
  建立列印頁();
  連接();
  連接統計();
  連接分析();
  連接列印頁();
}

void 查詢記錄::建立框架() {
  查詢功能.Move(120, 120, 1935, 360);
  查詢功能.setHolds(Holds::Words);
  // These texts are also the mode keys: 查詢功能_Click and 刪退後更新 compare the box's text with them
  // literally. An item reworded here alone would no longer open its panel or refresh its list.
  for (const char* t : {"每日交易記錄", "每筆交易查詢", "商品出售統計", "每月收入統計", "檔案查詢"})
    查詢功能.AddItem(QString::fromUtf8(t));
  查詢功能.Text = QStringLiteral("查詢方式");
  查詢功能.Font = 字型規格(12, true);
  查詢功能.BackColor = Color(0x006BC6FF);

  統計分析.Move(2280, 95, 1575, 375);
  統計分析.Stretch = true;
  統計分析.Picture = 記錄圖(QStringLiteral("統計分析"));

  面板(不列入功能, 4200, 120, 2655, 375, BackColor, true);
  不列入計算.Move(0, 60, 255, 255);
  不列入計算.BackColor = BackColor;
  for (int i = 0; i < 2; ++i) {
    Image& im = 不列入圖.add(i);
    im.Move(240, 0, 2355, 330);
    im.Stretch = true;
    im.Picture = 記錄圖(QStringLiteral("不列入圖"), i);
    // Both pictures lie on the same spot and one shows at a time: 0 while the box is unticked, 1
    // while it is ticked. 不列入計算_Click swaps them, and releasing the mouse on either one flips the
    // box.
    im.Visible = i == 0;
  }

  面板(字型設定, 6960, 120, 2055, 315, BackColor, false);
  字型設定.Picture = 記錄圖(QStringLiteral("字型設定"));
  文字大小.Move(1200, 0, 855, 315);
  文字大小.setHolds(Holds::Digits);
  for (const char* t : {"9", "10", "11", "12"}) 文字大小.AddItem(QString::fromUtf8(t));
  文字大小.Text = QStringLiteral("10");
  文字大小.ToolTipText = QStringLiteral("大小");

  列印.Move(9120, 60, 1230, 495);
  列印.Stretch = true;
  列印.Tag = "0";
  列印.Visible = false;
  列印鈕.灰化(true);
  取消.Move(10440, 60, 1230, 495);
  取消.Stretch = true;
  取消.MousePointer = vbHandPointer;

  面板(列印範圍, 120, 600, 11055, 7935, Color(0x00FFAB8E), false);
  區域圖.Move(0, 0, 4500, 60);
  區域圖.Stretch = true;
  區域圖.Picture = 記錄圖(QStringLiteral("區域圖"));
  面板(已售查法, 120, 120, 11175, 375, Color(0x00FFAB8E), false);
  面板(每天功能, 120, 120, 11175, 375, Color(0x00FFAB8E), false);

  // Position, length and range are set by 捲軸分析 once a drawn table is larger than its area. Until
  // then both bars stay hidden.
  捲軸上下.Move(11760, 600, 255, 8175);
  捲軸上下.Visible = false;
  捲軸左右.Move(0, 8640, 1215, 255);
  捲軸左右.Visible = false;
  面板(統計分析窗, 240, 600, 11535, 8655, Color(0x00D4FFD4), false);

  共用清單.Move(6480, 0, 1455, 600);
  共用清單.Sorted = true;
  共用清單.Visible = false;
  // These two hidden labels carry totals in their Tag: 查詢按鈕_Click stores the total of a narrowed
  // list in 花費共計, and 顯示讀取 the total of a whole read in 花費共計2.
  花費共計.Move(8040, 0);
  花費共計.Caption = QStringLiteral("合計 : ");
  花費共計.Tag = "0";
  花費共計.Visible = false;
  花費共計2.Move(8640, 0);
  花費共計2.Caption = QStringLiteral("合計 : ");
  花費共計2.Tag = "0";
  花費共計2.Visible = false;

  // Fires once, as its handler switches it off again. It places the exit button and sizes the
  // daily window from the real window size, which Form_Load may have made smaller than the design.
  視窗調整.Interval = 100;
  視窗調整.Enabled = true;
}

void 查詢記錄::建立每筆() {
  面板(每筆查法, 120, 120, 11175, 375, Color(0x00FFAB8E), false);
  每筆查法.Picture = 記錄圖(QStringLiteral("每筆查法"));
  const FontSetting 粗12 = 字型規格(12, true);
  struct 盒 {
    ComboBox* c;
    int left, width;
    const char* text;
  };
  // Neighbouring boxes overlap by 15 twips, one pixel at 96 dpi, so their borders fall together:
  // the year box ends at 0 + 1215 = 1215 and the month box starts at 1200.
  for (const 盒& b : {盒{&每筆年份, 0, 1215, "年"}, 盒{&每筆月份, 1200, 855, "月"}, 盒{&每筆日期, 2040, 855, "日"}}) {
    b.c->Move(b.left, 0, b.width, 360);
    b.c->Font = 粗12;
    b.c->ForeColor = Color(0x00C00000);
    b.c->BackColor = Color(0x00D4FFD4);
    b.c->Text = QString::fromUtf8(b.text);
  }
  const int 今年 = today().year;
  for (ComboBox* c : {&每筆年份, &每筆月份, &每筆日期}) c->setHolds(Holds::Date);
  for (int y = 2007; y <= 今年; ++y) 每筆年份.AddItem(QString::number(y) + u'年');
  for (int m = 1; m <= 12; ++m) 每筆月份.AddItem(QString::number(m) + u'月');
  // Month and day start locked. 查詢功能_Click puts back this same state whenever 每筆交易查詢 is chosen.
  每筆月份.Enabled = false;
  每筆日期.Enabled = false;
  for (int i = 0; i < 2; ++i) {
    Image& b = 哪天紐.add(i);
    b.Move(3000 + 720 * i, 0, 645, 375);
    b.Stretch = true;
    b.Picture = 記錄圖(QStringLiteral("選天圖"), i);
    b.MousePointer = vbHandPointer;
  }
  // This count and the no-data notice below take nearly the same place in the bar, so both start
  // hidden.
  標籤(共計筆數, 4440, 60, QStringLiteral("共計交易次數"), 粗12, Color(0x00404040));
  共計筆數.Visible = false;
  標籤(查無提示, 4560, 60, QStringLiteral("! 查無出售資料、無法顯示"), 粗12, Color(0x000000C0));
  查無提示.Visible = false;
  for (int i = 0; i < 2; ++i) {
    Image& b = 筆數按鈕.add(i);
    b.Move(6840 + 1200 * i, 0, 1155, 375);
    b.Stretch = true;
    // The pictures come in pairs, normal then pressed: button 0 uses 0 and 1, button 1 uses 2 and
    // 3. The mouse handlers in 連接 count the same way with i * 2 and i * 2 + 1.
    b.Picture = 記錄圖(QStringLiteral("上下筆圖"), i * 2);
    b.Visible = false;
    b.MousePointer = vbHandPointer;
  }
  標籤(顯示筆數, 9300, 60, QStringLiteral("顯示筆數"), 粗12, Color(0x00404040));
  顯示筆數.Visible = false;
  每筆讀取.Interval = 150;

  // The left 240 and top 600 are the table's unscrolled place. 查詢功能_Click, 捲軸分析 and the scroll
  // handlers repeat these numbers, for example 600 - 360 * 2 = -120 after two steps down.
  面板(統計表格, 240, 600, 3000, 1000, vbWhite, false);
  統計表格.AutoRedraw = true;
  統計表格.Font = 字型規格(9.75, false, "細明體");
  // Same face and size as 統計表格, and sized by its caption, so its width matches text drawn in the
  // table only while the two fonts stay equal.
  長度記錄.AutoSize = true;
  長度記錄.Visible = false;
  長度記錄.Font = 字型規格(9.75, false, "細明體");
  長度記錄.Tag = "0";

  // The ╳ of the first line; the others are loaded as a transaction needs them.
  Label& 叉 = 移除商品.add(0);
  // 14 pixels high: the Ming face's 9.75-point line (kept at an even pixel
  // size for its 2:1 widths).
  叉.Move(380, 300, 225, 210);
  叉.BackStyle = 0;
  叉.Font = 字型規格(9.75, true, "細明體");
  叉.ForeColor = Color(0x00C0C0C0);
  叉.Caption = QStringLiteral("╳");
  叉.MousePointer = vbHandPointer;
  叉.Visible = false;

  // The pictures of this pop-up and its two buttons are not set here but in Form_Load.
  面板(刪除或退貨, 4320, 3120, 5940, 1635, Color(0x00FFFFFF), false);
  確定刪除.Move(4200, 240, 1500, 555);
  確定退貨.Move(4200, 840, 1500, 555);
  for (Image* b : {&確定刪除, &確定退貨}) {
    b->Stretch = true;
    b->MousePointer = vbHandPointer;
  }
  // A placeholder: 按鈕說明文字 writes the real text when the pointer moves over one of the two buttons
  // while a line is chosen.
  標籤(按鈕說明, 360, 360, QStringLiteral("? ? ?"), 字型規格(9.75), Color(0x00FF8080));
  關閉窗.Move(5695, 45, 180, 180);
  關閉窗.BackStyle = 0;
  關閉窗.Font = 字型規格(9, true);
  關閉窗.ForeColor = Color(0x000000FF);
  關閉窗.Caption = QStringLiteral("×");
}

void 查詢記錄::建立查詢視窗() {
  面板(查詢視窗, 120, 600, 11655, 8400, Color(0x00FF8080), false);
  色階.Move(0, 0, 4680, 60);
  色階.Stretch = true;
  色階.Picture = 記錄圖(QStringLiteral("色階"));
  檔案清單.Move(120, 1080, 2535, 4335);
  檔案清單.Font = 字型規格(11.25);
  檔案清單.ForeColor = Color(0x00404040);
  檔案清單.BackColor = Color(0x00FFC7B1);
  標籤(查詢選項.add(0), 120, 200, QStringLiteral("整年查詢"), 字型規格(12), vbWhite);
  標籤(查詢選項.add(1), 210, 765, QStringLiteral("查詢每月儲存資料"), 字型規格(9.75), vbWhite);
  詳細查年.Move(1200, 160, 1455, 345);
  詳細查年.setHolds(Holds::Date);
  詳細查年.Font = 字型規格(11.25);
  詳細查年.BackColor = Color(0x00B1E2FF);
  // The years from the first year of the program through this one.
  for (int y = 2007; y <= today().year; ++y) 詳細查年.AddItem(QString::number(y) + u'年');
  // 選定月份檔 compares with this exact prompt and puts it back when a month is picked, so that the box
  // does not go on naming a year that is no longer listed.
  詳細查年.Text = QStringLiteral("請選擇年份");
  查詢日.Move(1920, 720, 735, 300);
  查詢日.setHolds(Holds::Date);
  查詢日.Font = 字型規格(9.75);
  查詢日.BackColor = Color(0x00FF6BFF);
  查詢日.Text = QStringLiteral("日");
  // Locked until 天數查詢 has filled in the days of the month picked in 檔案清單. A year read locks it
  // again.
  查詢日.Enabled = false;
  List1.Move(2760, 120, 7695, 300);
  List1.BackColor = Color(0x0080C0FF);
  const char* 選項名[] = {"條碼", "分類", "品名", "規格", "進貨價", "交易價", "數量", "進貨日期", "出售日期", "累積金額"};
  const int 選項左[] = {2880, 3600, 4320, 5040, 5760, 6600, 7440, 0, 8160, 9240};
  // The index is the column number in 查詢表: 勾選有資料欄 ticks box k from bit k of 有資料欄. Box 7, the
  // purchase date, is therefore kept but hidden, since dropping it would shift the columns after
  // it.
  for (int k = 0; k < 10; ++k) {
    CheckBox& c = 顯示選項.add(k);
    const QString t = QString::fromUtf8(選項名[k]);
    // The width follows the number of characters, not of UTF-8 bytes: 條碼 gives 300 + 200 * 2 =
    // 700, 出售日期 gives 1100.
    c.Move(選項左[k], k == 7 ? 0 : 160, 300 + 200 * static_cast<int>(t.size()), 225);
    c.Caption = t;
    c.Font = 字型規格(9);
    c.BackColor = Color(0x0080C0FF);
    c.Visible = k != 7;
  }
  紀錄清單.Move(2760, 480, 9135, 7470);
  紀錄清單.Font = 字型規格(9.75, false, "細明體");
  紀錄清單.ForeColor = Color(0x0000FFFF);
  紀錄清單.BackColor = Color(0x00732500);
  標籤(Label3, 120, 5520, QStringLiteral("查詢按鈕的所有記錄"), 字型規格(11.25), Color(0x000000C0));
  // Turns the background back on, which 標籤 has just switched off; without it the white below would
  // not be drawn.
  Label3.BackStyle = 1;
  Label3.BackColor = vbWhite;
  退貨按鈕.Move(120, 5760, 2535, 255);
  退貨按鈕.Caption = QStringLiteral("退貨");
  退貨按鈕.Enabled = false;
  const char* 按鈕名[] = {"條碼", "分類", "品名", "規格", "進貨價", "交易價", "數量", "進貨日期", "交易日期"};
  for (int k = 0; k < 9; ++k) {
    // The caption is also data. 紀錄清單_Click replaces it with the chosen line's value, and
    // 查詢按鈕_Click filters column k by whatever the caption then says. 預設狀態 writes its own set of
    // names on a reset, so a name changed here must be changed there too.
    CommandButton& b = 查詢按鈕.add(k);
    b.Move(120, 6000 + 240 * k, 2175, 255);
    b.Caption = QString::fromUtf8(按鈕名[k]);
    b.Tag = "0";
    b.Enabled = false;
  }
  返回.Move(2280, 6000, 375, 735);
  返回.Caption = QStringLiteral("返\n回");
  返回.Style = 1;
  返回.Enabled = false;
  列印清單.Move(2280, 6720, 375, 735);
  列印清單.Caption = QStringLiteral("列\n印");
  刪除清單.Move(2280, 7440, 375, 735);
  刪除清單.Caption = QStringLiteral("刪\n除");
  刪除清單.Enabled = false;
  // The click handlers only note what to read and enable a timer; the timer's handler disables
  // itself and does the work. Several clicks before it fires thus end in one read, of the year and
  // month noted last.
  讀取查詢檔案.Interval = 150;
  整年讀取.Interval = 100;
  自動並排.Interval = 100;
  陣列自動排列.Interval = 100;
}

void 查詢記錄::建立日交易窗() {
  面板(日交易窗, 0, 0, 12015, 9285, Color(0x00FFAB8E), false);
  每日查詢年.Move(2040, 120, 1215, 360);
  每日查詢年.setHolds(Holds::Date);
  每日查詢年.Font = 字型規格(12, true);
  每日查詢年.BackColor = Color(0x00B1E2FF);
  for (int y = 2007; y <= today().year; ++y) 每日查詢年.AddItem(QString::number(y) + u'年');
  每日查詢年.Text = QString::number(today().year) + u'年';

  全部月份圖.Move(720, 660, 7665, 315);
  全部月份圖.Stretch = true;
  全部月份圖.Picture = 記錄圖(QStringLiteral("全部月份圖"));
  // Indexed from 1, so that the index is the month handed to 重置遮掩月份. The areas have no picture of
  // their own and lie over the single strip above: month 12 starts at 720 + 630 * 11 = 7650 and
  // ends at 8385, the strip's right edge.
  for (int m = 1; m <= 12; ++m) {
    Image& a = 顯示月份.add(m);
    a.Move(720 + 630 * (m - 1), 660, 735, 315);
    a.Stretch = true;
    a.MousePointer = vbHandPointer;
  }
  面板(遮蓋月份, 720, 660, 735, 315, Color(0x0050D2FF), true);
  // The Tag holds the chosen month as text, and the daily window's handlers read it back with Val.
  // "0" means that none has been chosen yet.
  遮蓋月份.Tag = "0";
  全部日期圖.Move(210, 1080, 510, 7920);
  全部日期圖.Stretch = true;
  全部日期圖.Picture = 記錄圖(QStringLiteral("全部日期圖"));
  // Laid out like the months, with the day as index: day 31 starts at 1080 + 255 * 30 = 8730 and
  // ends at 9000, the bottom of the picture.
  for (int d = 1; d <= 31; ++d) {
    Image& a = 顯示日期.add(d);
    a.Move(210, 1080 + 255 * (d - 1), 525, 270);
    a.Stretch = true;
    a.MousePointer = vbHandPointer;
  }
  面板(遮蓋日期, 210, 1080, 525, 270, Color(0x0050D2FF), false);
  遮蓋日期.Tag = "0";

  顯示框.Move(3390, 120, 7185, 300);
  顯示框.ShapeType = 4;
  顯示框.BorderColor = Color(0x00FF0000);
  顯示框.FillColor = Color(0x00F1E2D3);
  顯示框.FillStyle = 0;
  const char* 名[] = {"條碼", "分類", "品名", "規格", "進貨價", "交易價", "數量", "出售日期", "累計"};
  const int 左[] = {3480, 4200, 4920, 5640, 6330, 7200, 8040, 8760, 9840};
  // The numbering differs from 顯示選項: there is no purchase date here, so 7 is the sale date and 8
  // the running total. An index must not be carried from one set to the other.
  for (int k = 0; k < 9; ++k) {
    CheckBox& c = 清單選項.add(k);
    const QString t = QString::fromUtf8(名[k]);
    c.Move(左[k], 165, 300 + 195 * static_cast<int>(t.size()), 210);
    c.Caption = t;
    c.Font = 字型規格(9);
    c.ForeColor = Color(0x00966200);
    c.BackColor = Color(0x00F1E2D3);
    c.Value = 1;
  }
  每日種類查詢.Move(8520, 600, 2055, 315);
  每日種類查詢.setHolds(Holds::Words);
  每日種類查詢.Font = 字型規格(9.75);
  每日種類查詢.BackColor = Color(0x00B1E2FF);
  每日種類查詢.Text = QStringLiteral("全部種類");
  const char* 查法[] = {"全部", "現金", "月結"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 每日查法.add(i);
    o.Move(10680, 120 + 270 * i, 855, 225);
    o.Caption = QString::fromUtf8(查法[i]);
    o.Font = 字型規格(11.25, true);
    o.ForeColor = Color(0x0000FFFF);
    o.BackColor = Color(0x00FFAB8E);
  }
  // Chosen before 連接 assigns the group's handler, so this default does not start a read of the
  // month.
  每日查法(0).Value = true;
  // A starting size; 視窗調整_Timer stretches the list to 240 twips from the right and bottom edges of
  // the daily window.
  交易清單.Move(720, 960, 10935, 8130);
  交易清單.Font = 字型規格(11.25, false, "細明體");
  交易清單.ForeColor = Color(0x00B97A00);
  交易清單.BackColor = Color(0x00D4FFD4);
  關閉日窗.Move(11640, 120, 315, 315);
  關閉日窗.Stretch = true;
  關閉日窗.Picture = 記錄圖(QStringLiteral("關閉日窗"));
  轉至Excel.Move(11640, 520, 315, 315);
  轉至Excel.Stretch = true;
}

void 查詢記錄::連接() {
  onLoad = [this] { Form_Load(); };
  視窗調整.onTimer = [this] { 視窗調整_Timer(); };
  查詢功能.onClick = [this] { 查詢功能_Click(); };
  // Zeroing the key discards the typed character, as in VB, so that the text remains one of the
  // modes compared in 查詢功能_Click. The other boxes with this handler are kept to their lists the
  // same way.
  查詢功能.onKeyPress = [](int& k) { k = 0; };
  不列入計算.onClick = [this] { 不列入計算_Click(); };
  不列入圖.onMouseUp = [this](int i, int, int, int, int) { 不列入圖_MouseUp(i); };
  文字大小.onKeyPress = [](int& k) { k = 0; };
  文字大小.onChange = [this] {
    if (文字大小.text().isEmpty()) 文字大小.Text = QStringLiteral("10");
  };
  文字大小.onClick = [this] { 文字大小_Click(); };
  捲軸上下.onChange = [this] { 捲軸上下_Change(); };
  捲軸左右.onChange = [this] { 捲軸左右_Change(); };
  // The pointer being over the bare form means that it has left the exit button, which then gets
  // its resting look back. 日交易窗 does the same for Excel鈕.
  onMouseMove = [this](int, int, int, int) { 取消鈕.復原(); };
  // Closed by the window system: it leaves by its exit.
  onSystemClose = [this] { 取消_Click(); };
  取消.onClick = [this] { 取消_Click(); };

  // Daily window.
  每日查詢年.onKeyPress = [](int& k) { k = 0; };
  每日查詢年.onClick = [this] { 每日查詢年_Click(); };
  顯示月份.onClick = [this](int m) { 重置遮掩月份(m); };
  // The cover lies over the chosen month's click area and receives the click in its place, so it
  // passes on the month in its own Tag.
  遮蓋月份.onClick = [this] { 重置遮掩月份(static_cast<int>(Val(遮蓋月份.tag()))); };
  顯示日期.onClick = [this](int d) { 重置遮掩日期(d); };
  每日種類查詢.onKeyPress = [](int& k) { k = 0; };
  // Kind, payment and column choices all end in the same call, a new read of the shown month. Only
  // year and month are passed, so the option and column handlers ignore their index.
  每日種類查詢.onClick = [this] {
    讀取本月出售資料(年份文字(每日查詢年.text()), static_cast<int>(Val(遮蓋月份.tag())));
  };
  每日查法.onClick = [this](int) {
    讀取本月出售資料(年份文字(每日查詢年.text()), static_cast<int>(Val(遮蓋月份.tag())));
  };
  清單選項.onClick = [this](int) {
    讀取本月出售資料(年份文字(每日查詢年.text()), static_cast<int>(Val(遮蓋月份.tag())));
  };
  關閉日窗.onClick = [this] { 日交易窗.Visible = false; };
  日交易窗.onMouseMove = [this](int, int, int, int) { Excel鈕.復原(); };
  Excel鈕.放開 = [this] { 轉至Excel_MouseUp(); };

  // A day's transactions.
  for (ComboBox* c : {&每筆年份, &每筆月份, &每筆日期}) c->onKeyPress = [](int& k) { k = 0; };
  // An emptied box goes back to its prompt. Setting the text may raise the change event again, but
  // it is no longer empty then, so this ends after one round.
  每筆年份.onChange = [this] {
    if (每筆年份.text().isEmpty()) 每筆年份.Text = QStringLiteral("年");
  };
  每筆月份.onChange = [this] {
    if (每筆月份.text().isEmpty()) 每筆月份.Text = QStringLiteral("月");
  };
  每筆日期.onChange = [this] {
    if (每筆日期.text().isEmpty()) 每筆日期.Text = QStringLiteral("日");
  };
  每筆年份.onClick = [this] { 每筆年份_Click(); };
  每筆月份.onClick = [this] { 每筆月份_Click(); };
  每筆日期.onClick = [this] { 每筆日期_Click(); };
  哪天紐.onClick = [this](int i) { 哪天紐_Click(i); };
  // As in VB, the second press of a quick pair arrives as a double click instead of a mouse down
  // and a click. The handler therefore does both jobs, and fast clicking loses no step.
  哪天紐.onDblClick = [this](int i) {
    哪天紐(i).Picture = Picture();
    哪天紐_Click(i);
  };
  哪天紐.onMouseDown = [this](int i, int, int, int, int) { 哪天紐(i).Picture = Picture(); };
  哪天紐.onMouseUp = [this](int i, int, int, int, int) { 哪天紐(i).Picture = 記錄圖(QStringLiteral("選天圖"), i); };
  每筆讀取.onTimer = [this] { 每筆讀取_Timer(); };
  筆數按鈕.onClick = [this](int i) { 筆數按鈕_Click(i); };
  筆數按鈕.onDblClick = [this](int i) {
    筆數按鈕(i).Picture = 記錄圖(QStringLiteral("上下筆圖"), i * 2 + 1);
    筆數按鈕_Click(i);
  };
  筆數按鈕.onMouseDown = [this](int i, int, int, int, int) {
    筆數按鈕(i).Picture = 記錄圖(QStringLiteral("上下筆圖"), i * 2 + 1);
  };
  筆數按鈕.onMouseUp = [this](int i, int, int, int, int) {
    筆數按鈕(i).Picture = 記錄圖(QStringLiteral("上下筆圖"), i * 2);
  };
  統計表格.onMouseMove = [this](int, int, int, int) { 統計表格_MouseMove(); };
  移除商品.onMouseMove = [this](int i, int, int, int, int) { 移除商品(i).ForeColor = Color(255); };
  移除商品.onMouseUp = [this](int i, int, int, int, int) { 移除商品_MouseUp(i); };

  // The pop-up.
  確定刪除.onMouseDown = [this](int, int, int, int) { 確定刪除.Picture = Picture(); };
  確定退貨.onMouseDown = [this](int, int, int, int) { 確定退貨.Picture = Picture(); };
  確定刪除.onMouseUp = [this](int, int, int, int) { 確定刪除.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 0); };
  確定退貨.onMouseUp = [this](int, int, int, int) { 確定退貨.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 1); };
  // The text follows the button under the pointer, false for deletion and true for a return. With
  // no line chosen, 按鈕說明文字 leaves the old text standing.
  確定刪除.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(false); };
  確定退貨.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(true); };
  確定刪除.onClick = [this] { 確定刪除_Click(); };
  確定退貨.onClick = [this] {
    // Hidden first because 退貨按鈕_Click never hides the pop-up itself and can return early.
    // 確定刪除_Click needs no such line, as it hides the pop-up on each of its paths.
    刪除或退貨.Visible = false;
    退貨按鈕_Click();
  };
  // Moving onto the cross is enough to close the pop-up; no click is needed.
  關閉窗.onMouseMove = [this](int, int, int, int) { 刪除或退貨.Visible = false; };

  // File query.
  檔案清單.onClick = [this] { 檔案清單_Click(); };
  詳細查年.onKeyPress = [](int& k) { k = 0; };
  詳細查年.onClick = [this] { 詳細查年_Click(); };
  讀取查詢檔案.onTimer = [this] { 讀取查詢檔案_Timer(); };
  整年讀取.onTimer = [this] { 整年讀取_Timer(); };
  // Both layouts show 顯示表: the read, or the lines a query button kept.
  自動並排.onTimer = [this] {
    // Switched off before the layout starts, so one request gives one layout and the timer does
    // not fire again for it.
    自動並排.Enabled = false;
    排列清單();
  };
  陣列自動排列.onTimer = [this] {
    陣列自動排列.Enabled = false;
    排列清單();
  };
  查詢日.onKeyPress = [](int& k) { k = 0; };
  查詢日.onChange = [this] {
    // Unlike the boxes above, an emptied day box takes today's day, for example 15日 on the 15th.
    // This sets the text only; the list is narrowed by 查詢日_Click.
    if (查詢日.text().isEmpty()) 查詢日.Text = QString::number(today().day) + u'日';
  };
  查詢日.onClick = [this] { 查詢日_Click(); };
  返回.onClick = [this] { 返回_Click(); };
  列印清單.onClick = [this] { 列印清單_Click(); };
  列印範圍.onClick = [this] { 列印範圍_Click(); };
  紀錄清單.onClick = [this] { 紀錄清單_Click(); };
  查詢按鈕.onClick = [this](int i) { 查詢按鈕_Click(i); };
  // Also raised when code changes a box: 顯示選項_Click does nothing while 勾選有資料欄 holds 查詢中 set, nor
  // before the first layout.
  顯示選項.onClick = [this](int i) { 顯示選項_Click(i); };
  // The same handlers serve these buttons and the pop-up. Both work on the line held in 選取, so
  // whatever opens either way must set it first and 清除選取 must drop it when the list changes.
  刪除清單.onClick = [this] { 確定刪除_Click(); };
  退貨按鈕.onClick = [this] { 退貨按鈕_Click(); };
}

}  // namespace sales_records
