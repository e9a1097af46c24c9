// Row editing: the quantity and amount boxes of each row (typing, Enter,
// arrow keys, the number pad), the tax switch, removing a row, clearing the
// table, and the pricing of a row 金額計算.
#include "data_store/data_store.h"
#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_drawing.h"
#include <QPainter>
#include "sales_screen/design.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;

// ---- Pricing a row ----------------------------------------------------------------------
// Prices row 計算列 from its prices, the quantity in its box, the price mode
// of the checkout and the tax switch (rules in pricing.h). A row whose amount
// the user fixed keeps it; either way the box shows the row's amount.
namespace {

// The two looks of the tax switch (146 x 36 pixels, as 含稅選擇): a grey
// raised face "未計稅金" while the tax is off, a lit one "已計稅金" while on.
Picture 稅金面(bool 開) {
  return Picture(QSize(146, 36), [開] {
    QImage img(146, 36, QImage::Format_RGB32);
    img.fill(開 ? QColor(255, 236, 160) : QColor(214, 214, 214));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    ui_common::畫斜邊(p, img.rect(), 開);
    // A check mark box on the left, ticked while on.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(10, 10, 15, 15);
    if (開) {
      p.setPen(QPen(QColor(200, 0, 0), 3));
      p.drawLine(13, 17, 17, 22);
      p.drawLine(17, 22, 23, 12);
    }
    p.setPen(開 ? QColor(192, 0, 0) : QColor(64, 64, 64));
    p.setFont(screenFont(FontSetting{QStringLiteral("新細明體"), 12, true}));
    p.drawText(QRect(32, 0, 110, 36), Qt::AlignCenter,
               開 ? QStringLiteral("已計稅金") : QStringLiteral("未計稅金"));
    p.end();
    return img;
  }, 開 ? QStringLiteral("稅金圖(1)") : QStringLiteral("稅金圖(0)"));
}

}  // namespace

void 主視窗::金額計算() {
  const int r = 計算列;
  if (r < 0 || r >= 帳目表格型::列數) return;
  if (Val(成交價(r).tag()) == 0) {
    const bool 會員 = 計算方式(1).value(), 含稅 = 含稅狀況.value() == 1;
    std::optional<Currency> a = sales_screen::行金額(帳目表格.價格[r], 帳目表格.購買量[r], 會員, 含稅);
    if (!a) {
      // A quantity whose amount money cannot hold is not taken: the row goes
      // back to one unit, so that the quantity kept is the one priced.
      購買量(r).Text = QStringLiteral("1");
      a = sales_screen::行金額(帳目表格.價格[r], 1, 會員, 含稅);
    }
    if (a) 帳目表格.成交價[r] = *a;
  }
  成交價(r).Text = 帳目表格.成交價[r].text();
}

// ---- Confirming a quantity or an amount ---------------------------------------------------
// Enter in a box and the pad's 確定 end an edit alike.

void 主視窗::確認數量(int r) {
  TextBox& 框 = 購買量(r);
  if (框.text().isEmpty() || Val(框.text()) == 0) 框.Text = QStringLiteral("1");
  計算列 = r;
  金額計算();
}

// Normalises the amount box's text and keeps it; the row becomes negotiated
// when the amount differs from the one remembered at the last click. An
// amount beyond what money holds is not taken: the box shows the row's
// amount again.
bool 主視窗::確認金額(int r) {
  TextBox& 框 = 成交價(r);
  if (框.text().isEmpty()) 框.Text = QStringLiteral("0");
  const std::optional<Currency> 金額 = sales_screen::金額值(Val(框.text()));
  if (!金額) {
    框.Text = 帳目表格.成交價[r].text();
    return false;
  }
  框.Text = 金額->text();
  帳目表格.成交價[r] = *金額;
  if (*金額 != 原成交價) 框.Tag = QStringLiteral("1");
  return true;
}

void 主視窗::數字框_確定() {
  if (鍵盤列 < 0 || 鍵盤列 >= 帳目筆數 || 交易已儲存_) return;
  if (鍵盤目標 == 1) 確認數量(鍵盤列);
  else if (鍵盤目標 == 2) 確認金額(鍵盤列);
}

// ---- Opening the number pad ------------------------------------------------------------------

void 主視窗::開啟數字框(int 目標, TextBox& 框, int r) {
  隱藏清單與結帳框();
  鍵盤目標 = 目標;
  鍵盤列 = r;
  // Beside the box as it is seen, the table's scroll counted.
  const int 捲動 = 出售表格.top() + 15;
  數字鍵盤.顯示於左側(限制範圍.left() + 框.left(), 限制範圍.top() + 框.top() + 捲動, Height);
}

void 主視窗::購買量_Click(int r) { 開啟數字框(1, 購買量(r), r); }

