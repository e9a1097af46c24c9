// The till as a shop meets it, at capacity. Each run is a fresh process of
// this program that starts the program's own way (sales_screen::開始程式, as
// main() does, on the offscreen platform with real timers and files synced;
// of the window catalog only the main window is listed, the others being
// entries the start never opens, and with the memory setting ./run gives
// the program) in a folder of capacity-sized data, with today in the data's
// year:
//   - start: from the process's start to the window taking a barcode (the
//     first reload done, the barcode box shown and enabled, the event loop
//     idle), set against the start-up's timers (250 ms second start step +
//     150 ms reload) plus 100 ms;
//   - then the shop stands idle (2 s), and the first sale goes through the
//     checkout as a cashier makes it: five items scanned into the barcode
//     box, Enter, the amount typed and Enter; the time of that last Enter
//     (the sale stored and the screen reset) is set beside the same Enter of
//     the steady sales that follow in the same process, each after 1 s idle;
//   - the process's peak memory (VmHWM) once started (after the idle time
//     that makes the bytes of the next save, before the first sale) and at
//     the end of the sales.
// Prints each run's figures and the medians over the runs (1, or --runs=N).
//
//   till_bench [--runs=N]          runs N children, prints the table
//   till_bench --child <folder>    one run in that folder (for a profiler)
// TILL_IDLE_MS=<ms> sets the idle time before each later sale; TILL_TRACE=1
// prints the start and end of each sale's Enter on the monotonic clock in s
// (to cut a profile taken with perf record -k mono).
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data_store/data_store.h"
#include "generator.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/memory_policy.h"
#include "platform/core/services.h"
#include "platform/core/shared_text.h"
#include "platform/windows/system.h"
#include "platform/windows/windows.h"
#include "sales_screen/main_window.h"
#include "sales_screen/register.h"
#include "report.h"
#include "start_up.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace ds = data_store;
using sales_screen::主視窗;

constexpr int 每筆列數 = 5;
constexpr int 穩定筆數 = 5;
constexpr int 啟動計時器 = 250 + 150;  // the second start step and the first reload
constexpr int 啟動餘裕 = 100;

