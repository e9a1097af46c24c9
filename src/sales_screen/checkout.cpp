// The checkout box 結算框: opening it for the sale (結算方式), the payment
// kind (cash or a monthly-settlement customer), the price mode (list or
// member price), the quick amounts, the cash received and the change, the
// completion paths, closing and dragging.
#include "data_store/data_store.h"
#include "data_store/monthly_customers.h"
#include "platform/core/values.h"
#include "sales_screen/checkout_art.h"
#include "sales_screen/main_window.h"
#include "sales_screen/design.h"
#include "ui_common/window_frame.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;
namespace ds = data_store;

namespace {

const QString 輸入提示 = QStringLiteral("請輸入或選擇，實收金額，按下鍵盤 [Enter] 完成交易記錄");
const QString 完成鍵提示 = QStringLiteral("按 [Enter] 或 [空白鍵] 完成交易：按 [Esc] 鍵 退出結帳窗");
const QString 月結提示 =
    QStringLiteral("清單中選擇，月結客戶 後，按下鍵盤 [Enter]，或，[點擊清單二下]，完成交易記錄");
constexpr int 框寬 = 9525, 框高 = 5505, 會員框高 = 6465;

}  // namespace

// ---- Opening -------------------------------------------------------------------------------

void 主視窗::Form_KeyDown(int& KeyCode, int Shift) {
  if (重新列印窗.visible()) return 重印時按下(KeyCode, Shift);
  if (KeyCode == vbKeyReturn && 條碼編號.text().isEmpty() && 帳目筆數 > 0) 結算方式();
}

void 主視窗::結算方式() {
  // A stored sale waits for its reset; it is never checked out again.
  if (交易已儲存_) return;
  還原折扣();
  累積金額.Text = QStringLiteral("0");
  結帳總額 = Currency();
  找零金額.Text = QStringLiteral("0");
  商品清單框.Visible = false;
  規格清單框.Visible = false;
  出售清單框.Visible = false;
  結算框.Height = 框高;
  結算框.Width = 框寬;
  結算框.Top = 720;
  結算框.Left = Width - 框寬 - 360;
  if (會員模式) {
    if (會員卡號.text().isEmpty() && 會員姓名.text().isEmpty() && 會員電話.text().isEmpty())
      查詢窗.Visible = true;
    結算框.Height = 會員框高;
  }
  繪製結算框框線(結算框);
  實收金額.Text = QString();
  // The customer list stays between sales, but a sale is booked only to a
  // customer picked for it: each opening starts with none picked (the last
  // sale's customer would take the next walk-in's Enter).
  if (!結算框.visible()) 月結客戶.ListIndex = -1;
  結算框.Visible = true;
  結算框.ZOrder(0);
  操縱說明1.Caption = 收費方式(1).value() && 月結客戶.ListIndex == -1 ? 月結提示 : 輸入提示;
  收費選擇(1).Visible = fileExists(ds::月結客戶檔);

  double 數量 = 0;
  for (int r = 0; r < 帳目筆數; ++r) 數量 += 帳目表格.購買量[r];
  交易數量.Caption = numberText(數量);
  Currency 總額;
  for (int r = 0; r < 帳目筆數; ++r) {
    計算列 = r;
    金額計算();
    總額 += 帳目表格.成交價[r];
  }
  累積金額.Text = 總額.text();
  結帳總額 = 總額;
  // A picked member keeps the discount: applied again to the new prices,
  // once.
  if (會員模式 && 選定會員 >= 0 && Val(兌點金額.text()) != 0) 打折計算();
  結帳輸入焦點();
}

// The checkout's keys go to what the chosen payment takes: the cash
// received, or on an account the customer list, which covers the cash box
// (keys typed into a box out of sight would wait there for the next cash
// sale).
void 主視窗::結帳輸入焦點() {
  if (收費方式(1).value()) 月結客戶.SetFocus();
  else 實收金額.SetFocus();
}

// The box's frame: four outlines inside its edge, drawn over its picture.
void 主視窗::繪製結算框框線(PictureBox& 框) {
  框.AutoRedraw = true;
  框.Cls();
  ui_common::視窗邊框(框, 框.Width, 框.Height);
}

// ---- Payment kind ----------------------------------------------------------------------------

