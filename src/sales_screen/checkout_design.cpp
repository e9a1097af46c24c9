// Design values and event wiring of the checkout box 結算框: payment kinds,
// price modes, totals, quick amounts, the monthly customers, the member row
// with its close picture, the member lookup panel 查詢窗 and the reprint
// box's page buttons.
#include "sales_screen/checkout_art.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;

void 主視窗::建立結帳控制項() {
  // The box: its background carries the grey labels of the choices; the
  // member row below 5505 shows the box's own colour.
  結算框.BackColor = 0x00E8F4EC;
  結算框.AutoRedraw = true;

  // ---- Payment kind and price mode: picture buttons over the background's
  // labels; the chosen one shows its marked look.
  for (int i = 0; i <= 1; ++i) {
    Image& 收 = 收費選擇.add(i);
    收.Move(120, i == 0 ? 120 : 600, 1950, 390);
    收.Stretch = true;
    收.MousePointer = vbHandPointer;
    Image& 結 = 結算選擇.add(i);
    結.Move(i == 0 ? 2205 : 2200, i == 0 ? 120 : 600, 1950, 390);
    結.Stretch = true;
    結.MousePointer = vbHandPointer;
  }
  收費選擇(0).Picture = 結帳圖::選中圖(QStringLiteral("現金交易"));
  結算選擇(0).Picture = 結帳圖::選中圖(QStringLiteral("固定價"));
  收費方式框.Move(8400, 1200, 600, 480);
  收費方式框.BorderStyle = 0;
  收費方式框.Visible = false;
  for (int i = 0; i <= 1; ++i) 收費方式.add(i).Move(0, i * 240, 600, 240);
  收費方式(0).Value = true;

  // ---- Totals.
  交易數量2.Move(7830, 185, 1500, 1100);
  交易數量.Move(7800, 165, 1500, 1100);
  for (Label* l : {&交易數量, &交易數量2}) {
    l->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 48, .bold = true};
    l->BackStyle = 0;
    l->AutoSize = true;
    l->Caption = QStringLiteral("0");
  }
  交易數量.ForeColor = 0x00008000;
  交易數量2.ForeColor = vbWhite;
  累積金額.Move(4320, 1320, 3855, 945);
  實收金額.Move(4320, 2520, 3855, 945);
  找零金額.Move(4320, 4320, 3855, 945);
  for (TextBox* t : {&累積金額, &實收金額, &找零金額}) {
    t->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 48, .bold = true};
    t->Alignment = 1;
    t->MaxLength = 15;
  }
  累積金額.Text = QStringLiteral("0");
  // The total is what the rows add up to: never typed over, so that the
  // amount charged is what the stored lines say.
  累積金額.Locked = true;
  實收金額.IMEMode = 3;
  找零金額.Locked = true;
  找零金額.ForeColor = 0x00000080;
  找零金額.Text = QStringLiteral("0");

  // ---- Quick amounts: a pressed button shows its pressed look (the strip
  // under the buttons has the same).
  台幣.Move(240, 3700, 8865, 495);
  人民幣.Move(600, 3700, 8580, 495);
  人民幣.Visible = false;
  for (bool 人民幣條 : {false, true}) {
    PictureBox& 條 = 人民幣條 ? 人民幣 : 台幣;
    ControlArray<Image>& 鈕 = 人民幣條 ? 金額選擇CN : 金額選擇TW;
    const int 寬 = 結帳圖::金額鈕寬(人民幣條);
    條.BorderStyle = 0;
    條.Picture = 結帳圖::金額條圖(人民幣條);
    for (int i = 0; i <= 10; ++i) {
      Image& b = 鈕.add(i);
      b.Move(i * 寬 * 15, 0, 寬 * 15, 495);
      b.Picture = 結帳圖::金額鈕圖(i, 人民幣條);
      b.MousePointer = vbHandPointer;
    }
  }
  金額選窗.ZOrder(0);
  // NT$ until a currency is chosen.
  金額切換(0).Value = true;

  // ---- Monthly customers.
  月結客戶.Move(4230, 2500, 4935, 2550);
  月結客戶.Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 18, .bold = true};
  月結客戶.Visible = false;
  for (int i = 0; i <= 1; ++i) {
    Image& b = 客戶結帳.add(i);
    b.Move(600, i == 0 ? 3840 : 4440, 3360, 480);
    b.Stretch = true;
    b.MousePointer = vbHandPointer;
    b.Visible = false;
  }

  // ---- The member row.
  會員提示.Move(120, 5640, 2760, 240);
  會員提示.Caption = QStringLiteral("新增會員 或 快速查詢資料");
  會員提示.ForeColor = 0x0000FFFF;
  會員提示.BackColor = 0x00800000;
  const struct {
    Label* l;
    int x, y;
    const char* 字;
  } 標題[] = {{&卡號, 240, 6000, "卡號"}, {&姓名, 2640, 6000, "姓名"}, {&電話, 4560, 6000, "電話"},
              {&累積消費, 7080, 6060, "累積消費"}};
  for (const auto& t : 標題) {
    t.l->Move(t.x, t.y, 600, 300);
    t.l->AutoSize = true;
    t.l->BackStyle = 0;
    // A size below the boxes' 12 pt, so that 累積消費 ends before its box.
    t.l->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 11, .bold = true};
    t.l->Caption = QString::fromUtf8(t.字);
  }
  會員卡號.Move(840, 6000, 1740, 330);
  會員姓名.Move(3240, 6000, 1260, 330);
  會員電話.Move(5160, 6000, 1860, 330);
  for (TextBox* t : {&會員卡號, &會員姓名, &會員電話}) {
    t->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
    t->Alignment = 2;
  }
  會員卡號.MaxLength = 50;
  會員姓名.MaxLength = 10;
  會員電話.MaxLength = 25;
  會員卡號.IMEMode = 3;
  會員電話.IMEMode = 3;
  消費金額.Move(8040, 6060, 840, 270);
  消費金額.Locked = true;
  消費金額.ForeColor = vbWhite;
  消費金額.BackColor = 0x00800000;
  消費金額.Alignment = 2;
  消費金額.Text = QStringLiteral("0");
  for (Label* l : {&累積點數, &已兌換點, &享有折扣, &打折前金額}) {
    l->AutoSize = true;
    l->BackStyle = 0;
    l->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 9, .bold = true};
  }
  累積點數.Move(7080, 5580, 1800, 240);
  累積點數.Caption = QStringLiteral("累積點數");
  累積點數.Visible = false;
  已兌換點.Move(7080, 5820, 1800, 240);
  享有折扣.Move(3000, 5640, 2400, 240);
  享有折扣.Caption = QStringLiteral("享有折扣");
  享有折扣.ForeColor = vbRed;
  享有折扣.Visible = false;
  打折前金額.Move(5640, 5640, 2400, 240);
  打折前金額.ForeColor = vbRed;
  打折前金額.Visible = false;
  Picture1.Move(8940, 5520, 525, 435);
  Picture1.BorderStyle = 0;
  Picture1.BackColor = 結算框.BackColor;
  const char* 關閉圖[] = {"關閉暗", "關閉亮", "關閉凹"};
  Image* 關閉會員[] = {&關閉會員1, &關閉會員2, &關閉會員3};
  for (int i = 0; i < 3; ++i) {
    關閉會員[i]->Move(120, 60, 315, 315);
    關閉會員[i]->Picture = ui_common::圖庫::圖(QString::fromUtf8(關閉圖[i]));
    關閉會員[i]->Visible = i == 0;
  }

  // ---- The reprint box's page buttons: a page above the caption.
  for (int i = 1; i <= 6; ++i) 重新列印(i).Picture = 結帳圖::出貨單頁圖();

  // ---- The member lookup panel: three lists on one place.
  for (ListBox* l : {&電話清單, &姓名清單, &會卡清單}) {
    l->Move(120, 180, 1695, 6105);
    l->Font = FontSpec{.name = QStringLiteral("新細明體"), .size = 11.25};
  }
}

