// Design values of the stock window's controls and the wiring of their
// events: the frame and top row, the list panel, the entry panel with its
// pop-ups.
#include "stock/artwork.h"
#include "stock/stock_window.h"
#include "ui_common/picture_store.h"
#include "ui_common/font_setting.h"

namespace stock {

using namespace platform;
using ui_common::字型規格;

namespace {

// Colours are written 0x00BBGGRR, with red in the lowest byte, so 0x000000C0 is a dark red.
constexpr Color k面板底色{0x00FFE3D4};
constexpr Color k清單底色{0x006BC6FF};
constexpr Color k紅字{0x000000C0};

// A text box of the entry panel: row top, left, width, max length (0 none),
// the field label over it.
struct 欄設計 {
  // A pointer to member, so the table names a field of the window and 建立增加 reaches it through
  // this.
  TextBox 庫存管理::*框;
  int 標籤號;
  const char* 標題;
  int top, left, width, maxLength;
};

}  // namespace

// The order of the calls matters. 建立挑選 ends by styling the close buttons that exist by then, so
// 建立清單 and 建立增加 must come before it, and 連接 comes last, after the building steps.
庫存管理::庫存管理() {
  Caption = QStringLiteral("庫存管理");
  BorderStyle = 0;
  Width = 12000;
  Height = 9000;
  BackColor = Color(0x00FFAB8E);
  建立框架();
  建立清單();
  建立增加();
  建立挑選();
  建立補貨窗();
  建立提醒();
  建立報表();
  建立查詢();
  建立快選();
  建立年分析();
  建立盤點頁();
  連接();
}

void 庫存管理::建立框架() {
  const char* 模式[] = {"顯示庫存", "增加庫存", "修改"};
  const int 模式左[] = {240, 1320, 2400};
  for (int i = 0; i < 3; ++i) {
    OptionButton& b = 功能選項.add(i);
    b.Move(模式左[i], 240, 960, 1095);
    b.Style = 1;
    b.Caption = QString::fromUtf8(模式[i]);
    b.Font = 字型規格(11.25);
    // The picture is looked up by the caption, so the caption has to be set first.
    b.Picture = 圖示(b.caption());
    // Only the middle mode, 增加庫存, starts enabled.
    b.Enabled = i == 1;
  }
  const std::pair<CommandButton*, const char*> 按鈕[] = {{&刪除, "刪除"}, {&盤點列印, "盤點表"}, {&庫存分析, "庫存表"}};
  // Continues the row of mode buttons: the last one stands at 2400 and is 960 wide, so the first
  // of these starts at 3360. A step of 960 with a width of 915 leaves a gap of 45.
  int 左 = 3360;
  for (auto [b, 名] : 按鈕) {
    b->Move(左, 240, 915, 1095);
    b->Style = 1;
    b->Caption = QString::fromUtf8(名);
    b->Font = 字型規格(11.25);
    b->Enabled = false;
    左 += 960;
  }
  for (PictureBox* p : {&保質表窗, &數量表窗}) {
    p->BorderStyle = 0;
    p->BackColor = Color(0x00FFF4EC);
  }
  數量表窗.Move(240, 2520, 4695, 6015);
  保質表窗.Move(4920, 2520, 6375, 6015);

  for (PictureBox* p : {&列印範圍, &列印設定窗, &年庫存窗, &補貨窗}) {
    p->Visible = false;
    p->BorderStyle = 0;
  }
  盤點種類.Move(120, 120, 1935, 300);
  盤點種類.Style = 2;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  // Only the thickness of the scroll bars is fixed here. 紙張調整 gives them their length and shows
  // them when the paper is larger than the area it is viewed in.
  捲軸上下.Width = 255;
  捲軸左右.Height = 255;

  數字框.Move(240, 6840, 1860, 2130);

  說明.標準設計(8610, QStringLiteral("問題解說 "));
  關閉區域.Move(11520, 120, 420, 1155);
  關閉區域.BorderStyle = 0;
  關閉區域.BackColor = BackColor;
  // Three pictures 315 high, 360 apart, end at 1035 and so fit the 1155 of 關閉區域.
  int 上 = 0;
  for (Image* b : {&離開視窗, &放大視窗, &縮小視窗}) {
    b->Move(60, 上, 315, 315);
    b->Stretch = true;
    b->MousePointer = vbHandPointer;
    上 += 360;
  }

  讀取檔案.Interval = 150;
  恢復預設.Interval = 100;
  恢復代碼 = "0";
  自動計算.Interval = 150;
  查詢出售.Interval = 200;
}

void 庫存管理::建立清單() {
  選項框.Move(120, 240, 11820, 8325);
  選項框.BorderStyle = 0;
  選項框.BackColor = Color(0x00FFD8C8);
  選項框.Visible = false;
  選項框.Tag = "0";
  查詢視窗.Move(5880, 240, 4800, 360);
  查詢視窗.BorderStyle = 0;
  查詢視窗.BackColor = 選項框.BackColor;
  for (Label* l : {&花費共計, &數量共計}) {
    l->Font = 字型規格(9.75, true);
    l->BackStyle = 0;
    l->AutoSize = true;
  }
  花費共計.Move(120, 60);
  花費共計.Caption = QStringLiteral("累積金額 : 0");
  花費共計.Tag = "0";
  數量共計.Move(2640, 60);
  數量共計.Caption = QStringLiteral("共計數量 : 0");
  數量共計.Tag = "0";

  // This is only the design place; 調整清單窗 and 分隔拖曳 change the top and size as the splitter bars are
  // set.
  庫存清單窗.Move(120, 1200, 11580, 7000);
  庫存清單窗.BorderStyle = 0;
  庫存清單窗.BackColor = Color(0x00FFEFE6);
  // The column boxes in the order of the list's columns.
  const std::pair<int, const char*> 選項[] = {{0, "條碼"},     {1, "類別"},   {2, "名稱"},   {3, "規格"},
                                               {4, "進貨日"},   {11, "進貨商"}, {5, "進價"},   {6, "庫量量"},
                                               {7, "不足提示"}, {8, "生產日"},  {9, "保質日"}, {10, "備註"}};
  int 左 = 120;
  // k is the box's index in 顯示選項 and is independent of its place on screen: 11 stands between 4
  // and 5. The numbers agree with the box numbers in 匯出文字, so a column renumbered here must be
  // renumbered there.
  for (auto [k, 名] : 選項) {
    CheckBox& c = 顯示選項.add(k);
    const QString t = QString::fromUtf8(名);
    // The width follows the length of the caption. Two characters give 810, so the first box at
    // 120 is followed by one at 120 + 810 + 60 = 990.
    const int w = 420 + 195 * static_cast<int>(t.size());
    c.Move(左, 360, w, 240);
    c.Caption = t;
    c.Font = 字型規格(9);
    c.BackColor = 庫存清單窗.BackColor;
    左 += w + 60;
  }
  庫存顯示鈕.Move(9240, 0, 1815, 315);
  庫存顯示鈕.Caption = QStringLiteral("設定清單 顯示資料");
  庫存顯示鈕.Font = 字型規格(9);
  列印.Move(11100, 0, 315, 315);
  列印.Stretch = true;
  列印.Enabled = false;
  列印.Picture = ui_common::圖庫::圖(QStringLiteral("列印_灰"));
  轉至Excel.Move(8820, 0, 315, 315);
  轉至Excel.Stretch = true;
  轉至Excel.Picture = ui_common::圖庫::圖(QStringLiteral("Excel_凸"));
  查詢清單.Move(0, 360, 11580, 7200);
  查詢清單.Font = 字型規格(9.75, false, "細明體");
  查詢清單.Visible = false;

  // The close buttons share one control array across the panels: 0 here, 1 and 2 and 4 in 建立增加, 3
  // in 建立挑選. Their stretch, look and pointer are set together at the end of 建立挑選.
  Image& 關 = 關閉視窗.add(0, &選項框);
  關.Move(11460, 60, 315, 315);
}

void 庫存管理::建立增加() {
  增加.Move(240, 1440, 8415, 6495);
  增加.BorderStyle = 0;
  增加.BackColor = Color(0x00D4FFD4);
  增加.Visible = false;
  增加標題.Move(240, 30);
  增加標題.AutoSize = true;
  增加標題.BackStyle = 0;
  增加標題.Font = 字型規格(14.25, true);
  增加標題.ForeColor = k紅字;
  增加標題.Caption = QStringLiteral("新增庫存資料");

  // The position in this table becomes the index of the field's frame in 框線, so inserting a row
  // shifts the frames after it. The label numbers are written out and do not depend on the order;
  // they share 標籤 with the other panels and must not repeat.
  const 欄設計 欄[] = {
      {&庫存管理::物品類別, 30, "分類", 720, 240, 1935, 0},
      {&庫存管理::商品名稱, 31, "名稱", 720, 2400, 3375, 0},
      {&庫存管理::規格名稱, 32, "規格", 720, 6030, 2055, 0},
      {&庫存管理::條碼編號, 33, "條碼編號", 1440, 240, 2295, 50},
      {&庫存管理::進貨日期, 34, "進貨日期", 1440, 2760, 1815, 0},
      {&庫存管理::進貨廠商, 1, "進貨廠商", 1440, 4830, 1815, 25},
      {&庫存管理::進貨價, 35, "單件進貨價", 2160, 240, 975, 25},
      {&庫存管理::庫存數量, 3, "庫存數量", 2160, 1440, 855, 0},
      {&庫存管理::不足提示量, 36, "不足提示", 2160, 2550, 855, 0},
      {&庫存管理::生產日期, 37, "生產日期", 2880, 270, 1815, 25},
      {&庫存管理::保質期, 15, "保質期", 2880, 2310, 975, 0},
      {&庫存管理::備註, 38, "備註", 3630, 300, 7695, 0},
  };
  int 序 = 0;
  for (const 欄設計& d : 欄) {
    TextBox& t = this->*(d.框);
    Shape& s = 框線.add(序++);
    // The frame reaches 60 beyond the text box on each side, which makes it 360 high around a box
    // of 240. For 物品類別 at left 240, width 1935, it starts at 180 and is 2055 wide.
    s.Move(d.left - 60, d.top - 60, d.width + 120, 360);
    s.ShapeType = 4;
    s.BackStyle = 1;
    s.BackColor = vbWhite;
    s.BorderColor = Color(0x00FF7348);
    t.Move(d.left, d.top, d.width, 240);
    t.BorderStyle = 0;
    t.BackColor = vbWhite;
    t.Font = 字型規格(12);
    t.Alignment = 2;
    t.MaxLength = d.maxLength;
    Label& l = 標籤.add(d.標籤號, &增加);
    l.Move(d.left, d.top - 285);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Font = 字型規格(9.75);
    l.Caption = QString::fromUtf8(d.標題);
  }
  // These two lines override what the loop gave every field, so they must stay after it: the note
  // is set smaller and aligned left instead of centred.
  備註.Font = 字型規格(9.75);
  備註.Alignment = 0;
  標籤(36).ToolTipText = QStringLiteral("當庫存量少於以下數量則出現提示");
  // Mode 3 turns the input method off, so that codes and numbers are typed directly as plain
  // characters.
  for (TextBox* t : {&條碼編號, &進貨價, &庫存數量, &不足提示量}) t->IMEMode = 3;
  條碼編號.setHolds(Holds::Barcode);
  for (TextBox* t : {&物品類別, &商品名稱, &規格名稱, &進貨廠商, &備註}) t->setHolds(Holds::Words);
  進貨價.setHolds(Holds::Amount);
  庫存數量.setHolds(Holds::Quantity);
  不足提示量.setHolds(Holds::Quantity);
  進貨日期.setHolds(Holds::Date);
  生產日期.setHolds(Holds::Date);
  保質期.setHolds(Holds::Words);  // "30天", "無限", or the user's own period
  保期自訂.setHolds(Holds::Digits);
  // Locked stops typing in the field, while code can still set its text.
  進貨廠商.Locked = true;
  保質期.Tag = "0";

  // Both buttons take the same place and start hidden, so showing one requires hiding the other.
  for (CommandButton* b : {&商品儲存, &商品修改}) {
    b->Move(6720, 2400, 1095, 975);
    b->Style = 1;
    b->Font = 字型規格(12, true);
    b->Visible = false;
  }
  商品儲存.Caption = QStringLiteral("儲存");
  商品儲存.Picture = 圖示(QStringLiteral("儲存"));
  商品修改.Picture = 圖示(QStringLiteral("修改"));
  商品修改.Caption = QStringLiteral("修改");
  商品修改.ToolTipText = QStringLiteral("完成以上輸入後按下修改");
  清除表格.Move(7560, 120, 315, 315);
  清除表格.Stretch = true;
  清除表格.Picture = ui_common::圖庫::圖(QStringLiteral("取消圖"), 0);
  清除表格.ToolTipText = QStringLiteral("清除記錄表");
  清除表格.Tag = "0";
  Image1.Move(3360, 2820, 0, 0);
  Image& 關 = 關閉視窗.add(1, &增加);
  關.Move(7920, 120, 315, 315);

  // Tab order of the panel.
  int tab = 0;
  // The element type is spelled out because text boxes and buttons have different pointer types,
  // from which a bare braced list could not deduce one. The order here is the Tab order and
  // differs from that of the field table.
  for (Control* c : std::initializer_list<Control*>{&條碼編號, &商品儲存, &進貨價, &庫存數量, &物品類別, &進貨日期,
                                                    &商品名稱, &商品修改, &生產日期, &保質期, &不足提示量,
                                                    &規格名稱, &進貨廠商, &備註})
    c->TabIndex = tab++;

  // ---- Shelf life.
  保質期限框.Move(2280, 2520, 3855, 1215);
  保質期限框.BorderStyle = 0;
  保質期限框.BackColor = k面板底色;
  保質期限框.Visible = false;
  Label& 保題 = 標籤.add(21, &保質期限框);
  保題.Move(120, 120);
  保題.AutoSize = true;
  保題.BackStyle = 0;
  保題.Font = 字型規格(9.75);
  保題.Caption = QStringLiteral("保質日期");
  保期自訂.Move(135, 390, 255, 180);
  保期自訂.Alignment = 1;
  保期自訂.BorderStyle = 0;
  保期自訂.BackColor = k清單底色;
  保期自訂.Font = 字型規格(9);
  Label& 天 = 標籤.add(12, &保質期限框);
  天.Move(420, 390);
  天.AutoSize = true;
  天.BackStyle = 0;
  天.Caption = QStringLiteral("天");
  // Entry i is the left and top of the option whose caption is 保期文字[i], so both arrays must keep
  // the same order. The last entry stands at the right of the second row, not at the end of the
  // third.
  const std::array<std::pair<int, int>, 12> 保位 = {{{720, 360}, {1320, 360}, {2025, 360}, {2730, 360},
                                                     {120, 600}, {960, 600}, {1800, 600}, {120, 840},
                                                     {720, 840}, {1320, 840}, {1920, 840}, {3000, 600}}};
  for (int i = 0; i < 12; ++i) {
    OptionButton& o = 保期選擇.add(i);
    const QString t = QString::fromUtf8(保期文字[static_cast<size_t>(i)]);
    // The width grows with the caption: three characters give 330 + 3 * 180 = 870.
    o.Move(保位[static_cast<size_t>(i)].first, 保位[static_cast<size_t>(i)].second, 330 + 180 * static_cast<int>(t.size()), 240);
    o.Caption = t;
    o.Font = 字型規格(9);
    o.BackColor = k面板底色;
  }
  保期選擇(11).ForeColor = k紅字;
  過期提醒.Move(2640, 840, 1095, 255);
  過期提醒.Caption = QStringLiteral("過期提醒");
  過期提醒.ForeColor = k紅字;
  過期提醒.BackColor = k面板底色;
  過期提醒.Font = 字型規格(9);
  Image& 關2 = 關閉視窗.add(2, &保質期限框);
  關2.Move(3480, 90, 315, 315);

  // ---- Date pickers.
  ui_common::日期選項位置 p0;
  p0.left = 2760;
  p0.top = 1800;
  p0.width = 2895;
  p0.年y = p0.月y = p0.日y = 420;
  p0.今天x = 1800;
  p0.今天y = 120;
  p0.今天高 = 255;
  日期.加入(0, p0, &進貨日期);
  ui_common::日期選項位置 p1;
  // Only the corner is set for this picker; its other measures stay at the defaults of 日期選項位置.
  p1.left = 240;
  p1.top = 3240;
  日期.加入(1, p1, &生產日期);
  日期.依欄位預設 = true;
  for (int i : {0, 1}) {
    Label& l = 標籤.add(i == 0 ? 0 : 5, &日期選項(i));
    l.Move(i == 0 ? 120 : 60, i == 0 ? 90 : 60);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Font = 字型規格(12);
    l.Caption = i == 0 ? QStringLiteral("進貨日期選項") : QStringLiteral("生產日期選項");
  }
  // Only the first picker gets a close button from 關閉視窗; the second has the 取消日期 label at the same
  // left instead.
  Image& 關4 = 關閉視窗.add(4, &日期選項(0));
  關4.Move(2520, 60, 315, 315);
  // 取消日期框 owns the label and 取消日期 merely points to it, so the pointer is valid only as long as the
  // owner keeps this label.
  取消日期框 = std::make_unique<Label>(&日期選項(1), "取消日期");
  取消日期 = 取消日期框.get();
  取消日期->Move(2520, 90, 720, 180);
  取消日期->BackStyle = 0;
  取消日期->Font = 字型規格(9);
  取消日期->ForeColor = Color(0x00000080);
  取消日期->Caption = QStringLiteral("取消日期");

  // ---- History drop-down (its list and width probe made by the drop-down).
  歷史清單框.Move(240, 1080);
}

void 庫存管理::建立挑選() {
  // ---- Supplier picker.
  廠商框.Move(4320, 1800, 2745, 4620);
  廠商框.BorderStyle = 0;
  廠商框.BackColor = k面板底色;
  廠商框.Visible = false;
  廠商選擇.建立選項(廠商框, 9);
  廠商清單.Move(120, 360, 2520, 4140);
  廠商清單.Sorted = true;
  廠商清單.Font = 字型規格(12);
  廠商清單.BackColor = k清單底色;
  Image& 關3 = 關閉視窗.add(3, &廠商框);
  關3.Move(2370, 45, 315, 315);

  // ---- Direct-sale panel.
  出售資料窗.Move(240, 4080, 7905, 2145);
  出售資料窗.BorderStyle = 0;
  出售資料窗.BackColor = Color(0x00C0F0C0);
  出售資料窗.Visible = false;
  struct 售欄 {
    TextBox* 框;
    int 標籤號;
    const char* 標題;
    int left, top, width, maxLength;
  };
  // A label number of -1 marks a field without a label of its own; its null title is then not
  // read. The last two fields share the one caption added after the loop.
  const 售欄 售[] = {{&定價, 8, "定價", 270, 855, 975, 10},       {&會員價, 17, "會員價", 1470, 855, 975, 10},
                     {&優惠價, 18, "優惠價", 2670, 855, 975, 10}, {&稅金, 16, "稅金", 3900, 855, 855, 10},
                     {&多件數, -1, nullptr, 780, 1575, 615, 15},  {&多件價, -1, nullptr, 1740, 1575, 975, 25}};
  for (const 售欄& d : 售) {
    d.框->Move(d.left, d.top, d.width, 240);
    d.框->MaxLength = d.maxLength;
    d.框->Alignment = 2;
    d.框->Font = 字型規格(12);
    d.框->IMEMode = 3;
    // 多件數 is a count of pieces; the other five fields hold money amounts.
    d.框->setHolds(d.框 == &多件數 ? Holds::Quantity : Holds::Amount);
    if (d.標籤號 >= 0) {
      Label& l = 標籤.add(d.標籤號, &出售資料窗);
      l.Move(d.left, d.top - 270);
      l.AutoSize = true;
      l.BackStyle = 0;
      l.Caption = QString::fromUtf8(d.標題);
    }
  }
  多件數.ForeColor = k紅字;
  多件價.ForeColor = k紅字;
  Label& 多 = 標籤.add(2, &出售資料窗);
  多.Move(300, 1335);
  多.AutoSize = true;
  多.BackStyle = 0;
  多.Caption = QStringLiteral("多件優待價 :");
  直接出售.Move(5280, 600, 2175, 855);
  直接出售.Style = 1;
  直接出售.Caption = QStringLiteral("儲存 庫存 與 出售 記錄");
  直接出售.Visible = false;

  // Goes over the indices added so far, 0 to 4. A close button added by a later building step is
  // not reached by this loop and needs the same settings there.
  for (int i : 關閉視窗.indices()) {
    Image& c = 關閉視窗(i);
    c.Stretch = true;
    關閉組.設外觀(i, ui_common::外觀::凸);
    c.MousePointer = vbHandPointer;
  }
}

}  // namespace stock
