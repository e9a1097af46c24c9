#pragma once
// The 14-key on-screen number pad (數字鍵盤): a picture box 數字框 with the
// key faces as its picture and fourteen transparent, caption-less labels
// 數字按鈕(0..13) laid over the faces. Keys 0 to 9 are the digits, 10 確定,
// 11 the decimal point, 12 backspace, 13 clear. The pad works with the mouse
// only: the box being edited keeps the focus and the caret.
//
// Every window with a pad has the same keys, looks and editing rules; what
// differs is told to the pad by the window:
//   目標框      the text box the keys edit now (null: none; the keys then do
//               nothing but 確定 still closes the pad);
//   收小數點    whether the point key types "." into that box;
//   確定        the window's own 確定 step; the pad hides itself afterwards.
// The window gives 數字框 the picture 數字圖 of the picture store when it
// loads (the faces match the key rectangles) and opens the pad from its
// box's Click, after it has named the box, with 顯示 (a place of its own) or
// 顯示於左側 (beside the box).
//
//   class 視窗 : public platform::Form {
//     platform::PictureBox 數字框{this, "數字框"};
//     ui_common::數字鍵盤 鍵盤{數字框};       // the fourteen keys inside 數字框
//     ...
//     鍵盤.目標框 = [this]() -> platform::TextBox* { ... };
//     鍵盤.收小數點 = [this] { return 鍵盤目標 == 2; };
//     鍵盤.確定 = [this] { ... };
//   };
#include <functional>

#include "platform/windows/controls.h"

namespace ui_common {

class 數字鍵盤 {
 public:
  // The key codes that are not digits.
  static constexpr int 確定鍵 = 10;
  static constexpr int 小數點鍵 = 11;
  static constexpr int 倒退鍵 = 12;
  static constexpr int 清除鍵 = 13;
  static constexpr int 鍵數 = 14;

  // Makes the pad of the window's picture box 數字框: gives the box the
  // pad's design values (hidden, 1860 x 1725 twips, no border, back colour
  // &H00FF8080) and creates the key labels inside it. Declare the box
  // before the pad.
  explicit 數字鍵盤(platform::PictureBox& 框);
  數字鍵盤(const 數字鍵盤&) = delete;
  數字鍵盤& operator=(const 數字鍵盤&) = delete;

  platform::PictureBox& 數字框;
  platform::ControlArray<platform::Label> 數字按鈕;

  std::function<platform::TextBox*()> 目標框;
  std::function<bool()> 收小數點;
  std::function<void()> 確定;

  // Places the pad's top-left corner at (left, top) in its container,
  // brings it to the front and shows it.
  void 顯示(int left, int top);
  // Beside a box: the pad's right edge 120 twips left of the box and its top
  // 800 twips above the box's top, moved up when its bottom would pass
  // `windowHeight` so that it stays 120 twips inside. The box's place is
  // given in the pad's container coordinates.
  void 顯示於左側(int boxLeft, int boxTop, int windowHeight);
  void 隱藏() { 數字框.Visible = false; }
  bool 顯示中() const { return 數字框.visible(); }

  // The handlers (wired to the controls by the constructor).
  void 數字框_MouseMove();
  void 數字按鈕_MouseMove(int Index);
  void 數字按鈕_MouseDown(int Index);
  void 數字按鈕_MouseUp(int Index);

 private:
  void 按鍵動作(int Index);
};

}  // namespace ui_common
