// The till as a shop meets it, at capacity, and the memory a day's use
// takes. Each run is a fresh process of this program that starts the
// program's own way (sales_screen::開始程式 with every window in the window
// catalog, as main() does, on the offscreen platform with real timers and
// files synced, and with the memory setting ./run gives the program) in a
// folder of capacity-sized data (goods, stock, a year of sales, and the
// files of the day's windows), with today in the data's year:
//   - start: from the process's start to the window taking a barcode (the
//     first reload done, the barcode box shown and enabled, the event loop
//     idle), set against the start-up's timers (250 ms second start step +
//     150 ms reload) plus 100 ms;
//   - then the shop stands idle (2 s), and the first sale goes through the
//     checkout as a cashier makes it: five items scanned into the barcode
//     box, Enter, the amount typed and Enter; the time of that last Enter
//     (the sale stored and the screen reset) is set beside the same Enter of
//     the steady sales that follow in the same process, each after 1 s idle;
//   - then the day goes on: every window of the main window's buttons opened
//     by its button and closed by the window system (which leaves by the
//     window's exit), one after the other, ten rounds with a sale between,
//     then a year queried in the records window (its file query, the year
//     chosen in its box) and the window closed again;
//   - the process's memory at each step: once started (after the idle time
//     that makes the bytes of the next save, before the first sale), after
//     the sales, after the first round of windows, after the tenth, with the
//     year's list shown and after its window closed: the peak so far
//     (VmHWM), the resident memory (VmRSS) and its anonymous part (RssAnon,
//     without the pages of fonts and code), the heap in use and the freed
//     heap in the allocator's lists (mallinfo2; resident, or given back to
//     the system and still the heap's); and the time, the processor time
//     and the page faults of the year's read.
// Prints each run's figures and the medians over the runs (1, or --runs=N).
//
//   till_bench [--runs=N]          runs N children, prints the tables
//   till_bench --child <folder>    one run in that folder (for a profiler)
// TILL_IDLE_MS=<ms> sets the idle time before each later sale; TILL_SALES=<n>
// makes n more sales after the six, the memory before them and after every
// 250 printed on stderr (a sale's memory that stays shows); TILL_TRACE=1
// prints the start and end of each sale's Enter on the monotonic clock in s
// (to cut a profile taken with perf record -k mono).
#include <QApplication>
#include <QDate>
#include <QDateTime>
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

#include "app/windows.h"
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
#include "sales_records/records_window.h"
#include "report.h"
#include "shop_files.h"
#include "start_up.h"
#include "support/memory.h"

#include <sys/resource.h>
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
constexpr int 視窗輪數 = 10;
// When the memory is read: ready, after the sales, after the first round
// of windows and after the last, with the year's list shown and after its
// window closed.
constexpr int 記憶體時點 = 6;
const char* const 時點名[記憶體時點] = {
    "ready for a barcode",          "after the six sales",
    "each button's window, once",   "the same, ten rounds",
    "a year listed (records)",      "the records window closed",
};
// Where the memory figures start in a run's numbers: after the start's five
// and the sales.
constexpr int 記憶體起 = 5 + 1 + 穩定筆數;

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

// The process's memory now, in MiB: the peak resident so far (VmHWM), the
// resident (VmRSS) and its anonymous part (RssAnon: the heap, stacks and
// the like, without the pages of fonts and code read from files), 0 where
// the system does not tell them; the heap in use (in the heap's chunks and
// in blocks mapped apart) and the freed heap the allocator keeps.
struct 記憶體 {
  double 峰值 = 0, 常駐 = 0, 匿名 = 0, 使用中 = 0, 空閒 = 0;
};
constexpr int 記憶體欄 = 5;

記憶體 記憶體現況() {
  constexpr double MiB = 1 << 20;
  return {shoptest::statusBytes("VmHWM") / MiB, shoptest::statusBytes("VmRSS") / MiB,
          shoptest::statusBytes("RssAnon") / MiB, shoptest::heapInUse() / MiB, shoptest::heapFreeKept() / MiB};
}

// The process's processor time so far (its threads', the kernel's for it),
// in ms.
double 處理器毫秒() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The process's page faults so far.
long 頁錯誤數() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt + u.ru_majflt;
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

// The window one of the main window's buttons opened: the one other
// window on screen (null when there is none).
platform::Form* 開啟的視窗(主視窗& w) {
  for (const QString& 名 : platform::windowNames()) {
    platform::Form* f = platform::findWindow(名);
    if (f && f != &w && f->Visible) return f;
  }
  return nullptr;
}

