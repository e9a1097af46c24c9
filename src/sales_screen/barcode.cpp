// The barcode field 條碼編號: a scanner types the code and Enter; one goods
// item with that code becomes a row, several are listed to pick from, none
// is reported on the hint line. Enter on the empty field opens the checkout.
#include <vector>

#include "data_store/data_store.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window.h"
#include "ui_common/picture_store.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

void 主視窗::條碼編號_KeyPress(int& KeyAscii) {
  // The reprint box open: Esc or a scan closes it first.
  if (重新列印窗.visible() && !重印時按鍵(KeyAscii, true)) return;
  出售清單框.Visible = false;
  // A double quote cannot be stored and Ctrl+V would paste past the scan.
  if (KeyAscii == 34 || KeyAscii == 22) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13) return;
  const QString 條碼 = 條碼編號.Text;
  if (條碼.isEmpty()) {
    if (帳目筆數 != 0) 結算方式();
    return;
  }
  產品圖形.Picture = ui_common::圖庫::圖("空圖形");
  // The matches are counted first: only a single one becomes a row. The
  // goods file another program changed is read again before it is searched.
  商品表隨檔();
  std::vector<int> 符合;
  for (int i = 0; i < ds::出售商品筆數; ++i)
    if (ds::出售商品表[i].條碼編號 == 條碼) 符合.push_back(i);
  if (符合.size() == 1) {
    條碼編號.Text = QString();
    增加商品列(符合.front(), true);
  } else if (符合.empty()) {
    操縱說明1.Caption = QStringLiteral("★☆★ 查無此條碼商品 ! ★☆★");
    條碼編號_GotFocus();
  } else {
    // The code stays in the field; a click on a listed line adds that item.
    出售清單.Tag = QStringLiteral("4");
    出售排列();
    顯示出售清單();
  }
}

void 主視窗::條碼編號_KeyUp(int& KeyCode, int) {
  if (KeyCode != vbKeyRight || 帳目筆數 < 1) return;
  TextBox& 末列數量 = 購買量(帳目筆數 - 1);
  if (末列數量.Visible) 末列數量.SetFocus();
}

void 主視窗::條碼編號_GotFocus() {
  條碼編號.SelStart = 0;
  條碼編號.SelLength = 條碼編號.text().size();
}

// Typing in the field, or clicking it, ends the low-stock hint.
void 主視窗::條碼編號_Change() {
  停止庫存提示();
  操縱說明1.Caption = QStringLiteral("請使用條碼槍 輸入商品條碼");
}

// ---- Wiring -----------------------------------------------------------------------------

void 主視窗::連接條碼() {
  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };
  條碼編號.onKeyUp = [this](int& k, int s) { 條碼編號_KeyUp(k, s); };
  條碼編號.onGotFocus = [this] { 條碼編號_GotFocus(); };
  條碼編號.onChange = [this] { 條碼編號_Change(); };
  條碼編號.onClick = [this] { 條碼編號_Change(); };
}