void 主視窗::收費選擇_Click(int Index) {
  if (Index == 0) {
    // The keys come back to the cash box before the list is hidden.
    if (結算框.visible()) 實收金額.SetFocus();
    收費選擇(0).Picture = 結帳圖::選中圖(QStringLiteral("現金交易"));
    收費選擇(1).Picture = Picture();
    結算框.Picture = ui_common::圖庫::圖("現金圖示");
    金額選窗.Visible = true;
    台幣.Visible = 金額切換(0).value();
    人民幣.Visible = !金額切換(0).value();
    找零金額.Visible = true;
    月結客戶.Visible = false;
    收費方式(0).Value = true;
    客戶結帳(0).Visible = false;
    客戶結帳(1).Visible = false;
  } else {
    收費選擇(0).Picture = Picture();
    收費選擇(1).Picture = 結帳圖::選中圖(QStringLiteral("月結記帳"));
    結算框.Picture = ui_common::圖庫::圖("月結圖示");
    金額選窗.Visible = false;
    台幣.Visible = false;
    人民幣.Visible = false;
    找零金額.Visible = false;
    月結客戶.Visible = true;
    月結客戶.ZOrder(0);
    收費方式(1).Value = true;
    客戶結帳_Click(0);
    客戶結帳(0).Visible = true;
    客戶結帳(1).Visible = true;
  }
  if (結算框.visible()) 結帳輸入焦點();
}

void 主視窗::收費選擇_MouseMove(int Index) {
  if (Index == 0 && 收費方式(1).value())
    操縱說明1.Caption = QStringLiteral("點擊滑鼠，選擇 現金交易");
  else if (Index == 1 && 收費方式(0).value())
    操縱說明1.Caption = QStringLiteral("點擊滑鼠，選擇 月節記帳");
}

void 主視窗::收費方式_Click(int Index) {
  月結客戶.Clear();
  if (Index == 0) {
    月結客戶.ListIndex = -1;
    操縱說明1.Caption = 輸入提示;
    return;
  }
  會員模式 = false;
  結算框.Height = 框高;
  繪製結算框框線(結算框);
  查詢窗.Visible = false;
  實收金額.Text = QString();
  const ds::月結客戶檔內容 客戶 = ds::讀取月結客戶檔();
  if (客戶.讀取.unreadable()) {
    ds::報告無法讀取({客戶.讀取});
    return;
  }
  if (客戶.讀取.absent()) {
    操縱說明1.Caption = QStringLiteral("查無月結客戶資料 請至 [月結功能] 中，建立客戶資料");
    return;
  }
  for (const ds::月結客戶記錄& c : 客戶.記錄) 月結客戶.AddItem(c.客戶名稱);
  if (客戶.已滿) {
    const QString 訊息 = QStringLiteral("非常抱歉! 本軟體最多只能讀取 32500 項客戶資料，現在讀取資料已滿");
    操縱說明1.Caption = 訊息;
    MsgBox(訊息, vbCritical, QStringLiteral("錯誤提示"));
  }
  if (客戶.損壞)
    MsgBox(客戶.讀完 ? ds::讀完損壞說明(QStringLiteral("月結客戶檔案"), 客戶.損壞行, 客戶.記錄.size(), ds::月結客戶檔)
                     : QStringLiteral("月結客戶資料檔案第 %1 行損壞，只列出前 %2 項客戶資料：")
                               .arg(客戶.損壞行)
                               .arg(客戶.記錄.size()) +
                           ds::月結客戶檔,
           vbExclamation, QStringLiteral("錯誤提示"));
}

void 主視窗::客戶結帳_Click(int Index) {
  客戶結帳(0).Picture = 結帳圖::客戶結帳圖(0, Index == 0);
  客戶結帳(1).Picture = 結帳圖::客戶結帳圖(1, Index == 1);
  月結記帳旗標 = Index == 0;
}

// ---- Price mode ---------------------------------------------------------------------------------

void 主視窗::結算選擇_Click(int Index) { 計算方式(Index).Value = true; }

void 主視窗::結算選擇_MouseMove(int Index) {
  if (Index == 0 && 計算方式(1).value())
    操縱說明1.Caption = QStringLiteral("點擊滑鼠，選擇 固定價 金額交易");
  else if (Index == 1 && 計算方式(0).value())
    操縱說明1.Caption = QStringLiteral("點擊滑鼠，選擇 會員價 金額交易");
}

void 主視窗::計算方式_Click(int Index) {
  // The pictures follow the mode, whoever chose it.
  結算選擇(0).Picture = Index == 0 ? 結帳圖::選中圖(QStringLiteral("固定價")) : Picture();
  結算選擇(1).Picture = Index == 1 ? 結帳圖::選中圖(QStringLiteral("會員價")) : Picture();
  if (帳目筆數 > 0) 結算方式();
  if (Index != 1 || !收費方式(0).value() || 交易已儲存_) return;
  // Member price with cash: the member row opens, the lookup panel beside it.
  結算框.Height = 會員框高;
  查詢窗.Top = 結算框.Top;
  查詢窗.Left = 結算框.Left - 查詢窗.Width + 45;
  查詢窗.ZOrder(0);
  繪製結算框框線(查詢窗);
  查詢窗.Visible = true;
  會員模式 = true;
  會卡清單.ZOrder(0);
  讀取會員();
  繪製結算框框線(結算框);
}

