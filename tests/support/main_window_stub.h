#pragma once
// The main window as a window opened from the hub sees it: its Visible, its
// category list and its reload timer, for tests of the way back.
#include "platform/windows/windows.h"
#include "ui_common/main_window_link.h"

namespace shoptest {

class 假主視窗 : public platform::Form, public ui_common::主視窗介面 {
 public:
  platform::ListBox 分類{this, "分類清單"};
  platform::Timer 重載{this, "讀取檔案"};
  platform::TextBox 兌點{this, "兌點金額"};
  platform::Form& 視窗() override { return *this; }
  platform::ListBox& 分類清單() override { return 分類; }
  platform::Timer& 讀取檔案() override { return 重載; }
  platform::TextBox& 兌點金額() override { return 兌點; }
  void 讀取點數折扣() override {}
};

}  // namespace shoptest
