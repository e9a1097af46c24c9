#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/standins.h"
#include "data_store/windows/register.h"
#include "platform/windows/windows.h"
#include "sales_screen/artwork.h"
#include "sales_screen/main_window.h"
#include "stock/stock.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::initWindows();
  // The task bar shows this beside the windows' caption.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(主視窗圖::程式圖示())));

  // Every window by name. The stand-ins come first; a subsystem's own
  // registration below replaces the stand-in of the same name.
  app::registerStandIns();
  registerSystemWindows();  // SETUP, P_列印, 版本升級
  sales_screen::registerWindows();
  stock::registerWindows();  // 庫存管理

  // The start window: its load step may end the program (a second copy, an
  // older settings file), lock it behind the password box, or let the second
  // start step lay it out a moment later.
  platform::Form& 主 = platform::instance<主視窗>();
  if (!platform::programEnded()) 主.Show();
  return platform::runEventLoop();
}
