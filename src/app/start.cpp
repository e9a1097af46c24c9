#include "app/start.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/windows.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window_art.h"
#include "ui_common/main_window_link.h"

namespace app {

bool 開始程式() {
  platform::initWindows();
  // The task bar shows this beside the windows' caption.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(sales_screen::主視窗圖::程式圖示())));

  // Every window by name.
  registerAllWindows();

  // The start window: its load step may end the program (a second copy, an
  // older settings file), lock it behind the password box, or let the second
  // start step lay it out a moment later.
  platform::Form& 主 = ui_common::主視窗().視窗();
  if (platform::programEnded()) return false;
  主.Show();
  return true;
}

}  // namespace app
