#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/windows.h"
#include "platform/windows/windows.h"
#include "sales_screen/artwork.h"
#include "sales_screen/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::initWindows();
  // The task bar shows this beside the windows' caption.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(sales_screen::主視窗圖::程式圖示())));

  // Every window by name.
  app::registerAllWindows();

  // The start window: its load step may end the program (a second copy, an
  // older settings file), lock it behind the password box, or let the second
  // start step lay it out a moment later.
  platform::Form& 主 = platform::instance<sales_screen::主視窗>();
  if (!platform::programEnded()) 主.Show();
  return platform::runEventLoop();
}