void 主視窗::成交價_Click(int r) {
  原成交價 = sales_screen::金額值(Val(成交價(r).text())).value_or(Currency{});
  開啟數字框(2, 成交價(r), r);
}

// ---- Keys in the boxes -----------------------------------------------------------------------

namespace {
bool 編輯鍵(int k) { return k == 13 || k == 8 || k == 9 || k == 27; }
}  // namespace

void 主視窗::購買量_KeyPress(int r, int& KeyAscii) {
  if (!(KeyAscii >= '0' && KeyAscii <= '9') && !編輯鍵(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  確認數量(r);
  數字鍵盤.隱藏();
  if (商品輸入方式(0).Value) 條碼編號.SetFocus();
}

void 主視窗::成交價_KeyPress(int r, int& KeyAscii) {
  if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.' && !編輯鍵(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  確認金額(r);
  數字鍵盤.隱藏();
}

void 主視窗::移到(ControlArray<TextBox>& 框, int r) {
  if (r < 0 || r >= 帳目筆數 || !框.exists(r)) return;
  if (框(r).Visible) 框(r).SetFocus();
}

// Typed, pasted, set by the pad or by the table: the row's quantity is what
// its box now says.
void 主視窗::購買量_Change(int r) {
  if (r >= 0 && r < 帳目表格型::列數) 帳目表格.購買量[r] = Val(購買量(r).text());
}

void 主視窗::購買量_KeyUp(int r, int& KeyCode, int) {
  switch (KeyCode) {
    case vbKeyUp: 移到(購買量, r - 1); break;
    case vbKeyDown: 移到(購買量, r + 1); break;
    case vbKeyRight: 移到(成交價, r); break;
    case vbKeyLeft:
      if (商品輸入方式(0).Value) 條碼編號.SetFocus();
      break;
    default: break;
  }
}

void 主視窗::成交價_KeyUp(int r, int& KeyCode, int) {
  if (const auto 金額 = sales_screen::金額值(Val(成交價(r).text()))) 帳目表格.成交價[r] = *金額;
  switch (KeyCode) {
    case vbKeyUp: 移到(成交價, r - 1); break;
    case vbKeyDown: 移到(成交價, r + 1); break;
    case vbKeyLeft: 移到(購買量, r); break;
    default: break;
  }
}

void 主視窗::成交價_MouseMove(int r) {
  操縱說明1.Caption = QStringLiteral(
      "若商品有議價可在此修改成交金額   注意!修改後的金額若要恢復定價需要刪除重新建立");
  進貨價.Caption = 數字鍵盤.顯示中() ? QString() : 帳目表格.價格[r][sales_screen::出售成本].text();
}

// ---- Tax switch ----------------------------------------------------------------------------------

void 主視窗::含稅選擇_Click() {
  數字鍵盤.隱藏();
  // A stored sale waiting for its reset keeps the amounts it was stored with.
  if (交易已儲存_) return;
  含稅狀況.Value = 含稅狀況.value() == 1 ? 0 : 1;
}

void 主視窗::含稅狀況_Click() {
  含稅選擇.Picture = 稅金圖(含稅狀況.value() == 1 ? 1 : 0).Picture;
  for (int r = 0; r < 帳目筆數; ++r) {
    if (帳目表格.價格[r][sales_screen::稅金] > Currency{}) {
      計算列 = r;
      金額計算();
    }
  }
  // An open checkout charges what the rows now add up to.
  if (結算框.Visible && 帳目筆數 > 0) 結算方式();
}

// ---- Removing a row, clearing the table ----------------------------------------------------------

namespace {
void 隱藏列(主視窗& w, int r) {
  w.移除商品(r).Visible = false;
  w.購買量(r).Visible = false;
  w.成交價(r).Visible = false;
}
}  // namespace

void 主視窗::移除商品_Click(int r) {
  if (r < 0 || r >= 帳目筆數) return;
  結算框.Visible = false;
  查詢窗.Visible = false;
  // The pad may have been opened on a row that moves up or goes.
  數字鍵盤.隱藏();
  for (int i = 0; i <= 帳目表格型::列數; ++i) 隱藏列(*this, i);
  帳目筆數 -= 1;
  if (帳目筆數 == 0) 退換貨鈕(0).Visible = false;
  // The rows after r move up, each with its negotiated mark.
  for (int i = r; i < 帳目筆數; ++i) {
    帳目表格.移列(i + 1, i);
    成交價(i).Tag = 成交價(i + 1).tag();
  }
  帳目表格.清除列(帳目筆數);
  成交價(帳目筆數).Tag = QStringLiteral("0");
  購買量(帳目筆數).Text = QString();
  出售表格.Cls();
  if (帳目筆數 > 0) {
    今天出售記錄();
  } else {
    捲軸復位();
    功能按鈕灰化(false);
    清除表格.Visible = false;
    完成提示();
  }
}

void 主視窗::清除表格_Click() {
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  產品圖形.Visible = false;
  數字鍵盤.隱藏();
  退換貨鈕(0).Visible = false;
  退換貨鈕(1).Visible = false;
  for (int r = 0; r <= 帳目表格型::列數; ++r) {
    隱藏列(*this, r);
    成交價(r).Tag = QStringLiteral("0");
    帳目表格.清除列(r);
  }
  // The checkout starts afresh: no member, no discount to undo, nothing
  // received, list prices.
  會員模式 = false;
  折扣前金額_.clear();
  帳目筆數 = 0;
  實收金額.Text = QString();
  出售表格.Cls();
  捲軸復位();
  結算框.Visible = false;
  查詢窗.Visible = false;
  計算方式(0).Value = true;
  含稅狀況.Value = 0;
  含稅選擇.Visible = false;
  功能按鈕灰化(false);
  清除表格.Visible = false;
  // No sale now: the hint is the goods input's, not the checkout's.
  完成提示();
}

// The clear button's looks: rest, lit (also after a release, while the
// pointer is over it; the table's surface puts the rest look back) and
// pressed.
ui_common::按鈕外觀 主視窗::清除表格外觀() {
  return {ui_common::圖庫::圖("取消圖", 0), ui_common::圖庫::圖("取消圖", 1), ui_common::圖庫::圖("取消圖", 2), {}};
}

// ---- Design -----------------------------------------------------------------------------

// The number pad's box (its keys: ui_common::數字鍵盤).
void 主視窗::設計數字框() {
  數字框.Move(12120, 2520, 1860, 1725);
  數字框.BorderStyle = 0;
  數字框.BackColor = 0x00FF8080;
  數字框.Visible = false;
}

// The tax switch.
void 主視窗::設計含稅選擇() {
  // ---- Tax switch: the hidden check box holds the state, the picture
  // button shows it.
  含稅狀況.Visible = false;
  含稅狀況.Value = 0;
  for (int i = 0; i <= 1; ++i) {
    Image& 圖 = 稅金圖.add(i);
    圖.Picture = 稅金面(i == 1);
    圖.Visible = false;
  }
  含稅選擇.Picture = 稅金圖(0).Picture;
  含稅選擇.MousePointer = vbHandPointer;
  含稅選擇.ToolTipText = QStringLiteral("點選切換 商品稅金 計算");
}

void 主視窗::連接帳目列() {
  購買量.onClick = [this](int r) { 購買量_Click(r); };
  成交價.onClick = [this](int r) { 成交價_Click(r); };
  // Getting the focus selects the whole text, so the next digits replace it.
  for (ControlArray<TextBox>* a : {&購買量, &成交價}) {
    a->onGotFocus = [a](int r) {
      TextBox& b = (*a)(r);
      b.SelStart = 0;
      b.SelLength = b.text().size();
    };
  }
  購買量.onKeyPress = [this](int r, int& k) { 購買量_KeyPress(r, k); };
  成交價.onKeyPress = [this](int r, int& k) { 成交價_KeyPress(r, k); };
  購買量.onKeyUp = [this](int r, int& k, int s) { 購買量_KeyUp(r, k, s); };
  購買量.onChange = [this](int r) { 購買量_Change(r); };
  成交價.onKeyUp = [this](int r, int& k, int s) { 成交價_KeyUp(r, k, s); };
  成交價.onMouseMove = [this](int r, int, int, int, int) { 成交價_MouseMove(r); };
  移除商品.onMouseMove = [this](int, int, int, int, int) {
    操縱說明1.Caption = QStringLiteral("刪除此購買資料");
  };
  移除商品.onClick = [this](int r) { 移除商品_Click(r); };

  含稅選擇.onClick = [this] { 含稅選擇_Click(); };
  含稅選擇.onDblClick = [this] { 含稅選擇_Click(); };  // each click of a double click flips it
  含稅狀況.onClick = [this] { 含稅狀況_Click(); };
  清除表格.onClick = [this] { 清除表格_Click(); };
  // Lit while the pointer is over it, also after a release; the table's
  // surface puts the rest look back.
  清除鈕.放開後 = ui_common::外觀::亮;

  數字鍵盤.目標框 = [this]() -> TextBox* {
    // Only a row in use: a slot after the last row stays empty. A stored
    // sale waiting for its reset is not edited.
    if (鍵盤列 < 0 || 鍵盤列 >= 帳目筆數 || 交易已儲存_) return nullptr;
    if (鍵盤目標 == 1) return &購買量(鍵盤列);
    if (鍵盤目標 == 2) return &成交價(鍵盤列);
    return nullptr;
  };
  數字鍵盤.收小數點 = [this] { return 鍵盤目標 == 2; };
  數字鍵盤.確定 = [this] { 數字框_確定(); };
}
