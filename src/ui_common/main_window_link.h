#pragma once
// The few members of the main window that other windows use: its Visible,
// its category list (cleared on return so the reload refills it), its
// one-shot reload timer, the money-per-point box and the re-read of the
// points offers, and lifting the function restriction for this run. The
// main window registers itself at start-up; other windows never include its
// class.
#include <functional>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/timer.h"

namespace ui_common {

class 主視窗介面 {
 public:
  virtual ~主視窗介面() = default;
  virtual platform::Form& 視窗() = 0;
  virtual platform::ListBox& 分類清單() = 0;
  virtual platform::Timer& 讀取檔案() = 0;
  virtual platform::TextBox& 兌點金額() = 0;
  virtual void 讀取點數折扣() = 0;
  // Shows all eight restrictable hub buttons and places the row again (the
  // settings window, after the right restriction password); the stored
  // restriction applies again at the next second start step.
  virtual void 解除功能限制() {}
};

// The main window's default instance (created on first use).
主視窗介面& 主視窗();
void setMainWindowProvider(std::function<主視窗介面&()> provider);
bool hasMainWindow();

// The usual way back from a window opened from the hub: the main window shows
// again, optionally with its category list cleared and its reload started.
void 回到主視窗(bool clearCategories, bool reload);

}  // namespace ui_common
