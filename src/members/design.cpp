// Design values of the member window's controls (twips) and the wiring of
// their events.
#include "members/member_window.h"
#include "members/pictures.h"
#include "platform/core/cp950.h"
#include "ui_common/window_frame.h"
#include "ui_common/font_setting.h"
#include "ui_common/picture_store.h"

namespace members {

using namespace platform;
using ui_common::字型規格;

namespace {

using ui_common::面板;

// Adds label i to the array, inside the given container or, with none given, wherever the array
// puts it. The size follows the text, so callers give only a position.
Label& 標籤(ControlArray<Label>& a, int i, int x, int y, const QString& text, const FontSetting& f, Color fore,
            Container* in = nullptr) {
  Label& l = in ? a.add(i, in) : a.add(i);
  l.Move(x, y);
  l.AutoSize = true;
  l.BackStyle = 0;
  l.Font = f;
  l.ForeColor = fore;
  l.Caption = text;
  return l;
}

// Gives a box the common look, centred and without a border. Callers that want another border,
// alignment or colour must set it after this call, or it is overwritten here.
void 文字框(TextBox& t, int l, int top, int w, int h, double 點, int 最長, Holds 內容) {
  t.Move(l, top, w, h);
  t.Font = 字型規格(點);
  t.Alignment = 2;
  t.MaxLength = 最長;
  t.BorderStyle = 0;
  t.BackColor = Color(0x00FFFFFF);
  // Boxes for codes, dates, phone numbers and figures switch the input method off; those for words
  // leave it as it is.
  if (內容 != Holds::Words) t.IMEMode = 3;
  t.setHolds(內容);
}

ui_common::按鈕外觀 離開外觀() {
  using ui_common::圖庫;
  // The first three pictures are given in index order and the fourth stays empty. A free function
  // can supply them in the constructor's initializer list, before the window's own body runs.
  return {圖庫::圖(QStringLiteral("離開圖"), 0), 圖庫::圖(QStringLiteral("離開圖"), 1),
          圖庫::圖(QStringLiteral("離開圖"), 2), {}};
}

const Color k白{0x00FFFFFF};

}  // namespace

bool 可存字元(int k) {
  // 34 is the double quote and 22 is what Ctrl+V sends as a key press. Both are refused, and 22
  // has to be tested before the next line, which lets the other control keys such as Backspace and
  // Enter through.
  if (k == 34 || k == 22) return false;
  if (k < 32) return true;
  // A character must fit one UTF-16 unit and exist in code page 950: a letter passes, an emoji
  // above 0xFFFF does not.
  return k <= 0xFFFF && cp950::canEncode(QChar(static_cast<char16_t>(k)));
}

// The controls are built before 連接 attaches the handlers, so the texts and choices set while
// building start none of the handlers assigned there.
會員視窗::會員視窗() : 離開鈕(離開, 離開外觀()) {
  Caption = QStringLiteral("會員管理");
  BorderStyle = 0;
  Width = 12000;
  Height = 9000;
  BackColor = Color(0x00D4FFD4);
  建立清單();
  建立新增窗();
  建立日期窗();
  建立積分窗();
  建立兌換窗();
  建立消費窗();
  連接();
}

void 會員視窗::建立清單() {
  關閉區域.Move(0, 0, 15, 15);
  關閉區域.Visible = false;
  放大視窗.Visible = false;
  縮小視窗.Visible = false;

  // The list ends 60 twips left of the print button (11160), which stands
  // at its lower right: the button covers no part of the list, the foot of
  // its scroll bar included.
  現有客戶清單.Move(240, 5640, 10860, 2910);
  現有客戶清單.Font = 字型規格(12, false, "細明體");
  現有客戶清單.ForeColor = Color(0x00FF0000);
  現有客戶清單.BackColor = Color(0x0098EBFE);
  選擇範圍.Move(1320, 5760, 855, 495);
  選擇範圍.BorderColor = Color(0x00404040);
  選擇範圍.BorderWidth = 3;
  選擇範圍.Visible = false;

  面板(快速查詢窗, 240, 1560, 5175, 3975, Color(0x00FFAB8E), true);
  const FontSetting 大 = 字型規格(18, true);
  標籤(查詢標籤, 0, 600, 240, QStringLiteral("會 員 資 料   快 速 查 詢"), 大, k白);
  const char* 名[] = {"編 號", "姓 名", "電 話"};
  // The limits equal those of the card number, name and phone boxes in the entry panel, so a
  // stored value of full length can be searched for.
  const int 長[] = {50, 10, 25};
  for (int i = 0; i < 3; ++i) {
    const int y = 1080 + 840 * i;
    標籤(查詢標籤, i + 1, 240, y + 30, QString::fromUtf8(名[i]), 字型規格(18), k白);
    TextBox& t = 查詢資料.add(i);
    const Holds 內容[] = {Holds::Code, Holds::Words, Holds::Phone};
    文字框(t, 1320, y, 3015, 360, 18, 長[i], 內容[i]);
    t.FontBold = true;
    // Set after 文字框, which takes the border away.
    t.BorderStyle = 1;
  }

  面板(說明框, 40, 8610, 11910, 345, Color(0x00FFC0C0), true);
  說明.標準設計(8610, QStringLiteral("請選擇 新增 修改 刪除 功能 "));
  說明框.Width = 11910;
  // 總項數2 is a grey copy standing 15 twips lower, the shadow of 總項數; its caption follows through
  // the change handler in 連接.
  for (Label* l : {&總項數, &總項數2}) {
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Font = 字型規格(11.25, true);
    l->Visible = false;
  }
  總項數.Top = 75;
  總項數.ForeColor = Color(0x00C00000);
  總項數2.Top = 90;
  總項數2.ForeColor = Color(0x00C0C0C0);

  列印.Move(11160, 7680, 735, 855);
  列印.Style = 1;
  列印.Enabled = false;
  轉至Excel.Move(11400, 5280, 315, 315);
  轉至Excel.Stretch = true;
  離開.Move(10560, 120, 1230, 495);
  離開.Stretch = true;
  離開.Tag = "0";
  離開.MousePointer = vbHandPointer;

  for (int i = 0; i < 2; ++i) {
    OptionButton& o = 功能選項.add(i);
    o.Visible = false;
    o.Value = false;
  }
  // Both timers stand still until code enables them; the intervals are in milliseconds.
  讀取會員資料.Interval = 250;
  讀取會員資料.Enabled = false;
  自動排列.Interval = 150;
  自動排列.Enabled = false;

  int x = 240;
  for (Image* b : {&新增會員, &修改會員, &刪除, &積分}) {
    b->Move(x, 240, 1080, 1065);
    b->Stretch = true;
    b->MousePointer = vbHandPointer;
    // A button of 1080 and a gap of 240 make the step, which gives lefts of 240, 1560, 2880 and
    // 4200.
    x += 1320;
  }
  修改會員.Enabled = false;
  刪除.Enabled = false;
}

void 會員視窗::建立新增窗() {
  面板(新增客戶窗, 240, 1560, 6855, 3975, Color(0x00FFAB8E), false);
  新增客戶窗.Picture = 會員圖(QStringLiteral("新增底圖"));
  const FontSetting f = 字型規格(12);
  struct 格 {
    TextBox* 框;
    const char* 標;
    int l, t, w, h;
    double 點;
    int 最長;
    Holds 內容;
  };
  // The row order also numbers the captions in 新增標籤, from 0 for the card number to 8 for the
  // remarks, so a row inserted in the middle renumbers those after it.
  const 格 表[] = {
      {&會員卡號, "會員卡號", 240, 480, 1575, 240, 12, 50, Holds::Code},
      {&登記日期, "登記日期", 2040, 480, 1725, 240, 12, 50, Holds::Date},
      {&消費金額, "消費金額", 3960, 480, 1095, 240, 12, 25, Holds::Amount},
      {&已兌點數, "已兌點數", 5230, 480, 1050, 240, 12, 25, Holds::Digits},
      {&會員姓名, "姓名", 240, 1200, 1215, 240, 12, 10, Holds::Words},
      {&電話, "電話", 1680, 1200, 1725, 240, 12, 25, Holds::Phone},
      {&生日, "生日", 3600, 1200, 1725, 240, 12, 50, Holds::Date},
      {&地址, "住址", 240, 1930, 6015, 225, 9.75, 50, Holds::Words},
      {&備註, "備註", 360, 2760, 4935, 825, 9.75, 200, Holds::Words},
  };
  int i = 0;
  for (const 格& g : 表) {
    // Each caption stands 300 twips above its box.
    標籤(新增標籤, i++, g.l, g.t - 300, QString::fromUtf8(g.標), f, k白);
    文字框(*g.框, g.l, g.t, g.w, g.h, g.點, g.最長, g.內容);
  }
  // The remarks box takes several lines and is aligned left, which has to follow the loop because
  // 文字框 centres the text.
  備註.MultiLine = true;
  備註.Alignment = 0;
  // The dates cannot be typed; clicking either box runs its own handler instead.
  登記日期.Locked = true;
  生日.Locked = true;
  // The two buttons share one place, and the second starts hidden. The Enter key handling in 連接
  // picks whichever is visible and enabled.
  for (CommandButton* b : {&客戶儲存, &客戶修改}) {
    b->Move(5760, 2640, 735, 855);
    b->Style = 1;
    b->Picture = 會員圖(QStringLiteral("磁片圖"));
    b->Font = 字型規格(9.75);
  }
  客戶儲存.Caption = QStringLiteral("儲存");
  客戶儲存.ToolTipText = QStringLiteral("儲存新建立的客戶資料");
  客戶儲存.Enabled = false;
  客戶修改.Caption = QStringLiteral("修改");
  客戶修改.ToolTipText = QStringLiteral("儲存修改後的客戶資料");
  客戶修改.Visible = false;
  關閉新增.Move(6390, 90, 315, 315);
  關閉新增.Stretch = true;
}

void 會員視窗::建立日期窗() {
  ui_common::日期選項位置 p;
  p.left = 3840;
  p.top = 3120;
  p.width = 2655;
  p.height = 1000;
  p.年y = p.月y = p.日y = 390;
  p.有今天 = false;
  // The picker must be added first, as its box 日期設窗(0) is fetched next to hold the caption, the
  // closing image and the year options.
  日期.加入(0, p, nullptr);
  PictureBox& 框 = 日期設窗(0);
  標籤(日期標籤, 5, 60, 60, QStringLiteral("日期選項"), 字型規格(12), Color(0x00000000), &框);
  Image& 關 = 關閉日窗.add(0, &框);
  關.Move(2280, 60, 315, 315);
  關.Stretch = true;
  const char* 年[] = {"1970", "1950", "1900"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = 年份選項.add(i, &框);
    o.Move(120 + 840 * i, 720, 735, 255);
    o.Caption = QString::fromUtf8(年[i]);
    o.BackColor = 框.backColor();
    o.Font = 字型規格(9);
  }
  // The first year is chosen while no handler is attached, so 載入年份 does not run from here.
  年份選項(0).Value = true;
  日期.選日才寫入 = true;
}

void 會員視窗::建立積分窗() {
  面板(兌換窗A, 5400, 720, 5535, 735, Color(0x00FFC0C0), false);
  兌換窗A.Picture = 會員圖(QStringLiteral("兌換窗A"));
  const FontSetting f = 字型規格(12, true);
  標籤(兌換A標籤, 0, 360, 240, QStringLiteral("消費滿"), f, Color(0x00000000));
  標籤(兌換A標籤, 1, 2160, 240, QStringLiteral("元，可兌換點數 1點"), f, Color(0x00000000));
  文字框(兌點金額, 1200, 240, 855, 240, 12, 25, Holds::Amount);
  // Replaces the white that 文字框 has just set.
  兌點金額.BackColor = Color(0x00C0E0FF);
  儲存累點.Move(4560, 150, 420, 450);
  儲存累點.Stretch = true;
  儲存累點.ToolTipText = QStringLiteral("儲存");
  關閉兌換.Move(5130, 90, 315, 315);
  關閉兌換.Stretch = true;

  面板(兌換窗B, 1200, 1560, 9735, 6855, Color(0x00C0FFFF), false);
  兌換窗B.Picture = 會員圖(QStringLiteral("兌換窗B"));
  const char* 頭[] = {"點 數", "優惠方式", "優   惠   項   目", "庫存量", "備      註"};
  const int 頭x[] = {420, 1320, 3120, 5880, 7440};
  for (int i = 0; i < 5; ++i) 標籤(兌換B標籤, i, 頭x[i], 180, QString::fromUtf8(頭[i]), 字型規格(12), k白);
  for (int i = 0; i < data_store::積分優惠列數; ++i) {
    // Rows are 360 apart from 600 on, so row 2 lies at 1320. The number of rows comes from the
    // data store, and the redemption panel uses the same one.
    const int y = 600 + 360 * i;
    TextBox& a = 兌點數.add(i);
    文字框(a, 360, y, 735, 225, 11.25, 0, Holds::Digits);
    ComboBox& k = 優惠方式.add(i);
    k.Move(1275, y - 30, 1095, 300);
    // Style 0 lets text be typed into the box, which is why 連接 swallows its keys; the text set
    // below is a prompt and not one of the two choices.
    k.Style = 0;
    k.setHolds(Holds::Words);
    k.Font = 字型規格(9.75);
    k.AddItem(QStringLiteral("兌換商品"));
    k.AddItem(QStringLiteral("打折優惠"));
    k.Text = QStringLiteral("優惠方式");
    k.Visible = false;
    TextBox& b = 兌商品.add(i);
    文字框(b, 2520, y, 3135, 225, 11.25, 0, Holds::Words);
    // Of the four text boxes in a row just the points box starts enabled; this one, the stock and
    // the remarks start disabled.
    b.Enabled = false;
    TextBox& c = 兌存量.add(i);
    文字框(c, 5880, y, 735, 225, 11.25, 0, Holds::Quantity);
    c.Enabled = false;
    TextBox& d = 兌備註.add(i);
    文字框(d, 6840, y + 30, 2535, 195, 9.75, 0, Holds::Words);
    d.Enabled = false;
    // The table's cells keep the standard box border: on the table's own
    // colour they would otherwise not be seen until one takes the focus.
    for (TextBox* t : {&a, &b, &c, &d}) {
      t->BackColor = Color(0x00C0FFFF);
      t->BorderStyle = 1;
    }
  }
  // The marker surrounds a cell with a margin: around the first points box, at 360 and 600, it
  // reaches 90 twips beyond the sides and 45 above and below. Tag "N" goes with a hidden marker,
  // and the two are set together.
  位置框.Move(270, 555, 915, 315);
  位置框.BorderColor = Color(0x000000FF);
  位置框.BorderWidth = 2;
  位置框.Visible = false;
  位置框.Tag = "N";
  const int 柱x[] = {6120, 9720};
  for (int i = 0; i < 2; ++i) {
    Image& c = 柱子.add(i);
    c.Move(柱x[i], 1455, 255, 120);
    c.Stretch = true;
    c.Picture = 會員圖(QStringLiteral("柱子"));
    c.Visible = false;
  }
}

void 會員視窗::建立兌換窗() {
  面板(兌換商品窗, 1680, 1560, 9255, 6975, Color(0x00C0FFFF), false);
  兌換商品窗.Picture = 會員圖(QStringLiteral("兌換商品窗"));
  const char* 頭[] = {"點 數", "可   兌   換   商   品", "庫存量", "備      註", "兌 換"};
  const int 頭x[] = {450, 1920, 4680, 6480, 8370};
  for (int i = 0; i < 5; ++i) 標籤(兌換標籤, i, 頭x[i], 360, QString::fromUtf8(頭[i]), 字型規格(12), k白);
  亮起框.Move(270, 675, 7995, 315);
  亮起框.FillStyle = 0;
  亮起框.FillColor = Color(0x00C0FFC0);
  亮起框.BackStyle = 0;
  亮起框.BorderColor = Color(0x000000C0);
  亮起框.Visible = false;
  亮起框.Tag = "100";
  // One line more than there are rows, so that the last row is closed below.
  for (int k = 0; k <= data_store::積分優惠列數; ++k) {
    platform::Line& l = 上下線.add(k);
    l.X1 = 240;
    l.X2 = 9000;
    l.Y1 = l.Y2 = 645 + 360 * k;
    l.BorderColor = Color(0x00808080);
  }
  const int 直x[] = {1200, 4560, 5520, 8280};
  for (int i = 0; i < 4; ++i) {
    platform::Line& l = 直線.add(i);
    l.X1 = l.X2 = 直x[i];
    l.Y1 = 300;
    // Ends at the height of the last horizontal line, whatever the number of rows.
    l.Y2 = 645 + 360 * data_store::積分優惠列數;
    l.BorderColor = Color(0x00808080);
  }
  const FontSetting 粗 = 字型規格(12, true);
  for (int k = 0; k < data_store::積分優惠列數; ++k) {
    const int y = 720 + 360 * k;
    struct 欄 {
      ControlArray<Label>* a;
      int 中, 寬;
    };
    // Each column gives its centre and width, from which the left edge follows: 690 and 900 give
    // 240, 2850 and 3300 give 1200, matching the start of the grid and its first upright.
    const 欄 欄們[] = {{&兌換字A, 690, 900}, {&兌換字B, 2850, 3300}, {&兌換字C, 5025, 900}, {&兌換字D, 6900, 2700}};
    for (const 欄& c : 欄們) {
      Label& l = c.a->add(k);
      // The remarks use a smaller font and are set 30 twips lower to sit level with the rest of
      // the row.
      l.Move(c.中 - c.寬 / 2, c.a == &兌換字D ? y + 30 : y, c.寬, 270);
      l.Alignment = 2;
      l.BackStyle = 0;
      l.Font = c.a == &兌換字D ? 字型規格(9.75) : 粗;
    }
    CommandButton& b = 確定兌換.add(k);
    // The button fills its cell: row 0 runs from the line at 645 to the one at 1005, and the
    // button from 660 to 1020.
    b.Move(8295, 660 + 360 * k, 735, 360);
    b.Caption = QStringLiteral("兌 換");
    b.Font = 字型規格(11.25);
    // Hidden at first, so a row offers no redemption until code shows its button.
    b.Visible = false;
  }
  關閉兌換B.Move(8950, 0, 300, 300);
  關閉兌換B.Stretch = true;
  關閉兌換B.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗"));
}

void 會員視窗::建立消費窗() {
  消費清單.Move(5640, 720, 6135, 4755);
  消費清單.Font = 字型規格(11.25, false, "細明體");
  消費清單.ForeColor = Color(0x0080FFFF);
  消費清單.BackColor = Color(0x00FF8080);
  消費清單.Visible = false;
  消費歷史資料.Move(6000, 360, 1905, 285);
  消費歷史資料.Stretch = true;
  消費歷史資料.Picture = 會員圖(QStringLiteral("消費歷史資料"));
  消費歷史資料.Visible = false;
  消費歷史資料.Tag = "0";
  面板(刪除或退貨, 6000, 5760, 5940, 1635, Color(0x00FFFFFF), false);
  確定刪除.Move(4200, 240, 1500, 555);
  確定退貨.Move(4200, 840, 1500, 555);
  for (Image* b : {&確定刪除, &確定退貨}) {
    b->Stretch = true;
    b->MousePointer = vbHandPointer;
  }
  按鈕說明.Move(360, 360);
  按鈕說明.AutoSize = true;
  按鈕說明.BackStyle = 0;
  按鈕說明.Font = 字型規格(9.75);
  按鈕說明.ForeColor = Color(0x00FF8080);
  按鈕說明.Caption = QStringLiteral("? ? ?");
  關閉窗.Move(5695, 45, 180, 180);
  關閉窗.BackStyle = 0;
}

// The handlers keep this window's address, so the window must stay where it is for as long as its
// controls can raise events. Locals of this method may be captured by value only, since they are
// gone when it returns.
void 會員視窗::連接() {
  onLoad = [this] { Form_Load(); };
  // Dragged by its free surface (the kit's step first); a move there clears the hint.
  拖曳.移動 = [this](int, int, int, int) { Form_MouseMove(); };
  框架.排列功能位置 = [this] { 排列功能位置(); };
  框架.離開 = [this] { 離開_Click(); };
  讀取會員資料.onTimer = [this] { 讀取會員資料_Timer(); };
  自動排列.onTimer = [this] { 自動排列_Timer(); };
  // The second label of each pair copies the first, so code sets just the first.
  操縱說明1.onChange = [this] { 操縱說明2.Caption = 操縱說明1.caption(); };
  總項數.onChange = [this] { 總項數2.Caption = 總項數.caption(); };

  // The member list and the quick search.
  查詢資料.onChange = [this](int i) { 查詢資料_Change(i); };
  // Selects the whole text, so that typing starts a new search instead of adding to the old one.
  查詢資料.onGotFocus = [this](int i) {
    查詢資料(i).SelStart = 0;
    查詢資料(i).SelLength = 查詢資料(i).text().size();
  };
  查詢資料.onMouseMove = [this](int i, int, int, int, int) {
    // The hints are in the order of the boxes: card number, name, phone.
    const char* t[] = {"在此輸入會員卡號或身份證號", "在此輸入會員 姓名 快速尋找", "在此輸入會員 聯絡電話 快速尋找"};
    提示(QString::fromUtf8(t[i]));
  };
  現有客戶清單.onClick = [this] { 現有客戶清單_Click(); };
  現有客戶清單.onDblClick = [this] { 現有客戶清單_DblClick(); };
  現有客戶清單.onMouseDown = [this](int, int, int, int) { 現有客戶清單_MouseDown(); };
  現有客戶清單.onMouseMove = [this](int, int, int, int) { 現有客戶清單_MouseMove(); };
  功能選項.onClick = [this](int i) { 功能選項_Click(i); };
  列印.onClick = [this] { 列印_Click(); };
  Excel鈕.放開 = [this] { 轉至Excel_MouseUp(); };
  離開鈕.經過 = [this] { 提示(QStringLiteral("離開 : 會員管理功能")); };
  離開鈕.放開 = [this] { 離開_Click(); };

  // The entry panel.
  新增會員.onClick = [this] { 新增會員_Click(); };
  新增會員.onMouseMove = [this](int, int, int, int) { 提示(QStringLiteral("新增會員客戶")); };
  修改會員.onClick = [this] { 修改會員_Click(); };
  刪除.onClick = [this] { 刪除_Click(); };
  刪除.onMouseDown = [this](int, int, int, int) { 刪除.Picture = 會員圖(QStringLiteral("刪除圖2")); };
  刪除.onMouseUp = [this](int, int, int, int) { 刪除.Picture = 會員圖(QStringLiteral("刪除圖1")); };
  auto 名字提示 = [this](const char* 動作) {
    // The chosen index can be negative or lie past the end of the list, and either would read
    // outside the table.
    if (選定會員 < 0 || 選定會員 >= 會員筆數()) return;
    const QString 名 = 會員表[static_cast<size_t>(選定會員)].會員姓名;
    if (!名.isEmpty()) 提示(QString::fromUtf8(動作) + 名 + QStringLiteral(" 會員資料"));
  };
  // The helper is a local, so the handlers hold copies of it.
  修改會員.onMouseMove = [名字提示](int, int, int, int) { 名字提示("修改 : "); };
  刪除.onMouseMove = [名字提示](int, int, int, int) { 名字提示("刪除 : "); };
  客戶儲存.onClick = [this] { 客戶儲存_Click(); };
  客戶修改.onClick = [this] { 客戶修改_Click(); };
  關閉新增.onMouseDown = [this](int, int, int, int) { 關閉新增_MouseDown(); };
  關閉新增.onMouseMove = [this](int, int, int, int) { 關閉新增.Picture = ui_common::圖庫::圖(QStringLiteral("關閉亮")); };
  // Reaching the panel means the pointer has left the closing image, so the dark look comes back
  // here.
  新增客戶窗.onMouseMove = [this](int, int, int, int) { 關閉新增.Picture = ui_common::圖庫::圖(QStringLiteral("關閉暗")); };
  新增客戶窗.onClick = [this] { 提示(QString()); };
  會員姓名.onChange = [this] { 會員姓名_Change(); };
  會員姓名.onKeyPress = [this](int& k) { 會員姓名_KeyPress(k); };
  會員姓名.onClick = [this] {
    日期.隱藏全部();
    // When neither adding nor changing, the present hint is shown again unchanged.
    提示(修改模式() ? QStringLiteral("已經建立好的姓名，是不能修改的，以免無法查詢消費資料")
                   : 新增模式() ? QStringLiteral("請輸入: 姓名") : 操縱說明1.caption());
  };
  struct 文字欄 {
    TextBox* 框;
    const char* 提示;
    TextBox* 下一;
  };
  // The last column is where Enter leads: from the card number to the name and from the phone to
  // the birthday. The address has no next box and goes on to a save button.
  const 文字欄 文字欄們[] = {
      {&會員卡號, "請輸入: 會員卡號，若無會員卡或刷卡機可不用輸入 (不需要可不輸入)", &會員姓名},
      {&電話, "請輸入: 聯繫電話，若有輸入在結帳時可方便查詢", &生日},
      {&地址, "請輸入: 聯繫地址 (不需要可不輸入)", nullptr},
      {&備註, "請輸入: 備註資料 (不需要可不輸入)", nullptr},
  };
  for (const 文字欄& c : 文字欄們) {
    // The pointers and the text are copied out of the row, because the handlers outlive this
    // table.
    TextBox* 框 = c.框;
    const QString 字 = QString::fromUtf8(c.提示);
    框->onClick = [this, 字] {
      鍵盤.隱藏();
      日期.隱藏全部();
      提示(字);
    };
    TextBox* 下一 = c.下一;
    框->onKeyPress = [this, 框, 下一](int& k) {
      // A character that cannot be stored is cancelled by setting the key to 0.
      if (!可存字元(k)) {
        k = 0;
        return;
      }
      // Enter in the remarks box passes through, since that box takes several lines; elsewhere it
      // is used up to move the focus. If neither save button can take the focus, it stays where it
      // is.
      if (k != 13 || 框 == &備註) return;
      k = 0;
      if (下一) {
        下一->SetFocus();
      } else if (客戶儲存.visible() && 客戶儲存.enabled()) {
        客戶儲存.SetFocus();
      } else if (客戶修改.visible() && 客戶修改.enabled()) {
        客戶修改.SetFocus();
      }
    };
  }
  for (TextBox* t : {&會員卡號, &會員姓名, &電話, &地址, &備註, &消費金額, &已兌點數}) {
    t->onGotFocus = [t] {
      t->SelStart = 0;
      t->SelLength = t->text().size();
    };
  }
  消費金額.onClick = [this] {
    日期.隱藏全部();
    提示(QStringLiteral("客人，所有消費金額都會在此累積，若無錯誤不需要修改"));
    開啟鍵盤於(消費金額, QStringLiteral("2"));
  };
  已兌點數.onClick = [this] {
    日期.隱藏全部();
    提示(QStringLiteral("客人，已經兌換點數，若無錯誤不需要修改"));
    開啟鍵盤於(已兌點數, QStringLiteral("3"));
  };
  // Makes a key filter for figures: digits, Enter, Backspace, Tab and Escape pass, and the point
  // where it is asked for. Anything else becomes 0, Ctrl+V included.
  auto 數字鍵 = [](bool 小數點) {
    return [小數點](int& k) {
      const bool ok = (k >= '0' && k <= '9') || (小數點 && k == '.') || k == 13 || k == 8 || k == 9 || k == 27;
      if (!ok) k = 0;
    };
  };
  消費金額.onKeyPress = 數字鍵(true);
  已兌點數.onKeyPress = 數字鍵(false);

  // The date picker.
  登記日期.onClick = [this] { 登記日期_Click(); };
  生日.onClick = [this] { 生日_Click(); };
  年份選項.onClick = [this](int) { 載入年份(); };
  關閉日窗.onClick = [this](int) { 日期.隱藏全部(); };
  // When the picker is done no date box is its target any more.
  日期.完成 = [this] { 日期目標 = 0; };

  // The points settings and the pad.
  積分.onClick = [this] { 積分_Click(); };
  積分.onMouseDown = [this](int, int, int, int) { 積分.Picture = 會員圖(QStringLiteral("積分圖"), 1); };
  積分.onMouseUp = [this](int, int, int, int) { 積分.Picture = 會員圖(QStringLiteral("積分圖"), 0); };
  儲存累點.onClick = [this] { 儲存累點_Click(); };
  儲存累點.onMouseMove = [this](int, int, int, int) { 儲存累點.Picture = 會員圖(QStringLiteral("磁片圖")); };
  儲存累點.onMouseDown = [this](int, int, int, int) { 儲存累點.Picture = platform::Picture(); };
  關閉兌換.onClick = [this] { 關閉兌換_Click(); };
  關閉兌換.onMouseMove = [this](int, int, int, int) { 關閉兌換.Picture = ui_common::圖庫::圖(QStringLiteral("關閉亮")); };
  關閉兌換.onMouseDown = [this](int, int, int, int) { 關閉兌換.Picture = platform::Picture(); };
  // The save and close images are empty until hovered; moving onto the panel empties both again,
  // so that its own picture shows in their place.
  兌換窗A.onMouseMove = [this](int, int, int, int) {
    儲存累點.Picture = platform::Picture();
    關閉兌換.Picture = platform::Picture();
  };
  兌點金額.onKeyPress = 數字鍵(false);
  兌點金額.onClick = [this] {
    提示(QStringLiteral("注意! 輸入好的、換點金額請勿隨意改變"));
    鍵盤目標 = QStringLiteral("1");
    // The box's position is relative to its panel, so the panel's is added. With the design values
    // the pad opens at 6240 and 1320, 120 twips below the box.
    鍵盤.顯示(兌點金額.left() + 兌換窗A.left() - 360, 兌點金額.top() + 兌換窗A.top() + 兌點金額.height() + 120);
  };
  // An array's handler also receives the index, which the shared filter does not take, so it is
  // wrapped.
  兌點數.onKeyPress = [數字鍵](int, int& k) { 數字鍵(false)(k); };
  兌存量.onKeyPress = [數字鍵](int, int& k) { 數字鍵(false)(k); };
  兌商品.onKeyPress = [this](int i, int& k) { 兌商品_KeyPress(i, k); };
  兌備註.onKeyPress = [](int, int& k) {
    if (!可存字元(k)) k = 0;
  };
  兌點數.onChange = [this](int i) { 兌點數_Change(i); };
  兌商品.onChange = [this](int i) { 兌商品_Change(i); };
  優惠方式.onChange = [this](int i) { 優惠方式_Change(i); };
  優惠方式.onClick = [this](int i) { 優惠方式_Click(i); };
  // With keys cancelled on both events, the text changes only through the list or from code.
  優惠方式.onKeyDown = [](int, int& k, int) { k = 0; };
  優惠方式.onKeyPress = [](int, int& k) { k = 0; };
  // The letter tells the shared click and move handlers which column a cell belongs to; the row
  // comes from the index.
  const std::pair<ControlArray<TextBox>*, char> 格們[] = {{&兌點數, 'A'}, {&兌商品, 'B'}, {&兌存量, 'C'}, {&兌備註, 'D'}};
  for (const auto& [a, 欄] : 格們) {
    // Copied from the structured binding into plain variables for the handlers to hold. The array
    // pointer taken below leads to a member, so it stays good as long as the window does.
    const char c = 欄;
    a->onClick = [this, c](int i) { 格_Click(i, c); };
    a->onMouseMove = [this, c](int i, int, int, int, int) { 格_MouseMove(i, c); };
    ControlArray<TextBox>* arr = a;
    a->onGotFocus = [arr](int i) {
      (*arr)(i).SelStart = 0;
      (*arr)(i).SelLength = (*arr)(i).text().size();
    };
  }
  兌點金額.onGotFocus = [this] {
    兌點金額.SelStart = 0;
    兌點金額.SelLength = 兌點金額.text().size();
  };
  兌換窗B.onMouseMove = [this](int, int, int X, int Y) { 兌換窗B_MouseMove(X, Y); };
  柱子.onMouseMove = [this](int, int, int, int, int) {
    位置框.Visible = false;
    位置框.Tag = "N";
  };
  鍵盤.目標框 = [this] { return 鍵盤目標框(); };
  鍵盤.收小數點 = [this] { return 鍵盤目標 == u"2" || 鍵盤目標.endsWith(u'A'); };
  // Confirming on the pad also takes the marker away from the cell.
  鍵盤.確定 = [this] {
    位置框.Tag = "N";
    位置框.Visible = false;
  };

  // The redemption.
  確定兌換.onClick = [this](int k) { 確定兌換_Click(k); };
  確定兌換.onMouseMove = [this](int k, int, int, int, int) { 亮起列(k); };
  // Y is passed first here, the other way round from 兌換窗B above.
  兌換商品窗.onMouseMove = [this](int, int, int X, int Y) { 兌換商品窗_MouseMove(Y, X); };
  // Closing the redemption panel brings the quick search back, whose area it overlaps.
  關閉兌換B.onMouseUp = [this](int, int, int, int) {
    兌換商品窗.Visible = false;
    快速查詢窗.Visible = true;
  };

  // The purchases.
  消費清單.onClick = [this] { 消費清單_Click(); };
  消費清單.onMouseDown = [this](int, int, int, int) { 消費清單_MouseDown(); };
  消費清單.onMouseMove = [this](int, int, int, int) {
    if (消費清單.listCount() > 0) 提示(QStringLiteral("點擊清單中客戶可進行 款項結清 或修改 取貨金額"));
  };
  確定刪除.onClick = [this] { 確定刪除_Click(); };
  確定退貨.onClick = [this] { 確定退貨_Click(); };
  // Pressing empties the picture and releasing restores it, which makes the button blink. Picture
  // 0 belongs to deleting, picture 1 to returning goods.
  確定刪除.onMouseDown = [this](int, int, int, int) { 確定刪除.Picture = platform::Picture(); };
  確定退貨.onMouseDown = [this](int, int, int, int) { 確定退貨.Picture = platform::Picture(); };
  確定刪除.onMouseUp = [this](int, int, int, int) {
    確定刪除.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 0);
  };
  確定退貨.onMouseUp = [this](int, int, int, int) {
    確定退貨.Picture = ui_common::圖庫::圖(QStringLiteral("刪退貨圖"), 1);
  };
  // The argument chooses the explanation: false for deleting, true for returning goods.
  確定刪除.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(false); };
  確定退貨.onMouseMove = [this](int, int, int, int) { 按鈕說明文字(true); };
  // The panel closes as soon as the pointer touches the cross, without a click.
  關閉窗.onMouseMove = [this](int, int, int, int) { 刪除或退貨.Visible = false; };
}

}  // namespace members
