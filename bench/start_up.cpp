#include "start_up.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdio>
#include <cstring>
#include <errno.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#include "busy.h"
#include "generator.h"
#include "report.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/memory_policy.h"
#include "platform/core/services.h"
#include "platform/windows/form.h"
#include "platform/windows/system.h"
#include "platform/windows/timer.h"

namespace bench {

namespace {
int g_boxes = 0;
bool g_量首次 = false;
QString g_資料夾;

// The value of `<name>=<value>` on the command line (empty without it), the
// flag taken out.
QByteArray 取出(int& argc, char** argv, const char* 名) {
  QByteArray value;
  const size_t n = std::strlen(名);
  int k = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], 名, n) == 0 && argv[i][n] == '=') value = argv[i] + n + 1;
    else argv[k++] = argv[i];
  }
  argc = k;
  argv[argc] = nullptr;
  return value;
}

// The offscreen platform says so for every window feature it lacks.
QtMessageHandler g_original = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.startsWith(QLatin1String("This plugin does not support")) ||
      msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  if (g_original) g_original(type, ctx, msg);
  else std::fprintf(stderr, "%s\n", qPrintable(msg));
}
// The program's memory policy, as ./run starts it: a bench started without
// the huge-page setting starts itself again with it, before anything is
// timed (a setting of one's own is kept: glibc.malloc.hugetlb=0 measures
// without); then the rest of the policy, as main() sets it.
void 程式的記憶體設定(char** argv) {
  if (!platform::startedWithHugePageSetting()) {
    const QByteArray 現有 = qgetenv("GLIBC_TUNABLES");
    const QByteArray 設定 = platform::kHugePageTunable;
    qputenv("GLIBC_TUNABLES", 現有.isEmpty() ? 設定 : 現有 + ':' + 設定);
    execv("/proc/self/exe", argv);
    // Not started again: measured as it is.
    std::fprintf(stderr, "running without huge pages for large blocks\n");
  }
  platform::setMemoryPolicy();
}
}  // namespace

啟動::啟動(int& argc, char** argv, 啟動設定 設定) {
  程式的記憶體設定(argv);
  // Taken out of the command line after the start again, which keeps it
  // whole: `--busy=N`, and `--first-call=<folder>` (given by 執行 to the
  // process it starts for a first call).
  const int 忙碌數 = 取出(argc, argv, "--busy").toInt();
  const QString 首次資料夾 = QString::fromLocal8Bit(取出(argc, argv, "--first-call"));
  if (!首次資料夾.isEmpty()) {
    g_量首次 = true;
    設定.資料夾 = 首次資料夾;
    設定.產生資料 = false;
  }
  if (設定.應用程式) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_original = qInstallMessageHandler(quietOffscreen);
    app_ = std::make_unique<QApplication>(argc, argv);
    platform::initWindows();
    platform::setScreenSize(1024, 768);
  }
  if (設定.資料夾.isEmpty()) {
    dir_.emplace();
    if (!dir_->isValid()) return;
    資料夾_ = dir_->path();
  } else {
    資料夾_ = 設定.資料夾;
  }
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
  g_資料夾 = 資料夾_;
  // A fresh process for a first call runs beside the busy processes of the
  // one that started it.
  if (忙碌數 > 0 && !g_量首次) 忙碌_ = std::make_unique<忙碌程序>(忙碌數);
  就緒_ = true;
}

啟動::~啟動() {
  if (忙碌_) 記下忙碌(忙碌_->執行中());
  忙碌_.reset();
  g_資料夾.clear();
  platform::unloadAll();
  處理事件();
  platform::setMessageBoxHandler(nullptr);
  platform::setClock(nullptr);
  platform::useVirtualTime(false);
  if (app_) platform::setScreenSize(0, 0);
  platform::setProgramFolder(QString());
}

int 再執行(const std::vector<std::string>& 參數, std::string* 輸出) {
  輸出->clear();
  int fds[2];
  if (pipe(fds) != 0) {
    *輸出 = std::strerror(errno);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<std::string> 字(1, program_invocation_name);
  字.insert(字.end(), 參數.begin(), 參數.end());
  std::vector<char*> args;
  for (std::string& a : 字) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  const int err = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) 輸出->append(buf, size_t(n));
  close(fds[0]);
  if (err != 0) {
    *輸出 = std::strerror(err);
    return -1;
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid ? status : -1;
}

void 沒有檔案時(const QString& 檔, const std::function<void()>& 做) {
  const QByteArray 原 = platform::readAll(檔);
  platform::deleteFile(檔);
  做();
  platform::replaceFile(檔, 原);
}

int 啟動::訊息數() const { return g_boxes; }
bool 啟動::量首次() { return g_量首次; }
QString 啟動::現用資料夾() { return g_資料夾; }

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
