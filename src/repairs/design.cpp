// The repair window's controls and their design values.
#include "repairs/artwork.h"
#include "repairs/repair_window.h"
#include "ui_common/picture_store.h"

using namespace platform;

namespace repairs {

namespace {

FontSetting 字(double size, bool bold = false, const QString& name = QStringLiteral("新細明體")) {
  FontSetting f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  return f;
}

ui_common::按鈕外觀 離開外觀() {
  return {ui_common::圖庫::圖(QStringLiteral("離開圖"), 0), ui_common::圖庫::圖(QStringLiteral("離開圖"), 1),
          ui_common::圖庫::圖(QStringLiteral("離開圖"), 2), {}};
}

ui_common::按鈕外觀 新增外觀() {
  ui_common::按鈕外觀 a = 大鈕外觀(QStringLiteral("新增"));
  a.灰 = {};  // never grey
  return a;
}

// Takes only a position: AutoSize lets the font and caption decide the label's size.
void 白字標籤(Label& l, int left, int top, const QString& caption, double size = 12) {
  l.Move(left, top);
  l.Font = 字(size);
  l.ForeColor = vbWhite;
  l.BackStyle = 0;
  l.AutoSize = true;
  l.Caption = caption;
}

}  // namespace

維修視窗::維修視窗()
    : 新增鈕(新增維修, 新增外觀()),
      刪除鈕(刪除, 大鈕外觀(QStringLiteral("刪除"))),
      查詢鈕(修好查詢, 大鈕外觀(QStringLiteral("查詢"))),
      離開鈕(離開, 離開外觀()),
      Excel鈕(轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))),
      列印清單鈕(列印清單, ui_common::按鈕外觀::圖庫(QStringLiteral("列印"))),
      修改鈕(修改, 修改外觀()),
      關閉新增鈕(關閉新增, ui_common::按鈕外觀::圖庫(QStringLiteral("關閉"))),
      列印鈕鈕(列印鈕, ui_common::按鈕外觀::圖庫(QStringLiteral("列印"))) {
  Caption = QStringLiteral("維修管理");
  BorderStyle = 0;
  BackColor = 0x00D4FFD4;
  Width = 12090;
  Height = 9000;
  // The design steps create the control arrays' elements with add, so 連接事件 has to come after them.
  設計主畫面();
  設計看板();
  設計輸入窗();
  設計列印紙張();
  連接事件();
}

void 維修視窗::設計主畫面() {
  新增維修.Move(240, 240, 1080, 1065);
  刪除.Move(1560, 240, 1080, 1065);
  修好查詢.Move(2880, 240, 1080, 1065);
  刪除鈕.灰化(true);
  查詢鈕.灰化(true);
  for (int i = 0; i < 2; ++i) {
    Shape& s = Shape2.add(i);
    s.Move(5340, i ? 675 : 240, 5055, 360);
    s.ShapeType = 4;
    s.FillStyle = 0;
    s.FillColor = vbWhite;
    s.BorderColor = 0x00808080;
    Label& t = 文字說明.add(i);
    t.Move(4200, i ? 720 : 300, 1020, 240);
    t.Font = 字(12, true);
    t.BackStyle = 0;
    t.Caption = i ? QStringLiteral("故障現象") : QStringLiteral("送修商品");
    Label& q = 查詢.add(i);
    q.Move(5400, i ? 720 : 300, 4935, 240);
    q.Font = 字(12, true);
    q.ForeColor = 0x00FF0000;
    q.BackStyle = 0;
    // Each query label starts out showing its own heading, so the heading's caption must be set
    // before this line.
    q.Caption = t.caption();
  }
  離開.Move(10680, 120, 1230, 495);
  離開.Tag = "0";

  轉至Excel.Move(10800, 1200, 315, 315);
  轉至Excel.ToolTipText = QStringLiteral("資料轉入Excel");
  列印清單.Move(11160, 1200, 315, 315);
  關閉清單.Move(11520, 1200, 315, 315);
  關閉清單.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
  關閉清單.Visible = false;

  維修資料清單.Move(240, 1560, 11535, 6780);
  維修資料清單.Font = 字(11.25, false, QStringLiteral("細明體"));
  維修資料清單.ForeColor = 0x00800000;
  維修資料清單.BackColor = 0x006BC6FF;
  維修資料清單.Visible = false;
  // Same font as 維修資料清單, and autosizing, so this hidden label takes the width that a text has in
  // the list. Change the two fonts together.
  清單寬度.Font = 字(11.25, false, QStringLiteral("細明體"));
  清單寬度.AutoSize = true;
  清單寬度.Visible = false;
  清單寬度.Tag = "0";

  說明.標準設計(8610, QStringLiteral("請選擇 新增 修改 刪除 功能 "));
  說明框.Width = 11910;
  說明框.Picture = 說明底圖();

  // 5370 is the full height. 新增維修_MouseUp cuts it to 3560, which hides everything from the record
  // date's heading at 3600 downwards, so fields needed for a new order must stay above that.
  新增維修窗.Move(240, 1680, 6615, 5370);
  新增維修窗.BorderStyle = 0;
  新增維修窗.BackColor = 0x00FFAB8E;
  新增維修窗.Visible = false;

  列印紙張.Move(0, 1800, 12000, 8775);
  列印紙張.BorderStyle = 0;
  列印紙張.BackColor = vbWhite;
  列印紙張.Font = 字(11.25, false, QStringLiteral("細明體"));
  列印紙張.Visible = false;

  數字框.Move(0, 3960);
  歷史清單框.Move(480, 3240);
  歷史清單框.BackColor = 0x00FFE3D4;

  // Only the intervals are set here; 新增儲存_Click switches 讀取會員資料 on after an order is stored.
  讀取會員資料.Interval = 250;
  自動排列.Interval = 150;
}

