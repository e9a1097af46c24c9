// The statement's print options: the three spacing boxes, the label
// palette, the selection's text-style bar and the settings bar's close.
#include "monthly_accounts/monthly_window.h"
#include "platform/core/values.h"

namespace monthly_accounts {

using namespace platform;

namespace {
constexpr Color k距離底色 = RGB(234, 242, 251);
constexpr Color k距離亮色 = RGB(254, 209, 72);
}  // namespace

void 月結視窗::距離_MouseMove(TextBox& 框) {
  for (TextBox* t : {&標題距離, &上下距離, &左右距離}) t->BackColor = t == &框 ? k距離亮色 : k距離底色;
}

void 月結視窗::距離_KeyPress(TextBox& 框, int& KeyAscii) {
  if (KeyAscii == 13 || KeyAscii == 8 || KeyAscii == 9 || KeyAscii == 27) return;
  // An empty heading or column spacing gets its "0" first; a digit typed
  // then goes after it (05 is 5).
  if (&框 != &上下距離 && 框.text().isEmpty()) {
    框.Text = QStringLiteral("0");
    框.SelStart = 1;
  }
  if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
}

void 月結視窗::距離_KeyUp(TextBox& 框) {
  if (框.text().isEmpty()) 框.Text = QStringLiteral("0");
  if (框.text() != 框.tag()) 列印預覽();
}

void 月結視窗::色彩選項_MouseUp(int X, int Y) {
  // Nothing is coloured without a chosen label or off the palette.
  bool 是數 = false;
  const int n = 點選.text().toInt(&是數);
  if (!是數 || !標籤文字.exists(n)) return;
  const QImage& 圖 = 色彩選項.picture().image();
  const int px = X / 15, py = Y / 15;
  if (X < 0 || Y < 0 || px >= 圖.width() || py >= 圖.height()) return;
  const QColor c = 圖.pixelColor(px, py);
  const Color 色 = RGB(c.red(), c.green(), c.blue());
  標籤文字(n).ForeColor = 色;
  選色.BackColor = 色;
  色彩選項.Visible = false;
}

void 月結視窗::點選_Change() {
  const bool 有 = !點選.text().isEmpty();
  文字選窗.Visible = 有;
  列印功能區(11).Visible = 有;
}

void 月結視窗::文字選窗_MouseMove() {
  文字輸入區.BackColor = k距離底色;
  列印功能區(15).Picture = platform::Picture();
}

void 月結視窗::關列印窗_Click(int) {
  色彩選項.Visible = false;
  紙張設定窗.Visible = false;
  列印紙張.Top = 列印紙張.top() - 紙張設定窗.height();
  指標.Top = 指標.top() - 紙張設定窗.height();
}

void 月結視窗::列印顯項_Click(int Index) { 顯示選項(Index).Value = 列印顯項(Index).value(); }

void 月結視窗::連接列印選項() {
  for (TextBox* t : {&標題距離, &上下距離, &左右距離}) {
    t->onMouseMove = [this, t](int, int, int, int) { 距離_MouseMove(*t); };
    t->onGotFocus = [t] {
      t->SelStart = 0;
      t->SelLength = static_cast<int>(t->text().size());
    };
    t->onKeyDown = [t](int&, int) { t->Tag = t->text(); };
    t->onKeyPress = [this, t](int& k) { 距離_KeyPress(*t, k); };
    t->onKeyUp = [this, t](int&, int) { 距離_KeyUp(*t); };
  }
  色彩選項.onMouseUp = [this](int, int, int X, int Y) { 色彩選項_MouseUp(X, Y); };
  點選.onChange = [this] { 點選_Change(); };
  文字選窗.onMouseMove = [this](int, int, int, int) { 文字選窗_MouseMove(); };
  關列印窗.onClick = [this](int i) { 關列印窗_Click(i); };
  列印顯項.onClick = [this](int i) { 列印顯項_Click(i); };
}

}  // namespace monthly_accounts