void 主視窗::關閉會員1_MouseMove() {
  關閉會員1.Visible = false;
  關閉會員2.Visible = true;
}

void 主視窗::關閉會員2_MouseDown() {
  關閉會員2.Visible = false;
  關閉會員3.Visible = true;
}

void 主視窗::關閉會員3_MouseMove() {
  會員模式 = false;
  結算框.Height = 框高;
  繪製結算框框線(結算框);
  查詢窗.Visible = false;
  關閉會員3.Visible = false;
  關閉會員1.Visible = true;
}

// ---- Quick amounts and the change -----------------------------------------------------------------

void 主視窗::金額切換_Click(int) {
  const bool 台幣選 = 金額切換(0).value();
  台幣.Visible = 台幣選;
  人民幣.Visible = !台幣選;
  ds::設定值[ds::設定項::收款幣別] = 台幣選 ? QStringLiteral("1") : QStringLiteral("2");
  ds::儲存設定資料();
  // The cashier goes on typing the amount (and its F keys) where it was.
  if (結算框.visible()) 實收金額.SetFocus();
}

void 主視窗::金額切換_MouseMove() {
  操縱說明1.Caption = QStringLiteral("切換、金額按鈕、提供更多的金額選擇");
}

// A quick amount released (its button has its raised face again).
void 主視窗::金額選擇_MouseUp(bool 人民幣條, int Index) {
  if (Index == 10)
    實收金額.Text = QString();
  else
    實收金額.Text = numberText(Val(實收金額.text()) + 結帳圖::快捷金額(Index, 人民幣條));
  計算找零();
  實收金額.SetFocus();
}

void 主視窗::實收金額_KeyUp(int& KeyCode, int) {
  if (KeyCode == vbKeyF1 + 10) {
    實收金額.Text = QString();
  } else if (KeyCode >= vbKeyF1 && KeyCode <= vbKeyF1 + 9) {
    const double 額 = 結帳圖::快捷金額(KeyCode - vbKeyF1, !金額切換(0).value());
    實收金額.Text = numberText(Val(實收金額.text()) + 額);
  }
}

void 主視窗::實收金額_Change() {
  操縱說明1.Caption = 完成鍵提示;
  計算找零();
}

// The change: the cash received less the total, as money (so 0.1 + 0.2
// shows as 0.3, a shortfall as a negative amount).
void 主視窗::計算找零() {
  const double 差 = Val(實收金額.text()) - Val(累積金額.text());
  const std::optional<Currency> 找零 = sales_screen::金額值(差);
  找零金額.Text = 找零 ? 找零->text() : numberText(差);
}

// ---- Completion and closing ---------------------------------------------------------------------------

void 主視窗::實收金額_KeyPress(int& KeyAscii) {
  if (KeyAscii == 27) {
    if (商品輸入方式(0).value() && 條碼編號.visible()) 條碼編號.SetFocus();
    結算框.Visible = false;
    // Back to the sale: the checkout's hints (a shortfall too) go.
    操縱說明1.Caption = 表格提示();
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == 13 || KeyAscii == 32) {
    const QString 文字 = 實收金額.text();
    KeyAscii = 0;
    if (文字.isEmpty() || Val(文字) == 0) return;
    // On a monthly account only a chosen customer completes the sale.
    if (收費方式(1).value()) {
      操縱說明1.Caption = 月結提示;
      return;
    }
    if (Val(累積金額.text()) > Val(文字)) {
      操縱說明1.Caption = QStringLiteral("實收金額 不足無法結算");
      return;
    }
    儲存交易資料();
    return;
  }
  if (KeyAscii == 8 || KeyAscii == 9) return;
  if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.') KeyAscii = 0;
}

void 主視窗::月結客戶_DblClick() {
  if (月結客戶.ListIndex != -1) 儲存交易資料();
}

// Only a customer picked in the list books the sale. An amount typed as
// for cash picks nobody (its digits never search the list) and Enter then
// says how to pick.
void 主視窗::月結客戶_KeyPress(int& KeyAscii) {
  if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.') {
    KeyAscii = 0;
    操縱說明1.Caption = 月結提示;
    return;
  }
  if (KeyAscii != 13) return;
  if (月結客戶.ListIndex != -1) 儲存交易資料();
  else 操縱說明1.Caption = 月結提示;
}

void 主視窗::結算框_Click() { 結帳輸入焦點(); }

// After the drag by the box's surface (結算框拖曳).
void 主視窗::結算框_MouseDown(int Button, int, int, int) {
  if (Button == vbRightButton) 計算找零();
}

void 主視窗::結算框_MouseMove(int, int, int, int) {
  關閉鈕.復原(1);
  if (收費方式(1).value())
    操縱說明1.Caption = 月結提示;
  else if (實收金額.text().isEmpty())
    操縱說明1.Caption = QStringLiteral("請輸入，實收金額，按下鍵盤 [Enter] 或 [空白鍵] 完成交易");
  else
    操縱說明1.Caption = 完成鍵提示;
}