// Lays out two boards side by side: 維修窗A for repaired orders waiting to be taken, 維修窗B for orders
// received. Both use the same 21 rows, 300 apart, so a change of row height has to be carried
// through labels, text boxes, buttons, marker frames and ground pictures alike.
void 維修視窗::設計看板() {
  struct 看板 {
    PictureBox& 窗;
    Image& 區;
    int 左, 寬;
    std::initializer_list<int> 直線;
  };
  維修窗A.Move(240, 1560, 4935, 6900);
  維修窗B.Move(5280, 1560, 6495, 6900);
  for (PictureBox* b : {&維修窗A, &維修窗B}) {
    b->BorderStyle = 0;
    b->BackColor = 0x00FF8080;
  }
  已修區.Move(120, 480, 4695, 6315);
  已修區.Stretch = true;
  // Column lines are given from the picture's own left edge, hence the 120 taken off each board
  // position. The line at 1080 falls in the gap between the first column, ending at 1050, and the
  // second, starting at 1110; moving a column means moving its line.
  已修區.Picture = 看板底圖(4695, 6315, {1080 - 120, 2040 - 120, 3240 - 120, 4080 - 120});
  已修區.Tag = "99";
  送修區.Move(120, 480, 6255, 6315);
  送修區.Stretch = true;
  送修區.Picture = 看板底圖(6255, 6315, {1080 - 120, 3840 - 120, 5400 - 120});
  送修區.Tag = "99";
  for (int i = 0; i < 2; ++i) {
    // Index 1 belongs to 維修窗A and index 0 to 維修窗B, the reverse of their letters. The band runs
    // from 120 to 705 but the ground starts at 480, so only its upper part shows as the heading
    // bar.
    Shape& s = Shape4.add(i, i ? &維修窗A : &維修窗B);
    s.Move(120, 120, i ? 4700 : 6255, 585);
    s.ShapeType = 4;
    s.FillStyle = 0;
    s.FillColor = 0x00808080;
    s.BorderColor = 0x00606060;
    s.ZOrder(1);  // behind the rows' ground
  }
  const char* 表頭甲[] = {"修好日", "送修人", "聯絡電話", "維修費", "取 走"};
  const int 甲左[] = {240, 1200, 2160, 3300, 4170};
  for (int k = 0; k < 5; ++k) 白字標籤(表頭A.add(k), 甲左[k], 195, QString::fromUtf8(表頭甲[k]));
  const char* 表頭乙[] = {"送修日", "送修商品", "故障現象", "已修日"};
  const int 乙左[] = {240, 1920, 4200, 5520};
  for (int k = 0; k < 4; ++k) 白字標籤(表頭B.add(k), 乙左[k], 195, QString::fromUtf8(表頭乙[k]));

  // Both marker frames start on row 0, whose labels have their top at 540. To mark row i they need
  // 300 * i added to these tops.
  亮起框.Move(135, 495, 3945, 285);
  亮起框.BorderColor = 0x00808080;
  亮起框.FillStyle = 0;
  亮起框.FillColor = 0x00C0C0FF;
  亮起框.Visible = false;
  位置框.Move(150, 510, 6215, 270);
  位置框.BorderColor = 0x008080FF;
  位置框.BorderWidth = 2;
  位置框.FillStyle = 1;
  位置框.BackStyle = 0;
  位置框.Visible = false;

  const FontSetting 列字 = 字(9.75);
  // Row 20 is the last that fits: its button runs from 6495 to 6795, exactly the lower edge of the
  // ground (480 + 6315).
  for (int i = 0; i <= 20; ++i) {
    const int top = 540 + 300 * i;
    // Captures top by reference from this pass of the loop, so every label made through it lands
    // on the current row.
    auto 列標籤 = [&](Label& l, int left, int width, int align) {
      l.Move(left, top, width, 195);
      l.Font = 列字;
      l.Alignment = align;
      l.BackStyle = 0;
    };
    列標籤(送修字A.add(i), 150, 900, 2);
    列標籤(送修字D.add(i), 5460, 765, 1);
    // Goods and fault are text boxes, not labels, but locked, borderless and outside the tab
    // order, so the user cannot edit them or tab into them.
    for (auto* arr : {&送修字B, &送修字C}) {
      TextBox& t = arr->add(i);
      const bool 商品 = arr == &送修字B;
      t.Move(商品 ? 1200 : 3960, top, 商品 ? 2630 : 1425, 195);
      t.Font = 列字;
      t.Locked = true;
      t.BorderStyle = 0;
      t.MousePointer = 1;
      t.BackColor = 0x009DD5A9;
      t.TabStop = false;
      t.setHolds(Holds::Words);
    }
    列標籤(兌換字A.add(i), 150, 900, 2);
    列標籤(兌換字B.add(i), 1110, 900, 2);
    列標籤(兌換字C.add(i), 2070, 1140, 2);
    列標籤(兌換字D.add(i), 3270, 780, 2);
    // Has to follow 列標籤, whose Font assignment replaces the whole font with the regular 列字.
    兌換字D(i).FontBold = true;
    CommandButton& b = 確定取走.add(i);
    b.Move(4095, 495 + 300 * i, 720, 300);
    b.Caption = QStringLiteral("取 走");
    b.Font = 字(11.25);
    b.Visible = false;
  }

  // Each option box ends flush with its board: 4200 + 975 = 240 + 4935 = 5175, and 10800 + 975 =
  // 5280 + 6495 = 11775.
  修選窗A.Move(4200, 1200, 975, 435);
  修選窗B.Move(10800, 1200, 975, 435);
  for (PictureBox* p : {&修選窗A, &修選窗B}) {
    p->BorderStyle = 0;
    p->BackColor = 0x00D4FFD4;
    p->Tag = "0";
  }
  for (Image* a : {&A窗下選, &B窗下選}) {
    a->Move(180, 90, 315, 315);
    a->Visible = false;
  }
  for (Image* a : {&A窗上選, &B窗上選}) {
    a->Move(540, 90, 315, 315);
    a->Visible = false;
  }
}