void 主視窗::連接結帳事件() {
  onKeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  收費選擇.onClick = [this](int i) { 收費選擇_Click(i); };
  收費選擇.onMouseMove = [this](int i, int, int, int, int) { 收費選擇_MouseMove(i); };
  收費方式.onClick = [this](int i) { 收費方式_Click(i); };
  結算選擇.onClick = [this](int i) { 結算選擇_Click(i); };
  結算選擇.onMouseMove = [this](int i, int, int, int, int) { 結算選擇_MouseMove(i); };
  計算方式.onClick = [this](int i) { 計算方式_Click(i); };
  金額切換.onMouseMove = [this](int, int, int, int, int) { 金額切換_MouseMove(); };
  for (bool 人民幣條 : {false, true}) {
    ControlArray<Image>& 鈕 = 人民幣條 ? 金額選擇CN : 金額選擇TW;
    鈕.onMouseDown = [this, 人民幣條](int i, int, int, int, int) { 金額選擇_MouseDown(人民幣條, i); };
    // The second press of a double click comes as a double click.
    鈕.onDblClick = [this, 人民幣條](int i) { 金額選擇_MouseDown(人民幣條, i); };
    鈕.onMouseUp = [this, 人民幣條](int i, int, int, int, int) { 金額選擇_MouseUp(人民幣條, i); };
  }
  實收金額.onKeyUp = [this](int& k, int s) { 實收金額_KeyUp(k, s); };
  實收金額.onChange = [this] { 實收金額_Change(); };
  實收金額.onKeyPress = [this](int& k) { 實收金額_KeyPress(k); };
  結算框.onClick = [this] { 結算框_Click(); };
  結算框.onMouseDown = [this](int b, int s, int x, int y) { 結算框_MouseDown(b, s, x, y); };
  結算框.onMouseMove = [this](int b, int s, int x, int y) { 結算框_MouseMove(b, s, x, y); };
  客戶結帳.onClick = [this](int i) { 客戶結帳_Click(i); };
  月結客戶.onDblClick = [this] { 月結客戶_DblClick(); };
  月結客戶.onKeyPress = [this](int& k) { 月結客戶_KeyPress(k); };
  交易數量.onChange = [this] { 交易數量_Change(); };
  關閉會員1.onMouseMove = [this](int, int, int, int) { 關閉會員1_MouseMove(); };
  關閉會員2.onMouseDown = [this](int, int, int, int) { 關閉會員2_MouseDown(); };
  關閉會員3.onMouseMove = [this](int, int, int, int) { 關閉會員3_MouseMove(); };

  for (int 框 = 0; 框 <= 2; ++框) {
    TextBox& t = 會員框(框);
    t.onClick = [this, 框] { 會員框_Click(框); };
    t.onGotFocus = [this, 框] { 會員框_GotFocus(框); };
    t.onKeyUp = [this, 框](int&, int) { 會員框_KeyUp(框); };
    會員清單(框).onClick = [this, 框] { 會員清單_Click(框); };
  }
  會員卡號.onKeyPress = [this](int& k) { 會員卡號_KeyPress(k); };
  會員姓名.onKeyPress = [this](int& k) { 會員姓名_KeyPress(k); };
  會員電話.onKeyPress = [this](int& k) { 會員電話_KeyPress(k); };

  重新列印.onClick = [this](int i) { 重新列印_Click(i); };
}

ListBox& 主視窗::會員清單(int 框) { return 框 == 0 ? 會卡清單 : 框 == 1 ? 姓名清單 : 電話清單; }
TextBox& 主視窗::會員框(int 框) { return 框 == 0 ? 會員卡號 : 框 == 1 ? 會員姓名 : 會員電話; }