void 主視窗::交易數量_Change() { 交易數量2.Caption = 交易數量.caption(); }

// ---- Design -----------------------------------------------------------------------------

// The checkout box's frame, its close picture and the currency switch (its
// contents: 建立結帳控制項).
void 主視窗::設計結算框外框() {
  結算框.Move(120, 720, 9675, 6705);
  結算框.BorderStyle = 0;
  結算框.Picture = ui_common::圖庫::圖("現金圖示");
  結算框.Visible = false;
  Image& 關閉1 = 關閉視窗.add(1, &結算框);
  關閉1.Move(9105, 120, 315, 315);
  關閉1.Picture = ui_common::圖庫::圖("關閉暗");
  金額選窗.Move(9150, 3700, 375, 495);
  金額選窗.BorderStyle = 0;
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 金額切換.add(i);
    o.Move(0, i * 240, 375, 240);
  }
  兌點金額.Visible = false;
}

// The checkout box's contents: payment kinds, price modes, totals, quick
// amounts and the monthly customers.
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
    l->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 48, .bold = true};
    l->BackStyle = 0;
    l->AutoSize = true;
    l->Caption = QStringLiteral("0");
  }
  交易數量.ForeColor = 0x00008000;
  交易數量2.ForeColor = vbWhite;
  // One pixel higher than the first design: a line of the 48-point font
  // (64 pixels) fits.
  累積金額.Move(4320, 1320, 3855, 960);
  實收金額.Move(4320, 2520, 3855, 960);
  找零金額.Move(4320, 4320, 3855, 960);
  for (TextBox* t : {&累積金額, &實收金額, &找零金額}) {
    t->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 48, .bold = true};
    t->Alignment = 1;
    t->MaxLength = 15;
  }
  累積金額.Text = QStringLiteral("0");
  // The total is what the rows add up to: never typed over, so that the
  // amount charged is what the stored lines say.
  累積金額.Locked = true;
  實收金額.IMEMode = 3;
  for (TextBox* t : {&累積金額, &實收金額, &找零金額, &兌點金額}) t->setHolds(Holds::Amount);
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
      (人民幣條 ? 金額鈕CN : 金額鈕TW).設外觀表(i, {結帳圖::金額鈕圖(i, 人民幣條), {}, 結帳圖::金額鈕圖(i, 人民幣條, true), {}});
      b.MousePointer = vbHandPointer;
    }
  }
  金額選窗.ZOrder(0);
  // NT$ until a currency is chosen.
  金額切換(0).Value = true;

  // ---- Monthly customers.
  月結客戶.Move(4230, 2500, 4935, 2550);
  月結客戶.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 18, .bold = true};
  月結客戶.Visible = false;
  for (int i = 0; i <= 1; ++i) {
    Image& b = 客戶結帳.add(i);
    b.Move(600, i == 0 ? 3840 : 4440, 3360, 480);
    b.Stretch = true;
    b.MousePointer = vbHandPointer;
    b.Visible = false;
  }

  // ---- Price mode of the checkout (shown there through its picture buttons).
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 計算方式.add(i);
    o.Visible = false;
  }
  計算方式(0).Value = true;
}

void 主視窗::連接結帳事件() {
  金額切換.onClick = [this](int i) { 金額切換_Click(i); };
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
    ui_common::圖片按鈕組& 按鈕 = 人民幣條 ? 金額鈕CN : 金額鈕TW;
    按鈕.放開 = [this, 人民幣條](int i) { 金額選擇_MouseUp(人民幣條, i); };
    // The second press of a double click comes as a double click.
    鈕.onDblClick = [&按鈕](int i) { 按鈕.設外觀(i, ui_common::外觀::凹); };
  }
  實收金額.onKeyUp = [this](int& k, int s) { 實收金額_KeyUp(k, s); };
  實收金額.onChange = [this] { 實收金額_Change(); };
  實收金額.onKeyPress = [this](int& k) { 實收金額_KeyPress(k); };
  結算框.onClick = [this] { 結算框_Click(); };
  // The box is dragged by its surface (結算框拖曳); then these.
  結算框拖曳.按下 = [this](int b, int s, int x, int y) { 結算框_MouseDown(b, s, x, y); };
  結算框拖曳.移動 = [this](int b, int s, int x, int y) { 結算框_MouseMove(b, s, x, y); };
  客戶結帳.onClick = [this](int i) { 客戶結帳_Click(i); };
  月結客戶.onDblClick = [this] { 月結客戶_DblClick(); };
  月結客戶.onKeyPress = [this](int& k) { 月結客戶_KeyPress(k); };
  交易數量.onChange = [this] { 交易數量_Change(); };
}