// Builds the entry fields from one table, giving each a frame, a heading and a text box, then sets
// what differs between them: locking, input method and kind of content. The buttons, the total and
// the corner pictures follow.
void 維修視窗::設計輸入窗() {
  struct 欄 {
    TextBox& 框;
    const char* 標題;
    int 標左, 標上, 左, 上, 寬, 高;
    double 字大小;
    // Becomes MaxLength; 0, used for the dates and the goods' amount, sets no limit.
    int 長度;
  };
  // A row's position becomes its index in Shape1 and Label1, so inserting or reordering rows
  // renumbers both.
  const 欄 欄表[] = {
      {送修人, "送修人", 270, 165, 240, 480, 1335, 240, 12, 10},
      {電話, "聯絡電話", 1830, 165, 1800, 480, 1845, 240, 12, 25},
      {購買日期, "購買日期", 3870, 165, 3840, 495, 1725, 225, 11.25, 0},
      {送修商品, "送修商品", 270, 885, 240, 1200, 4695, 240, 11.25, 50},
      {商品金額, "商品金額", 5160, 885, 5160, 1200, 1095, 240, 11.25, 0},
      {故障現象, "故障現象", 270, 1605, 240, 1935, 6015, 225, 9.75, 50},
      {備註, "備註", 270, 2340, 360, 2700, 4935, 465, 9.75, 200},
      {登記日期, "記錄日期", 270, 3600, 240, 3930, 1725, 225, 11.25, 0},
      {修好日期, "修好日期", 2280, 3600, 2190, 3930, 1725, 225, 11.25, 0},
      {維修費, "維修費用", 4110, 3600, 4080, 3915, 1050, 240, 12, 25},
      {手續費, "手續費用", 5325, 3600, 5310, 3915, 930, 240, 12, 25},
      {修理位置, "修理位置", 240, 4290, 240, 4605, 6045, 240, 12, 50},
  };
  int k = 0;
  for (const 欄& e : 欄表) {
    Shape& s = Shape1.add(k);
    // The frame stands 45 outside the text box on every side: 送修人 at 240, 480 sized 1335 by 240
    // gets a frame at 195, 435 sized 1425 by 330.
    s.Move(e.左 - 45, e.上 - 45, e.寬 + 90, e.高 + 90);
    s.ShapeType = 4;
    s.FillStyle = 0;
    s.FillColor = vbWhite;
    s.BorderColor = 0x00404040;
    白字標籤(Label1.add(k), e.標左, e.標上, QString::fromUtf8(e.標題));
    e.框.Move(e.左, e.上, e.寬, e.高);
    e.框.Font = 字(e.字大小);
    e.框.BorderStyle = 0;
    e.框.MaxLength = e.長度;
    // Compared by address, so exactly the 備註 box is left-aligned; it is also the multi-line one.
    e.框.Alignment = &e.框 == &備註 ? 0 : 2;
    ++k;
  }
  備註.MultiLine = true;
  // Locked keeps the user from typing a date; a click on one of these boxes opens the calendar
  // instead.
  for (TextBox* t : {&購買日期, &登記日期, &修好日期}) {
    t->Locked = true;
    t->IMEMode = 2;
  }
  for (TextBox* t : {&電話, &維修費, &手續費}) t->IMEMode = 2;
  // What each box holds: the amount of the goods is typed right after the
  // goods' name (Enter moves there), so it takes plain keys however the
  // input method was left.
  for (TextBox* t : {&送修人, &送修商品, &故障現象, &備註, &修理位置}) t->setHolds(Holds::Words);
  電話.setHolds(Holds::Phone);
  for (TextBox* t : {&購買日期, &登記日期, &修好日期}) t->setHolds(Holds::Date);
  for (TextBox* t : {&商品金額, &維修費, &手續費}) t->setHolds(Holds::Amount);

  struct 鈕 {
    CommandButton& b;
    const char* 字;
    const char* 提示;
  };
  // The three save buttons share one spot, so code that shows one must bring it to the front, as
  // 新增維修_MouseUp does with ZOrder(0), or hide the others. All start disabled: 可否儲存 enables the
  // first two once the required fields are filled, 可否修好 the third.
  for (const 鈕& e : {鈕{新增儲存, "儲存", "儲存新建立的客戶資料"}, 鈕{儲存修改, "修改", "儲存修改後的客戶資料"},
                      鈕{修好儲存, "已修好", "儲存新建立的客戶資料"}}) {
    e.b.Move(5520, 2400, 735, 855);
    e.b.Style = 1;
    e.b.Picture = 儲存圖();
    e.b.Caption = QString::fromUtf8(e.字);
    e.b.ToolTipText = QString::fromUtf8(e.提示);
    e.b.Enabled = false;
  }
  儲存修改.Visible = false;
  修改.Move(5760, 120, 315, 315);
  // 0 stands for no order shown: 修改_MouseUp opens fields only for 1 to 3, and 顯示訂單窗 sets the
  // value.
  修改.Tag = "0";
  關閉新增.Move(6120, 120, 315, 315);
  列印鈕.Move(6120, 480, 315, 315);
  維修總額.Move(240, 4980);
  維修總額.Font = 字(12, true);
  維修總額.ForeColor = 0x000000C0;
  維修總額.BackStyle = 0;
  維修總額.AutoSize = true;
  // 計算總額 replaces this whole caption using the same prefix, so a new wording has to go in both
  // places.
  維修總額.Caption = QStringLiteral("總金額 : 0");
  for (int i = 0; i < 4; ++i) {
    Image& c = 圓角.add(i);
    c.Stretch = true;
    c.Picture = 圓角圖(i);
    // Odd indexes go right and 2 and 3 go to the bottom, so index 3 sits at 6525, 5280. These
    // bottom positions suit the full height only; 繪製資料表 moves both whenever the height changes.
    c.Move(i % 2 ? 6615 - 90 : 0, i < 2 ? 0 : 5370 - 90, 90, 90);
  }
}

