#include "start_up.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdio>
#include <unistd.h>

#include "generator.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/windows/form.h"
#include "platform/windows/system.h"
#include "platform/windows/timer.h"

namespace bench {

namespace {
int g_boxes = 0;

// The offscreen platform says so for every window feature it lacks.
QtMessageHandler g_original = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.startsWith(QLatin1String("This plugin does not support")) ||
      msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  if (g_original) g_original(type, ctx, msg);
  else std::fprintf(stderr, "%s\n", qPrintable(msg));
}
// The program runs with glibc's allocator putting large blocks in huge
// pages (./run sets it), and is measured so: a bench started without that
// setting starts itself again with it, before anything is timed. A setting
// of one's own is kept (glibc.malloc.hugetlb=0 measures without).
void 程式的記憶體設定(char** argv) {
  const QByteArray 現有 = qgetenv("GLIBC_TUNABLES");
  if ((":" + 現有).contains(":glibc.malloc.hugetlb=")) return;
  const QByteArray 設定 = "glibc.malloc.hugetlb=1";
  qputenv("GLIBC_TUNABLES", 現有.isEmpty() ? 設定 : 現有 + ':' + 設定);
  execv("/proc/self/exe", argv);
  // Not started again: measured as it is.
  std::fprintf(stderr, "running without huge pages for large blocks\n");
}
}  // namespace

啟動::啟動(int& argc, char** argv, 啟動設定 設定) {
  程式的記憶體設定(argv);
  if (設定.應用程式) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_original = qInstallMessageHandler(quietOffscreen);
    app_ = std::make_unique<QApplication>(argc, argv);
    platform::initWindows();
    platform::setScreenSize(1024, 768);
  }
  資料夾_ = 設定.資料夾.isEmpty() ? dir_.path() : 設定.資料夾;
  if (設定.資料夾.isEmpty() && !dir_.isValid()) return;
  platform::setProgramFolder(資料夾_);
  platform::setSyncEnabled(false);
  if (設定.產生資料) {
    std::fprintf(stderr, "generating capacity-sized data in %s ...\n", qPrintable(資料夾_));
    產生資料(資料夾_, 設定.月數);
  }
  const QDateTime today(QDate(年份, 5, 15), QTime(10, 0));
  platform::setClock([today] { return today; });
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    ++g_boxes;
    return (flags & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
  });
  platform::useVirtualTime(true);
  就緒_ = true;
}

啟動::~啟動() {
  platform::unloadAll();
  處理事件();
  platform::setMessageBoxHandler(nullptr);
  platform::setClock(nullptr);
  platform::useVirtualTime(false);
  if (app_) platform::setScreenSize(0, 0);
  platform::setProgramFolder(QString());
}

int 啟動::訊息數() const { return g_boxes; }

void 啟動::前進(int ms) {
  platform::advanceTime(ms);
  處理事件();
}

void 啟動::處理事件() {
  if (!qApp) return;
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

}  // namespace bench
