#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>
#include <optional>

#include "app/windows.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window_art.h"
#include "ui_common/main_window_link.h"

int main(int argc, char** argv) {
  // A session without a runtime folder (su, ssh, a container): a private one
  // for this run, so that the window system's libraries have theirs.
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
      runtime.emplace(QDir::tempPath() + QStringLiteral("/shop-runtime-XXXXXX")).isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  QApplication application(argc, argv);
  platform::initWindows();
  // The task bar shows this beside the windows' caption.
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(sales_screen::主視窗圖::程式圖示())));

  // Every window by name.
  app::registerAllWindows();

  // The start window: its load step may end the program (a second copy, an
  // older settings file), lock it behind the password box, or let the second
  // start step lay it out a moment later.
  platform::Form& 主 = ui_common::主視窗().視窗();
  if (!platform::programEnded()) 主.Show();
  return platform::runEventLoop();
}