// A button of the main window (1..9) released, as a click opens its window;
// the window opened, or null (the reason printed).
platform::Form* 按功能鈕(主視窗& w, int k) {
  platform::runHandler(&w, [&] { w.功能按鈕_MouseUp(k); });
  platform::Form* f = 開啟的視窗(w);
  if (!f || w.Visible) std::fprintf(stderr, "button %d opened no window\n", k);
  return f && !w.Visible ? f : nullptr;
}

// A window closed by the window system (its close box), which leaves by
// the window's exit, then the main window back for `ms`: false (the reason
// printed) when the window stays or the main window is not back, its
// reload done, by then.
bool 關閉(主視窗& w, platform::Form* f, int ms) {
  f->hostWidget()->close();
  閒置(ms);
  if (開啟的視窗(w) || !w.Visible || w.讀取檔案.Enabled || w.目前狀態() != 主視窗::狀態::出售待命) {
    std::fprintf(stderr, "a window did not close back to the till\n");
    return false;
  }
  return true;
}

// Each window of the main window's buttons opened by its button, looked at
// for a moment (its delayed start-up steps run) and closed, the main window
// back (its reload done) before the next.
constexpr int 看視窗 = 400, 看主視窗 = 400;
bool 一輪視窗(主視窗& w) {
  for (int k = 1; k <= 9; ++k) {
    platform::Form* f = 按功能鈕(w, k);
    if (!f) return false;
    閒置(看視窗);
    if (!關閉(w, f, 看主視窗)) return false;
  }
  return true;
}

