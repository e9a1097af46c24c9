// The delivery note of the stored sale: printed whole after the sale, or one
// page again from the reprint box 重新列印窗.
//
// The box's page buttons print only when clicked: they never take the focus,
// so no Enter or Space (a scanner's, a hurried cashier's) prints the note
// again. While the box is open the goods input is off (the sale is stored),
// but the keyboard stays with the till: the barcode field keeps the focus
// (without a barcode field the window itself takes the keys). Esc closes the
// box as its close picture does; a scan closes it and its code goes into the
// barcode field as the next sale's.
#include <QWidget>

#include "platform/core/services.h"
#include "sales_screen/main_window.h"
#include "sales_screen/checkout_art.h"
#include "ui_common/picture_store.h"
#include "sales_screen/main_window_art.h"
#include "sales_screen/design.h"

using namespace platform;
using namespace sales_screen;
using namespace sales_screen::設計;

namespace {

const QString 錯誤提示 = QStringLiteral("錯誤提示");

}  // namespace

void 主視窗::列印出貨單() {
  // The hidden surface holds the page last drawn; the window's height is
  // the page length of a paper without one.
  出貨測試單.Move(45, 45, Width, Height);
  const bool 重印 = 重新列印窗.visible();
  Result r;
  ui_common::出貨單 單;
  for (;;) {
    {
      BusyPointer 忙碌;
      // The pages end on the paper the note goes to, and fit its width:
      // its printable area, asked once, in the orientation of the
      // arrangement.
      Printer.Orientation = ui_common::出貨單方向();
      const PageGeometry 紙 = Printer.printableArea();
      單 = ui_common::排列出貨單(出貨內容_, 出貨測試單.Height, 紙.height, 紙.width);
      if (單.有格式) r = ui_common::列印出貨單頁(單, 重印頁碼);
    }
    if (!單.有格式) {
      MsgBox(QStringLiteral("找不到出貨單的列印格式，無法列印出貨單\r\n"
                            "請先至 [出售功能] 的出貨單設定中，設計並儲存出貨單格式"),
             vbExclamation, QStringLiteral("列印提示"));
      // After a sale there is nothing to print again: the screen starts afresh.
      if (!重印) 關閉重新列印窗();
      return;
    }
    if (r) break;
    if (重印) {
      // The box stays: its button is the way to try again.
      MsgBox(QStringLiteral("出貨單列印失敗：") + r.error, vbCritical, 錯誤提示);
      重印提示();
      return;
    }
    // Nothing came out: no reprint box as if it had. The cashier may try
    // again (after seeing to the printer) or go on with the next sale.
    if (MsgBox(QStringLiteral("出貨單列印失敗：") + r.error + QStringLiteral("\r\n\r\n是否再列印一次?"),
               vbYesNo | vbCritical, 錯誤提示) != vbYes) {
      關閉重新列印窗();
      return;
    }
  }
  出貨測試單.Height = 單.頁長;
  const int 最後頁 = 重印頁碼 > 0 ? std::min(重印頁碼, static_cast<int>(單.頁.size())) : static_cast<int>(單.頁.size());
  出貨測試單.AutoRedraw = true;
  出貨測試單.Cls();
  ui_common::繪出(出貨測試單, 單.頁[static_cast<size_t>(最後頁 - 1)]);

  // The sale stays on the screen, untouchable, until the reprint box is
  // closed; a page button for each of the first six pages.
  結算框.Visible = false;
  查詢窗.Visible = false;
  設定商品輸入(false);
  限制範圍.Enabled = false;
  for (int p = 1; p <= std::min(6, static_cast<int>(單.頁.size())); ++p) {
    重新列印(p).Visible = true;
    重新列印(p).Tag = QString::number(單.頁[static_cast<size_t>(p - 1)].首列 + 1);
  }
  重新列印窗.Visible = true;
  重新列印窗.ZOrder(0);
  重印提示();
  // The keys to the barcode field, else to the window (not to a control the
  // focus passed to when the checkout box closed).
  if (商品輸入方式(0).value() && 條碼編號.visible()) {
    條碼編號.SetFocus();
  } else if (QWidget* 焦點 = widget() ? widget()->focusWidget() : nullptr) {
    焦點->clearFocus();
    focusMemory = nullptr;
  }
}

