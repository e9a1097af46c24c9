// The checkout box 結算框: opening it for the sale (結算方式), the payment
// kind (cash or a monthly-settlement customer), the price mode (list or
// member price), the quick amounts, the cash received and the change, the
// completion paths, closing and dragging.
#include "data_store/data_store.h"
#include "data_store/monthly_customers.h"
#include "platform/core/values.h"
#include "sales_screen/checkout_art.h"
#include "sales_screen/main_window.h"
#include "ui_common/frames.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

const QString 輸入提示 = QStringLiteral("請輸入或選擇，實收金額，按下鍵盤 [Enter] 完成交易記錄");
const QString 完成鍵提示 = QStringLiteral("按 [Enter] 或 [空白鍵] 完成交易：按 [Esc] 鍵 退出結帳窗");
const QString 月結提示 =
    QStringLiteral("清單中選擇，月結客戶 後，按下鍵盤 [Enter]，或，[點擊清單二下]，完成交易記錄");
constexpr int 框寬 = 9525, 框高 = 5505, 會員框高 = 6465;

}  // namespace

// ---- Opening -------------------------------------------------------------------------------

void 主視窗::Form_KeyDown(int& KeyCode, int) {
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
  結算框.Visible = true;
  結算框.ZOrder(0);
  操縱說明1.Caption = 輸入提示;
  收費選擇(1).Visible = fileExists(ds::月結客戶檔);

  double 數量 = 0;
  for (int r = 0; r < 帳目筆數; ++r) 數量 += Val(購買量(r).text());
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
  實收金額.SetFocus();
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
  if (!客戶.存在) {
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
    MsgBox(QStringLiteral("月結客戶資料檔案第 %1 行損壞，只列出前 %2 項客戶資料：")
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

void 主視窗::金額選擇_MouseDown(bool 人民幣條, int Index) {
  (人民幣條 ? 金額選擇CN : 金額選擇TW)(Index).Picture = 結帳圖::金額鈕圖(Index, 人民幣條, true);
}

void 主視窗::金額選擇_MouseUp(bool 人民幣條, int Index) {
  (人民幣條 ? 金額選擇CN : 金額選擇TW)(Index).Picture = 結帳圖::金額鈕圖(Index, 人民幣條);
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

void 主視窗::月結客戶_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 && 月結客戶.ListIndex != -1) 儲存交易資料();
}

void 主視窗::結算框_Click() { 實收金額.SetFocus(); }

void 主視窗::結算框_MouseDown(int Button, int, int X, int Y) {
  按下位置X = X;
  按下位置Y = Y;
  if (Button == vbRightButton) 計算找零();
}

void 主視窗::結算框_MouseMove(int Button, int, int X, int Y) {
  if (Button == vbLeftButton) {
    結算框.Left = 結算框.Left + static_cast<int>(X - 按下位置X);
    結算框.Top = 結算框.Top + static_cast<int>(Y - 按下位置Y);
  }
  關閉視窗(1).Picture = ui_common::圖庫::圖("關閉暗");
  if (收費方式(1).value())
    操縱說明1.Caption = 月結提示;
  else if (實收金額.text().isEmpty())
    操縱說明1.Caption = QStringLiteral("請輸入，實收金額，按下鍵盤 [Enter] 或 [空白鍵] 完成交易");
  else
    操縱說明1.Caption = 完成鍵提示;
}

void 主視窗::交易數量_Change() { 交易數量2.Caption = 交易數量.caption(); }
