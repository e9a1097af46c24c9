// The statement's print options: the three spacing boxes, the label
// palette, the selection's text-style bar and the settings bar's close,
// which are the designer toolbar's and the label core's own (statement.h);
// the window's handlers by their names go to them.
#include "monthly_accounts/monthly_window.h"

namespace monthly_accounts {

using namespace platform;

void 月結視窗::距離_MouseMove(TextBox& 框) { 對帳單.工具.距離_MouseMove(框); }

void 月結視窗::距離_KeyPress(TextBox& 框, int& KeyAscii) {
  // An empty heading or column spacing gets its "0" first; a digit typed
  // then goes after it (05 is 5).
  對帳單.工具.距離_KeyPress(框, &框 != &上下距離, KeyAscii);
}

void 月結視窗::距離_KeyUp(TextBox& 框) { 對帳單.工具.距離_KeyUp(框); }

void 月結視窗::色彩選項_MouseUp(int X, int Y) { 對帳單.標籤.色彩選項_MouseUp(X, Y); }

void 月結視窗::點選_Change() { 對帳單.標籤.點選_Change(); }

void 月結視窗::文字選窗_MouseMove() {
  文字輸入區.BackColor = RGB(234, 242, 251);
  列印功能區(15).Picture = platform::Picture();
}

void 月結視窗::關列印窗_Click(int) { 對帳單.關列印窗_Click(); }

void 月結視窗::列印顯項_Click(int Index) { 顯示選項(Index).Value = 列印顯項(Index).value(); }

void 月結視窗::連接列印選項() {
  文字選窗.onMouseMove = [this](int, int, int, int) { 文字選窗_MouseMove(); };
  列印顯項.onClick = [this](int i) { 列印顯項_Click(i); };
}

}  // namespace monthly_accounts