double 現在毫秒() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A key pressed and released on the control, as the keyboard (or a
// scanner) gives it.
void 按鍵(platform::Control& c, Qt::Key key, const QString& text) {
  c.SetFocus();
  QWidget* target = QApplication::focusWidget();
  if (!target || !(target == c.widget() || c.widget()->isAncestorOf(target))) target = c.widget();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}
void 輸入(platform::Control& c, const QString& text) {
  for (QChar ch : text) {
    if (ch == u'\r') 按鍵(c, Qt::Key_Return, QStringLiteral("\r"));
    else if (ch.isDigit()) 按鍵(c, Qt::Key(Qt::Key_0 + ch.digitValue()), QString(ch));
    else 按鍵(c, Qt::Key_unknown, QString(ch));
  }
}

// The process's peak resident memory so far (VmHWM) in MiB; 0 where the
// system does not tell it.
double 峰值記憶體() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// The event loop runs for `ms` of real time.
void 閒置(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Goods whose barcode only they carry (a scan makes one row), spread over
// the table.
std::vector<QString> 條碼們() {
  std::vector<QString> out;
  QHash<QString, int> 次數;
  for (int i = 0; i < ds::出售商品筆數; ++i) ++次數[std::as_const(ds::出售商品表)[i].條碼編號];
  for (int i = 7; i < ds::出售商品筆數 && int(out.size()) < 每筆列數; i += 1999) {
    const QString& c = std::as_const(ds::出售商品表)[i].條碼編號;
    if (!c.isEmpty() && 次數.value(c) == 1) out.push_back(platform::joinedOwn({c}));
  }
  return out;
}

// One sale through the checkout; the time of the Enter that stores it, or
// a negative number when the sale was not stored.
double 一筆出售(主視窗& w, const std::vector<QString>& 條碼) {
  for (const QString& c : 條碼) 輸入(w.條碼編號, c + u'\r');
  if (w.帳目筆數 != static_cast<int>(條碼.size())) return -1;
  輸入(w.條碼編號, QStringLiteral("\r"));  // the checkout box
  if (!w.結算框.visible()) return -2;
  輸入(w.實收金額, QStringLiteral("9999999"));
  const double t0 = 現在毫秒();
  輸入(w.實收金額, QStringLiteral("\r"));
  const double t = 現在毫秒() - t0;
  if (qEnvironmentVariableIsSet("TILL_TRACE")) std::fprintf(stderr, "SALE %.6f %.6f\n", t0 / 1e3, (t0 + t) / 1e3);
  return w.帳目筆數 == 0 ? t : -3;
}

// One run: the program's start, idle time, the first sale and the steady
// ones. Prints "start first steady..." in ms on stdout, or an error on
// stderr with exit code 1.
int 子程序(int argc, char** argv, const char* folder, double 起點) {
  const double 進入 = 現在毫秒();
  platform::setMemoryPolicy();
  if (起點 <= 0) 起點 = 進入;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::setProgramFolder(QString::fromLocal8Bit(folder));
  platform::setScreenSize(1024, 768);
  const QDateTime today(QDate(bench::年份, 5, 15), QTime(10, 0));
  platform::setClock([today] { return today; });
  const double 應用 = 現在毫秒();
  if (!sales_screen::開始程式(sales_screen::registerWindows)) {
    std::fprintf(stderr, "the program ended at its start\n");
    return 1;
  }
  // Message boxes answer themselves (No to a question, OK to the rest): the
  // sale's "done" box among them. (The start put the real boxes in place.)
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
  });
  const double 載入 = 現在毫秒();
  主視窗& w = platform::instance<主視窗>();

  // Ready: the first event after the reload finds it done and the barcode
  // box taking keys (the bytes of the first save are then made in idle
  // slices, between which the window answers).
  struct 就緒檢查 : QObject {
    主視窗& w;
    QEventLoop 等待;
    double 就緒 = 0;
    explicit 就緒檢查(主視窗& win) : w(win) {}
    bool eventFilter(QObject*, QEvent*) override {
      if (就緒 > 0 || ds::出售商品筆數 == 0 || w.讀取檔案.Enabled) return false;
      if (w.目前狀態() != 主視窗::狀態::出售待命 || !w.條碼編號.visible() || !w.條碼編號.enabled()) return false;
      就緒 = 現在毫秒();
      等待.quit();
      return false;
    }
  } 檢查(w);
  qApp->installEventFilter(&檢查);
  QTimer::singleShot(10000, &檢查.等待, &QEventLoop::quit);
  檢查.等待.exec();
  qApp->removeEventFilter(&檢查);
  const double 就緒 = 檢查.就緒;
  if (就緒 == 0) {
    std::fprintf(stderr, "the window took no barcode within 10 s\n");
    return 1;
  }

  const std::vector<QString> 條碼 = 條碼們();
  if (int(條碼.size()) != 每筆列數) {
    std::fprintf(stderr, "no five goods with barcodes of their own\n");
    return 1;
  }
  // The idle time before each later sale: 1 s, or TILL_IDLE_MS (to see
  // a later sale after a longer pause).
  const int 穩定閒置 = qEnvironmentVariableIsSet("TILL_IDLE_MS") ? qEnvironmentVariableIntValue("TILL_IDLE_MS") : 1000;
  std::vector<double> 出售;
  double 啟動後峰值 = 0;
  for (int i = 0; i <= 穩定筆數; ++i) {
    閒置(i == 0 ? 2000 : 穩定閒置);
    if (i == 0) 啟動後峰值 = 峰值記憶體();
    const double t = 一筆出售(w, 條碼);
    if (t < 0) {
      std::fprintf(stderr, "sale %d was not stored (%g)\n", i + 1, t);
      return 1;
    }
    出售.push_back(t);
  }
  std::printf("%.3f %.3f %.3f %.3f %.3f", 就緒 - 起點, 進入 - 起點, 應用 - 起點, 載入 - 起點, 就緒 - 載入);
  for (double t : 出售) std::printf(" %.3f", t);
  std::printf(" %.1f %.1f\n", 啟動後峰值, 峰值記憶體());
  std::fflush(stdout);
  platform::unloadAll();
  return 0;
}

