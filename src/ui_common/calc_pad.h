#pragma once
// The 18-key on-screen calculator pad (計算鍵盤): a picture box 數字框 with
// the key faces as its picture and eighteen transparent, caption-less labels
// 數字按鈕(0..17) laid over the faces. Keys 0 to 9 are the digits, 10 確定,
// 11 the decimal point, 12 backspace, 13 clear, 14 to 17 加 減 乘 除. The
// operations chain from left to right as on a pocket calculator, on a running
// value of money (four decimals). The pad works with the mouse only: the
// field being edited keeps the focus and the caret.
//
// Every window with this pad has the same keys, looks and arithmetic; what
// differs is told to the pad by the window:
//   欄位表      the window's numeric fields by their target code: the box,
//               whether the point key types ".", how 確定 tidies it, and a
//               box that 清除 empties with it; 確定's cleanup pass runs over
//               every field of the table in table order;
//   轉往下欄    asked by 確定 before it closes: true when the window moved
//               the pad on to another field itself (the pad then stays);
//   確定        the window's step after 確定 has closed the pad.
// The window opens the pad from its field's Click after focusing the field:
//   鍵盤.開啟(代碼, left, top);
//
//   class 視窗 : public platform::Form {
//     platform::PictureBox 數字框{this, "數字框"};
//     ui_common::計算鍵盤 鍵盤{數字框};       // the eighteen keys inside 數字框
//     ...
//     鍵盤.欄位表 = {{3, &定價, true, ui_common::計算鍵盤::整理::金額}, ...};
//     鍵盤.確定 = [this] { 建檔流程(); };
//   };
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/values.h"
#include "platform/windows/controls.h"

namespace ui_common {

class 計算鍵盤 {
 public:
  static constexpr int 確定鍵 = 10;
  static constexpr int 小數點鍵 = 11;
  static constexpr int 倒退鍵 = 12;
  static constexpr int 清除鍵 = 13;
  static constexpr int 加鍵 = 14;  // 15 減, 16 乘, 17 除
  static constexpr int 鍵數 = 18;

  // How 確定 rewrites a field's non-empty text (a text whose number cannot
  // be had, or is out of range, stays as it is).
  enum class 整理 {
    金額,      // money form of the number the text begins with
    金額全文,  // money form of the text read whole as one number
    整數,      // whole number (half to even) of the number it begins with
    整數全文,  // whole number of the text read whole as one number
  };
  struct 欄位 {
    int 代碼;
    platform::TextBox* 框;
    bool 收小數點;
    整理 方式;
    platform::TextBox* 連帶清除 = nullptr;  // emptied by 清除 with the field
  };

  // Makes the pad of the window's picture box 數字框: gives the box the
  // pad's design values (hidden, 1860 x 2130 twips, no border, the face
  // picture) and creates the key labels inside it with their design Tags.
  // Declare the box before the pad.
  explicit 計算鍵盤(platform::PictureBox& 框);
  計算鍵盤(const 計算鍵盤&) = delete;
  計算鍵盤& operator=(const 計算鍵盤&) = delete;

  platform::PictureBox& 數字框;
  platform::ControlArray<platform::Label> 數字按鈕;

  std::vector<欄位> 欄位表;
  std::function<bool()> 轉往下欄;
  std::function<void()> 確定;

  // The pad's state, as the window sees it.
  int 鍵盤目標 = 0;                 // target code; 0 none
  platform::Currency 計算暫存;      // running value
  QString 計算符號;                 // "加" "減" "乘" "除" or ""
  int 符號旗標 = 0;                 // 10 right after an operator key

  // A fresh calculation on the field of `代碼`: the state reset, the pad
  // placed at (left, top) in its container, brought to the front and shown.
  void 開啟(int 代碼, int left, int top);
  void 隱藏() { 數字框.Visible = false; }
  bool 顯示中() const { return 數字框.visible(); }
  platform::TextBox* 目標框() const;

  // The handlers (wired to the controls by the constructor).
  void 數字框_MouseMove();
  void 數字按鈕_MouseMove(int Index);
  void 數字按鈕_MouseDown(int Index);
  void 數字按鈕_MouseUp(int Index);

  // The key faces (124 x 142 pixels), also for tests and tools.
  static platform::Picture 鍵盤面();

 private:
  const 欄位* 找欄位(int 代碼) const;
  // False when the pad moved on to another field (the looks keep their Tags).
  bool 按鍵動作(int Index);
  void 計算(platform::TextBox& 框);
  void 確定動作(bool& 轉往);
};

// The number rules the pad uses, for windows that tidy the same way.
namespace 計算數值 {
// The value rounded to four decimals (half to even) as money; none outside
// the range of money.
std::optional<platform::Currency> 金額值(double v);
// The whole text as one number (blanks around allowed); none otherwise.
std::optional<double> 全文數值(const QString& text);
// Whole number rounded half to even, in the signed 32-bit range; none otherwise.
std::optional<int> 整數值(double v);
}  // namespace 計算數值

}  // namespace ui_common
