#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/windows.h"
#include "platform/core/memory_policy.h"
#include "platform/windows/windows.h"
#include "sales_screen/register.h"

int main(int argc, char** argv) {
  platform::setMemoryPolicy();
  // A session without a runtime folder (su, ssh, a container): a private one
  // for this run, so that the window system's libraries have theirs.
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
      runtime.emplace(QDir::tempPath() + QStringLiteral("/shop-runtime-XXXXXX")).isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  QApplication application(argc, argv);
  sales_screen::開始程式(app::registerAllWindows);
  return platform::runEventLoop();
}
