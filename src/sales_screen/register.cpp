// The main window in the window catalog, and the link other windows use.
#include "sales_screen/register.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/windows/window_catalog.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window_art.h"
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

bool 開始程式(void (*登記所有視窗)()) {
  platform::initWindows();
  // The task bar shows this beside the windows' caption.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(主視窗圖::程式圖示())));

  // Every window by name.
  登記所有視窗();

  // The start window: its load step may end the program (a second copy, an
  // older settings file), lock it behind the password box, or let the second
  // start step lay it out a moment later.
  platform::Form& 主 = ui_common::主視窗().視窗();
  if (platform::programEnded()) return false;
  主.Show();
  return true;
}

}  // namespace sales_screen