// Lays out the repair form from two tables, labels and ruled lines, then adds the text boxes
// inside the frame and the editing controls below it.
void 維修視窗::設計列印紙張() {
  struct 標籤 {
    int 左, 上;
    double 大小;
    bool 楷, 粗;
    int 對齊;
    const char* 字;
  };
  const 標籤 標籤表[] = {
      {4935, 240, 36, true, true, 2, "維修單"},
      {480, 1200, 18, false, true, 0, "電話:2345-6789"},
      {4650, 1200, 18, false, true, 2, "手機:0912-345678"},
      {8790, 1200, 18, false, true, 1, "傳真:2345-6790"},
      {5505, 1680, 20.25, true, true, 2, "地址:"},
      {840, 2400, 20.25, true, true, 0, "維修人資料"},
      {3600, 2460, 15.75, false, false, 0, "姓名 : 王小明"},
      {5760, 2460, 15.75, false, false, 0, "電話 : 0912345678"},
      {8760, 2460, 15.75, false, false, 0, "商品金額 :"},
      {720, 3120, 15.75, false, false, 0, "送修商品 :"},
      {720, 3720, 20.25, true, true, 0, "維 修 資 料"},
      {3600, 3765, 15.75, false, false, 0, "購買日期 : 2007年1月1日"},
      {7680, 3765, 15.75, false, false, 0, "維修日期 : 2007年1月1日"},
      {600, 4440, 14.25, false, false, 0, "故障現象 :"},
      {720, 5040, 20.25, true, true, 0, "備  註"},
  };
  // The row number becomes the index in 格式標籤, so new rows belong at the end unless users of the
  // indexes change too.
  int i = 0;
  for (const 標籤& e : 標籤表) {
    Label& l = 格式標籤.add(i++);
    l.Font = 字(e.大小, e.粗, e.楷 ? QStringLiteral("標楷體") : QStringLiteral("新細明體"));
    l.BackStyle = 0;
    l.AutoSize = true;
    l.Alignment = e.對齊;
    l.Caption = QString::fromUtf8(e.字);
    // Placed last, so that resizing caused by the font, alignment or caption cannot shift the
    // label from its table position.
    l.Move(e.左, e.上);
  }
  框架.Move(480, 2280, 11055, 5535);
  框架.BorderWidth = 2;
  框架.FillStyle = 1;
  框架.BackStyle = 0;
  // Each row is X1, Y1, X2, Y2. The loop below picks styles by row number: rows 8 to 11 get width
  // 2 like the frame, and row 7, which crosses the full 12000 of the paper below the frame, gets
  // its own border style. Inserting a row means adjusting those tests.
  const int 線[12][4] = {{3360, 2280, 3360, 2940}, {5640, 2280, 5640, 2940}, {8520, 2280, 8520, 2940},
                         {480, 2940, 11520, 2940},  {3360, 3600, 3360, 4260}, {7440, 3600, 7440, 4260},
                         {480, 4260, 11520, 4260},  {0, 8160, 12000, 8160},   {480, 3600, 11520, 3600},
                         {480, 4920, 11520, 4920},  {480, 6600, 11520, 6600}, {9240, 6600, 9240, 7800}};
  for (int k = 0; k < 12; ++k) {
    platform::Line& l = 框線.add(k);
    l.X1 = 線[k][0];
    l.Y1 = 線[k][1];
    l.X2 = 線[k][2];
    l.Y2 = 線[k][3];
    l.BorderWidth = k >= 8 ? 2 : 1;
    if (k == 7) l.BorderStyle = 2;
  }
  for (TextBox* t : {&列印備註, &規定說明}) {
    t->MultiLine = true;
    t->MaxLength = 200;
    t->Font = 字(12);
    t->BackColor = vbWhite;
    t->BorderStyle = 0;
  }
  // Both boxes fit between ruled lines: 列印備註 spans 5040 to 6480 between the lines at 4920 and
  // 6600, and 規定說明 ends at 9135, short of the upright line at 9240.
  列印備註.Move(2280, 5040, 9135, 1440);
  規定說明.Move(600, 6720, 8535, 960);
  關閉功能.Move(11520, 120, 315, 315);
  關閉功能.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
  // This box and the two buttons beside it start at 8280, under the line at 8160 and so apart from
  // the form; they end by 8655, inside the paper's height of 8775.
  修改區.Move(120, 8280, 4935, 360);
  for (TextBox* t : {&列印備註, &規定說明, &修改區}) t->setHolds(Holds::Words);
  修改區.Font = 字(12);
  修改區.BackColor = 0x00C0FFFF;
  儲存標籤.Move(5160, 8280, 1215, 375);
  儲存標籤.Caption = QStringLiteral("儲存標籤");
  儲存標籤.Enabled = false;
  列印簽收單.Move(6480, 8280, 1215, 375);
  列印簽收單.Caption = QStringLiteral("確定列印");
}

}  // namespace repairs
