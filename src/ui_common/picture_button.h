#pragma once
// Picture buttons (圖片按鈕): an image (or a graphical command button) that
// shows one picture per look, raised
// at rest, lit under the pointer, sunken while pressed and grey when it
// cannot be used. The button keeps its look itself (no Tag), and sets a
// picture only when the look changes.
//
//   ui_common::圖片按鈕 放大{放大視窗, ui_common::按鈕外觀::圖庫("放大")};
//   放大.放開 = [this] { ... };              // the action, on MouseUp
//   關閉區域.onMouseMove = [this](...) { 放大.復原(); };
//
// A control array of buttons with the same looks (the close pictures
// 關閉視窗 of a window's panels) is a 圖片按鈕組; its handlers get the Index.
// A look without a picture is no look of that button: the button keeps the
// picture it shows (the hub buttons have no lit look). The grey look is the
// exception: an image without one is greyed with its rest look greyed.
#include <QString>
#include <functional>
#include <map>

#include "platform/windows/controls.h"
#include "ui_common/picture_drawing.h"

namespace ui_common {

struct 按鈕外觀 {
  platform::Picture 凸, 亮, 凹, 灰;
  const platform::Picture& 圖(外觀 a) const;
  // The picture store's looks of a button family: 名 + "_凸", "_亮", "_凹",
  // "_灰" (those the store has); "關閉" gives 關閉暗, 關閉亮 and 關閉凹.
  static 按鈕外觀 圖庫(const QString& 名);
};

class 圖片按鈕 {
 public:
  // Wires the image's MouseMove, MouseDown and MouseUp and shows the rest
  // look (or leaves the design picture when there is none).
  圖片按鈕(platform::Image& 鈕, 按鈕外觀 外觀表);
  圖片按鈕(platform::CommandButton& 鈕, 按鈕外觀 外觀表);
  圖片按鈕(const 圖片按鈕&) = delete;
  圖片按鈕& operator=(const 圖片按鈕&) = delete;

  platform::Control& 鈕;
  按鈕外觀 外觀表;

  // The window's own steps, each after the look is set: 經過 on every
  // MouseMove (hints), 按下 on MouseDown, 放開 on MouseUp (the action; the
  // rest look is back first).
  std::function<void()> 經過, 按下, 放開;
  // The look after a release: at rest, or lit where the pointer is taken to
  // stay over the button (its surface puts the rest look back).
  外觀 放開後 = 外觀::凸;

  外觀 目前外觀() const { return 外觀_; }
  void 設外觀(外觀 a);
  // Back to the rest look, unless it is grey.
  void 復原();
  // Grey and disabled, or back to rest and enabled.
  void 灰化(bool 灰);

 private:
  圖片按鈕(platform::Control& 鈕, std::function<void(const platform::Picture&)> 設圖, 按鈕外觀 外觀表);
  std::function<void(const platform::Picture&)> 設圖_;
  外觀 外觀_ = 外觀::凸;
};

class 圖片按鈕組 {
 public:
  圖片按鈕組(platform::ControlArray<platform::Image>& 鈕組, 按鈕外觀 外觀表);
  圖片按鈕組(const 圖片按鈕組&) = delete;
  圖片按鈕組& operator=(const 圖片按鈕組&) = delete;

  platform::ControlArray<platform::Image>& 鈕組;
  按鈕外觀 外觀表;
  std::function<void(int Index)> 經過, 按下, 放開;

  // A member with looks of its own (the array's looks serve the others).
  void 設外觀表(int Index, 按鈕外觀 外觀表);
  // A member added at run time takes the rest look with this.
  void 設外觀(int Index, 外觀 a);
  外觀 目前外觀(int Index) const;
  void 復原(int Index);
  void 全部復原();

 private:
  const 按鈕外觀& 外觀表於(int Index) const;
  std::map<int, 外觀> 外觀_;
  std::map<int, 按鈕外觀> 各外觀_;
};

}  // namespace ui_common