// The goods input on or off: the input-mode switches, the category list
// and the picture grid (the barcode field stays usable, for the keys).
void 主視窗::設定商品輸入(bool 可用) {
  for (int i = 0; i <= 2; ++i) 商品輸入方式(i).Enabled = 可用;
  分類清單.Enabled = 可用;
  圖形範圍.Enabled = 可用;
}

void 主視窗::重新列印_Click(int Index) {
  重印頁碼 = Index;
  列印出貨單();
}

void 主視窗::重印提示() {
  操縱說明1.Caption =
      QStringLiteral("出貨單已列印，按 [第一頁] 等按鈕可重印該頁；按 [Esc] 關閉本視窗，或直接刷下一筆交易的商品條碼");
}

void 主視窗::重印時按下(int& KeyCode, int Shift) {
  if (KeyCode != vbKeyEscape || Shift != 0) return;
  KeyCode = 0;
  關閉重新列印窗();
}

// Esc closes the box. Enter and Space alone are no scan (a double Enter at
// the print question): they do nothing. Any other character closes the box
// and is the first of the next sale's code: true when it goes on as typed
// into the barcode field (在條碼欄: it was typed there); a key the window
// took is put there; without a barcode field it only beeps.
bool 主視窗::重印時按鍵(int& KeyAscii, bool 在條碼欄) {
  const int 鍵 = KeyAscii;
  KeyAscii = 0;
  if (鍵 == 27) 關閉重新列印窗();
  if (鍵 <= 32) return false;
  關閉重新列印窗();
  if (!商品輸入方式(0).value() || !條碼編號.visible() || !條碼編號.enabled()) {
    Beep();
    return false;
  }
  if (在條碼欄) {
    KeyAscii = 鍵;
    return true;
  }
  條碼編號.SetFocus();
  int 字 = 鍵;
  條碼編號_KeyPress(字);
  if (字 == 0) return false;
  const char32_t c = static_cast<char32_t>(字);
  條碼編號.SelText = QString::fromUcs4(&c, 1);
  return false;
}

// The box closes by its close picture: the sale screen starts afresh and
// the hint says how to ring up goods.
void 主視窗::關閉重新列印窗() {
  重印頁碼 = 0;
  for (int i = 2; i <= 6; ++i) 重新列印(i).Visible = false;
  恢復出售預設();
  重新列印窗.Visible = false;
  完成提示();
}

// ---- Design -----------------------------------------------------------------------------

// The delivery note's drawing surface and the reprint box with its close
// picture and page buttons.
void 主視窗::設計重新列印窗() {
  出貨測試單.Move(120, 6480, 11000, 2000);
  出貨測試單.BorderStyle = 0;
  出貨測試單.BackColor = vbWhite;
  出貨測試單.Visible = false;
  重新列印窗.Move(4440, 3360, 3600, 3495);
  重新列印窗.BorderStyle = 0;
  重新列印窗.BackColor = 面板底色;
  重新列印窗.Visible = false;
  Image1.Move(240, 120, 2130, 495);
  Image1.Stretch = true;
  Image1.Picture = 主視窗圖::標題圖(QStringLiteral("重新列印出貨單"), 142, 33);
  Image& 關閉3 = 關閉視窗.add(3, &重新列印窗);
  關閉3.Move(3120, 120, 315, 315);
  關閉3.Picture = ui_common::圖庫::圖("關閉暗");
  const char* 頁名[] = {"第一頁", "第二頁", "第三頁", "第四頁", "第五頁", "第六頁"};
  for (int i = 1; i <= 6; ++i) {
    CommandButton& b = 重新列印.add(i);
    b.Move(240 + ((i - 1) % 3) * 1080, i <= 3 ? 720 : 2040, 975, 1215);
    b.Caption = QString::fromUtf8(頁名[i - 1]);
    b.Style = 1;
    b.Font = 字("新細明體", 12);
    b.MouseOnly = true;  // no key reprints the note
    b.Visible = i == 1;
    if (i == 1) b.Tag = QStringLiteral("1");
  }
  // A page above each button's caption.
  for (int i = 1; i <= 6; ++i) 重新列印(i).Picture = 結帳圖::出貨單頁圖();
}

void 主視窗::連接重新列印窗() {
  // Dragged by its surface; a page button prints its page again.
  重印窗拖曳.可拖曳 = [](int b) { return (b & vbLeftButton) != 0; };
  重新列印.onClick = [this](int i) { 重新列印_Click(i); };
  onKeyPress = [this](int& k) {
    if (重新列印窗.visible()) 重印時按鍵(k, false);
  };
}