double 中位數(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One child run; its figures, or empty with the reason printed.
std::vector<double> 執行一次(const QString& folder) {
  char 起點[64];
  std::snprintf(起點, sizeof 起點, "--start=%.6f", 現在毫秒());
  std::string out;
  const int status = bench::再執行({"--child", folder.toLocal8Bit().toStdString(), 起點}, &out);
  if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "run failed (%s)\n", status < 0 ? out.c_str() : "see above");
    return {};
  }
  std::vector<double> v;
  for (const QString& s : QString::fromStdString(out).split(u' ', Qt::SkipEmptyParts)) v.push_back(s.toDouble());
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
    double 起點 = 0;
    if (argc >= 4 && std::strncmp(argv[3], "--start=", 8) == 0) 起點 = std::atof(argv[3] + 8);
    return 子程序(argc, argv, argv[2], 起點);
  }
  int 次數 = 1;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--runs=", 7) == 0) 次數 = std::max(1, std::atoi(argv[i] + 7));

  bench::啟動 start(argc, argv, bench::啟動設定().不用應用程式());
  if (!start) return 1;
  // The program writes its files itself; the generator's writes are on the
  // disk before the first run, as a shop's files are.
  ::sync();

  std::printf("%8s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", "run", "start ms", "to main", "app made",
              "window", "to ready", "first ms", "steady ms", "peak MiB", "end MiB");
  std::vector<std::vector<double>> runs;
  for (int r = 0; r < 次數; ++r) {
    std::vector<double> v = 執行一次(start.資料夾());
    if (v.size() != 5 + 1 + 穩定筆數 + 2) {
      std::printf("%8d  not run (see the reason above)\n", r + 1);
      continue;
    }
    const double steady = 中位數({v.begin() + 6, v.begin() + 6 + 穩定筆數});
    std::printf("%8d %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %10.2f %10.1f %10.1f\n", r + 1, v[0], v[1], v[2],
                v[3], v[4], v[5], steady, v[6 + 穩定筆數], v[7 + 穩定筆數]);
    runs.push_back(std::move(v));
  }
  std::printf("\n%-44s %10s %10s %8s\n", "operation (median of the runs)", "time ms", "against ms", "ratio");
  if (runs.empty()) {
    std::printf("%-44s not run: every run failed\n", "start, first sale");
    return 1;
  }
  auto 欄 = [&](size_t i) {
    std::vector<double> v;
    for (const auto& r : runs) v.push_back(r[i]);
    return 中位數(v);
  };
  std::vector<double> 首次比, 首次;
  for (const auto& r : runs) {
    首次.push_back(r[5]);
    首次比.push_back(r[5] / 中位數({r.begin() + 6, r.begin() + 6 + 穩定筆數}));
  }
  std::vector<double> 穩定;
  for (const auto& r : runs) 穩定.push_back(中位數({r.begin() + 6, r.begin() + 6 + 穩定筆數}));
  std::printf("%-44s %10.1f %10.1f %8.2f\n", "start to a window taking a barcode", 欄(0),
              double(啟動計時器 + 啟動餘裕), 欄(0) / (啟動計時器 + 啟動餘裕));
  std::printf("%-44s %10.1f %10.1f %8.2f\n", "  of which the window's start to ready", 欄(4),
              double(啟動計時器), 欄(4) / 啟動計時器);
  std::printf("%-44s %10.2f %10.2f %8.2f\n", "first sale at the till (its Enter)", 中位數(首次), 中位數(穩定),
              中位數(首次比));
  std::printf("%-44s %10.2f\n", "steady sale at the till (its Enter)", 中位數(穩定));
  std::printf("%-44s %10.1f\n", "peak memory once started (MiB)", 欄(6 + 穩定筆數));
  std::printf("%-44s %10.1f\n", "peak memory after the sales (MiB)", 欄(7 + 穩定筆數));
  // For bench_all's table: the start is a first call against its timers;
  // the first sale against the steady ones, which are its repeated calls.
  bench::記下行("start to a window taking a barcode", 欄(0) / 1e3, (啟動計時器 + 啟動餘裕) / 1e3, NAN, NAN);
  bench::記下行("sale at the till (its Enter)", 中位數(首次) / 1e3, 中位數(穩定) / 1e3, 中位數(穩定) / 1e3, NAN);
  return 0;
}
