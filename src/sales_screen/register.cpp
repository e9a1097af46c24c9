// The main window in the window catalog, and the link other windows use.
#include "sales_screen/register.h"

#include "platform/windows/window_catalog.h"
#include "sales_screen/main_window.h"
#include "ui_common/main_window_link.h"

namespace sales_screen {
namespace {

// What other windows may reach of the main window; the class itself stays
// out of their sight.
class 主視窗連結 : public ui_common::主視窗介面 {
 public:
  platform::Form& 視窗() override { return 窗(); }
  platform::ListBox& 分類清單() override { return 窗().分類清單; }
  platform::Timer& 讀取檔案() override { return 窗().讀取檔案; }
  platform::TextBox& 兌點金額() override { return 窗().兌點金額; }
  void 讀取點數折扣() override { 窗().讀取點數折扣(); }
  void 解除功能限制() override { 窗().解除功能限制(); }

 private:
  static 主視窗& 窗() { return platform::instance<主視窗>(); }
};

}  // namespace

void registerWindows() {
  platform::addWindow<主視窗>(QStringLiteral("主視窗"));
  ui_common::setMainWindowProvider([]() -> ui_common::主視窗介面& {
    static 主視窗連結 連結;
    return 連結;
  });
}

}  // namespace sales_screen
