#include "ui_common/number_pad.h"

#include "ui_common/pad_keys.h"

#include <exception>

namespace ui_common {

namespace {

struct 鍵位 {
  int left, top, width, height;
};

// Key rectangles in twips inside the pad, by key code.
constexpr 鍵位 k鍵位[數字鍵盤::鍵數] = {
    {90, 1260, 400, 375},   // 0
    {90, 870, 400, 375},    // 1
    {510, 870, 400, 375},   // 2
    {930, 870, 405, 375},   // 3
    {90, 480, 400, 375},    // 4
    {510, 480, 400, 375},   // 5
    {930, 480, 400, 375},   // 6
    {90, 90, 400, 375},     // 7
    {510, 90, 400, 375},    // 8
    {930, 90, 405, 375},    // 9
    {1360, 105, 405, 1140}, // 10 確定
    {510, 1260, 400, 375},  // 11 .
    {930, 1260, 400, 375},  // 12 backspace
    {1350, 1260, 400, 375}, // 13 clear
};


}  // namespace

數字鍵盤::數字鍵盤(platform::PictureBox& 框) : 數字框(框), 數字按鈕(&框, "數字按鈕") {
  數字框.Width = 1860;
  數字框.Height = 1725;
  數字框.BorderStyle = 0;
  數字框.BackColor = platform::Color(0x00FF8080);
  數字框.Visible = false;
  for (int i = 0; i < 鍵數; ++i) {
    platform::Label& k = 數字按鈕.add(i);
    const 鍵位& p = k鍵位[i];
    k.Move(p.left, p.top, p.width, p.height);
    k.BackStyle = 0;
    k.Tag = "0";
  }
  數字按鈕(清除鍵).ToolTipText = "清除";

  數字框.onMouseMove = [this](int, int, int, int) { 數字框_MouseMove(); };
  數字按鈕.onMouseMove = [this](int i, int, int, int, int) { 數字按鈕_MouseMove(i); };
  數字按鈕.onMouseDown = [this](int i, int, int, int, int) { 數字按鈕_MouseDown(i); };
  數字按鈕.onMouseUp = [this](int i, int, int, int, int) { 數字按鈕_MouseUp(i); };
}

void 數字鍵盤::顯示(int left, int top) {
  數字框.Move(left, top);
  數字框.ZOrder(0);
  數字框.Visible = true;
}

void 數字鍵盤::顯示於左側(int boxLeft, int boxTop, int windowHeight) {
  int top = boxTop - 800;
  if (top + 數字框.height() > windowHeight) top = windowHeight - 數字框.height() - 120;
  顯示(boxLeft - (數字框.width() + 120), top);
}

// ---- Looks -------------------------------------------------------------------
// The key faces are the shared pad looks (pad_keys.h).

void 數字鍵盤::數字框_MouseMove() { 鍵面::框滑過(數字框, 數字按鈕, 鍵數); }

void 數字鍵盤::數字按鈕_MouseMove(int Index) { 鍵面::鍵滑過(數字框, 數字按鈕, Index); }

void 數字鍵盤::數字按鈕_MouseDown(int Index) { 鍵面::鍵按下(數字框, 數字按鈕, Index); }

// ---- Keys --------------------------------------------------------------------

void 數字鍵盤::數字按鈕_MouseUp(int Index) {
  按鍵動作(Index);
  // The sunken border stays drawn until the pointer next moves over the pad.
  for (int i = 0; i < 鍵數; ++i) 數字按鈕(i).Tag = "0";
}

void 數字鍵盤::按鍵動作(int Index) {
  if (Index == 確定鍵) {
    // A failing step of the window's 確定 is passed over: the pad closes
    // in every case.
    try {
      if (確定) 確定();
    } catch (const std::exception&) {
    }
    隱藏();
    return;
  }
  platform::TextBox* 框 = 目標框 ? 目標框() : nullptr;
  if (!框) return;

  // A character goes in at the caret in place of the selection, as typing
  // puts it, and like typing it respects the box's length limit.
  auto 輸入 = [框](const QString& s) {
    const int max = 框->maxLength();
    if (max > 0 && 框->text().size() - 框->selLength() + s.size() > max) return;
    框->SelText = s;
  };

  if (Index >= 0 && Index <= 9) {
    輸入(QString::number(Index));
  } else if (Index == 小數點鍵) {
    if (收小數點 && 收小數點()) 輸入(QStringLiteral("."));
  } else if (Index == 倒退鍵) {
    // The last character goes, wherever the caret is, and the caret ends
    // after the text. The box's Tag is left alone: on an amount box it is
    // the row's negotiated mark.
    const QString t = 框->text();
    if (t.isEmpty()) return;
    框->Text = t.left(t.size() - 1);
    框->SelStart = 框->text().size();
  } else if (Index == 清除鍵) {
    框->Text = QString();
  }
}

}  // namespace ui_common