// A year queried in the records window (button 8) as the user asks it:
// the file query chosen in its function box, then the year in its box (the
// click clears the list and starts the read's timer, run here at once);
// the read's time in ms, its processor time (ms) and page faults in *成本,
// the window then left on screen until its list is laid out. Negative (the
// reason printed) when it could not be asked.
double 查詢一年(主視窗& w, double 成本[2]) {
  using sales_records::查詢記錄;
  auto* r = dynamic_cast<查詢記錄*>(按功能鈕(w, 8));
  if (!r) return -1;
  閒置(看視窗);
  const auto 選 = [](platform::ComboBox& c, const QString& text) {
    for (int i = 0; i < c.listCount(); ++i)
      if (c.List(i) == text) {
        platform::runHandler(c.form(), [&] { c.ListIndex = i; });
        return true;
      }
    return false;
  };
  // The panel's month read first (its file list selects a month, read on a
  // timer), as a person looks at the panel before choosing the year.
  const bool 查詢 = 選(r->查詢功能, QStringLiteral("檔案查詢"));
  閒置(看視窗);
  if (!查詢 || !選(r->詳細查年, QString::number(bench::年份) + u'年') || !r->整年讀取.Enabled) {
    std::fprintf(stderr, "the records window took no year to query\n");
    return -2;
  }
  r->整年讀取.Enabled = false;
  const long f0 = 頁錯誤數();
  const double c0 = 處理器毫秒(), t0 = 現在毫秒();
  platform::runHandler(r, [r] { r->整年讀取_Timer(); });
  const double t = 現在毫秒() - t0;
  成本[0] = 處理器毫秒() - c0;
  成本[1] = double(頁錯誤數() - f0);
  閒置(看視窗);
  if (r->紀錄清單.listCount() < 1000) {
    std::fprintf(stderr, "the year's list has %d lines\n", r->紀錄清單.listCount());
    return -3;
  }
  return t;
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
  if (!sales_screen::開始程式(app::registerAllWindows)) {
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
  記憶體 步[記憶體時點];
  for (int i = 0; i <= 穩定筆數; ++i) {
    閒置(i == 0 ? 2000 : 穩定閒置);
    if (i == 0) 步[0] = 記憶體現況();
    const double t = 一筆出售(w, 條碼);
    if (t < 0) {
      std::fprintf(stderr, "sale %d was not stored (%g)\n", i + 1, t);
      return 1;
    }
    出售.push_back(t);
  }
  步[1] = 記憶體現況();
  // TILL_SALES=N: N more sales (each after the same idle time), the memory
  // before them and after every 250 on stderr: a sale's memory that stays
  // shows as growth from one line to the next.
  if (const int 多 = qEnvironmentVariableIntValue("TILL_SALES"); 多 > 0) {
    const auto 記下 = [](int n) {
      const 記憶體 m = 記憶體現況();
      std::fprintf(stderr, "after %d more sales: peak %.2f resident %.2f anon %.2f heap in %.3f heap kept %.3f MiB\n",
                   n, m.峰值, m.常駐, m.匿名, m.使用中, m.空閒);
    };
    記下(0);
    for (int i = 1; i <= 多; ++i) {
      閒置(穩定閒置);
      if (一筆出售(w, 條碼) < 0) {
        std::fprintf(stderr, "more sale %d was not stored\n", i);
        return 1;
      }
      if (i % 250 == 0 || i == 多) 記下(i);
    }
  }
  // The day: every window of the buttons opened and closed, round after
  // round with a sale between, then a year queried.
  for (int 輪 = 1; 輪 <= 視窗輪數; ++輪) {
    if (輪 > 1) {
      閒置(穩定閒置);
      if (一筆出售(w, 條碼) < 0) {
        std::fprintf(stderr, "the sale before round %d of windows was not stored\n", 輪);
        return 1;
      }
    }
    if (!一輪視窗(w)) return 1;
    if (輪 == 1) 步[2] = 記憶體現況();
  }
  步[3] = 記憶體現況();
  double 一年成本[2] = {0, 0};
  const double 一年 = 查詢一年(w, 一年成本);
  if (一年 < 0) return 1;
  步[4] = 記憶體現況();
  if (platform::Form* r = 開啟的視窗(w); !r || !關閉(w, r, 看主視窗)) return 1;
  步[5] = 記憶體現況();

  std::printf("%.3f %.3f %.3f %.3f %.3f", 就緒 - 起點, 進入 - 起點, 應用 - 起點, 載入 - 起點, 就緒 - 載入);
  for (double t : 出售) std::printf(" %.3f", t);
  for (const 記憶體& m : 步) std::printf(" %.1f %.1f %.1f %.1f %.1f", m.峰值, m.常駐, m.匿名, m.使用中, m.空閒);
  std::printf(" %.3f %.3f %.0f\n", 一年, 一年成本[0], 一年成本[1]);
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
  // The day's windows at capacity too: the address book of 3,000 suppliers,
  // a year of 10,000 purchases, 32,500 members, 32,500 customers on account
  // (1,000 with settlement files) and 1,999 repair orders.
  bench::產生通訊簿();
  bench::產生進貨資料(start.資料夾(), 1, 10000, 999, 6000);
  bench::產生會員();
  bench::產生月結資料(true);
  bench::寫入維修檔(1999, -1);
  // The program writes its files itself; the generator's writes are on the
  // disk before the first run, as a shop's files are.
  ::sync();

  std::printf("%8s %10s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", "run", "start ms", "to main", "app made",
              "window", "to ready", "first ms", "steady ms", "peak MiB", "end MiB", "year ms");
  std::vector<std::vector<double>> runs;
  for (int r = 0; r < 次數; ++r) {
    std::vector<double> v = 執行一次(start.資料夾());
    if (v.size() != size_t(記憶體起 + 記憶體時點 * 記憶體欄 + 3)) {
      std::printf("%8d  not run (see the reason above)\n", r + 1);
      continue;
    }
    const double steady = 中位數({v.begin() + 6, v.begin() + 6 + 穩定筆數});
    std::printf("%8d %10.1f %10.1f %10.1f %10.1f %10.1f %10.2f %10.2f %10.1f %10.1f %10.1f\n", r + 1, v[0], v[1],
                v[2], v[3], v[4], v[5], steady, v[記憶體起], v[記憶體起 + 記憶體欄], v[v.size() - 3]);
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
  std::printf("%-44s %10.1f\n", "a year's read (records window) after the day", 欄(runs[0].size() - 3));
  std::printf("%-44s %10.1f\n", "  its processor time (ms)", 欄(runs[0].size() - 2));
  std::printf("%-44s %10.0f\n", "  its page faults", 欄(runs[0].size() - 1));
  std::printf("\n%-30s %8s %9s %8s %8s %8s\n", "memory MiB (median of the runs)", "peak", "resident", "anon",
              "heap in", "heap kept");
  for (int j = 0; j < 記憶體時點; ++j) {
    std::printf("%-30s", 時點名[j]);
    for (int k = 0; k < 記憶體欄; ++k) std::printf(" %*.1f", k == 1 ? 9 : 8, 欄(記憶體起 + j * 記憶體欄 + k));
    std::printf("\n");
  }
  std::printf("peak: VmHWM so far; resident: VmRSS; anon: RssAnon (without pages of files); heap in: in use;\n"
              "heap kept: freed heap in the allocator's lists, resident or given back to the system.\n");
  for (int j = 0; j < 記憶體時點; ++j) {
    const size_t i = size_t(記憶體起 + j * 記憶體欄);
    bench::記下記憶體(時點名[j], {欄(i), 欄(i + 1), 欄(i + 2), 欄(i + 3), 欄(i + 4)});
  }
  // For bench_all's table: the start is a first call against its timers;
  // the first sale against the steady ones, which are its repeated calls.
  bench::記下行("start to a window taking a barcode", 欄(0) / 1e3, (啟動計時器 + 啟動餘裕) / 1e3, NAN, NAN);
  bench::記下行("sale at the till (its Enter)", 中位數(首次) / 1e3, 中位數(穩定) / 1e3, 中位數(穩定) / 1e3, NAN);
  return 0;
}
