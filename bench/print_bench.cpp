// Times of printing a long list from the list-printing page, each beside
// building the same pages on the recording printer in the same run plus the
// same print of an empty list (its heading line alone: what a PDF or the
// print system costs whatever the list, which the recorder never pays): the
// whole job made as a PDF (what is handed to a print queue, or the file
// when no printer is installed), and, with SHOP_BENCH_PRINT_SYSTEM=1, sent
// to the print system's default queue (point CUPS_SERVER at a test server:
// tests/print_system/run.sh starts one and runs a program against it). The
// same for a list printed once (new texts each time) as a PDF and on the
// recorder, and a delivery note of three rows as the main window prints it
// after a sale. Through the print system the program waits only until the
// job is taken: a note is due within 0.3 s, and a list within three times
// the recorder's time plus one round trip to the print system (timed as
// the question which printer is the default), both when the printer was
// asked just before and as the first print after a pause (the printer's
// state and paper asked before the pages are laid out). On a queue driven by a
// printer's PPD, with its filters (one command line):
//   tests/print_system/run.sh sh -c
//     'lpadmin -d ppd_a4 && SHOP_BENCH_PRINT_SYSTEM=1 build/release/bench/print_bench'
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "data_store/data_store.h"
#include "platform/windows/printer.h"
#include "ui_common/delivery_note_layout.h"
#include "report.h"
#include "start_up.h"
#include "system_windows/list_print.h"
#include "system_windows/register.h"

namespace {

using namespace platform;

// The purchases window's list, as the page finds it.
struct 進貨商窗 : Form {
  ListBox 進貨清單{this, "進貨清單"};
};

system_windows::P_列印* 頁 = nullptr;
進貨商窗* 清單視窗 = nullptr;

// The list's rows; 批 makes every row's text differ from another batch's
// (a list never printed before: nothing of it measured yet).
void 填入(int 列數, int 批 = 0) {
  清單視窗->進貨清單.Clear();
  清單視窗->進貨清單.AddItem(QStringLiteral("日期          廠商        品名          數量    金額"));
  for (int i = 1; i < 列數; ++i)
    清單視窗->進貨清單.AddItem(QStringLiteral("2024年5月%1日  甲商行      紅茶葉 %2 號   %3      %4")
                                   .arg(i % 28 + 1)
                                   .arg(i)
                                   .arg(i % 7 + 1)
                                   .arg(i * 35 + 批 * 100000));
}

// One print of the list: the page's print button as a click runs it.
void 印一次() {
  頁->Tag = QStringLiteral("10");
  頁->確定列印_Click();
}

void 清單列印_記錄器(benchmark::State& state) {
  auto 記錄器 = std::make_shared<RecordingPrinter>();
  setPrinterBackend(記錄器);
  填入(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    印一次();
    記錄器->documents.clear();
  }
}

// The print system is used only when asked for (otherwise skipped).
bool 列印系統開啟(benchmark::State& state) {
  if (qEnvironmentVariable("SHOP_BENCH_PRINT_SYSTEM") == QStringLiteral("1")) return true;
  state.SkipWithError("SHOP_BENCH_PRINT_SYSTEM=1 not set");
  for (auto _ : state) {
  }
  return false;
}

// A new list each time (its filling not timed): every row measured and
// shaped afresh, as when a list is printed once.
enum class 方式 { 記錄器, PDF, 列印系統 };
// 初次: every print as the first after a pause, what the printer answered
// for the last print forgotten (its paper and state asked again before the
// pages are laid out).
void 新清單列印(benchmark::State& state, 方式 m, bool 初次 = false) {
  if (m == 方式::列印系統 && !列印系統開啟(state)) return;
  auto 記錄器 = std::make_shared<RecordingPrinter>();
  if (m == 方式::記錄器) setPrinterBackend(記錄器);
  else setPrinterBackend(makeSystemPrinter(m == 方式::PDF));
  static int 批 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    填入(static_cast<int>(state.range(0)), ++批);
    if (初次) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    state.ResumeTiming();
    印一次();
    記錄器->documents.clear();
  }
}
void 新清單列印_記錄器(benchmark::State& state) { 新清單列印(state, 方式::記錄器); }
void 新清單列印_PDF(benchmark::State& state) { 新清單列印(state, 方式::PDF); }
void 新清單列印_列印系統(benchmark::State& state) { 新清單列印(state, 方式::列印系統); }
void 新清單初次列印_列印系統(benchmark::State& state) { 新清單列印(state, 方式::列印系統, true); }

void 清單列印_PDF(benchmark::State& state) {
  setPrinterBackend(makeSystemPrinter(true));
  填入(static_cast<int>(state.range(0)));
  for (auto _ : state) 印一次();
}

void 清單列印_列印系統(benchmark::State& state) {
  if (!列印系統開啟(state)) return;
  setPrinterBackend(makeSystemPrinter());
  填入(static_cast<int>(state.range(0)));
  for (auto _ : state) 印一次();
}

// A delivery note of three rows, as the main window prints it after a sale:
// the pages laid out for the printer's paper, then sent.
void 出貨單列印(benchmark::State& state, 方式 m) {
  if (m == 方式::列印系統 && !列印系統開啟(state)) return;
  namespace ds = data_store;
  ds::列印記錄表[0] = {"7", "標楷體", "14", "100", "A4", "0", "0", "出貨單", "200", "300",
                       "955", "300", "0", "0", "0", "101", "12"};
  ds::列印記錄筆數 = 1;
  ds::列印記憶[0] = QStringLiteral("7");
  ds::設定值[16] = QStringLiteral("001010001100");
  ui_common::出貨資料 資料;
  for (int i = 1; i <= 3; ++i)
    資料.列.push_back({QStringLiteral("471000%1").arg(i), QStringLiteral("綠茶"), QStringLiteral("600ml"), 1.0 * i,
                       platform::Currency::fromDouble(40.0 * i)});
  auto 記錄器 = std::make_shared<RecordingPrinter>();
  if (m == 方式::記錄器) setPrinterBackend(記錄器);
  else setPrinterBackend(makeSystemPrinter(m == 方式::PDF));
  for (auto _ : state) {
    Printer.Orientation = ui_common::出貨單方向();
    const ui_common::出貨單 單 = ui_common::排列出貨單(資料, 9000, Printer.ScaleHeight);
    if (const Result r = ui_common::列印出貨單頁(單, 0); !r) state.SkipWithError(r.error.toStdString().c_str());
    記錄器->documents.clear();
  }
}
void 出貨單列印_記錄器(benchmark::State& state) { 出貨單列印(state, 方式::記錄器); }
void 出貨單列印_列印系統(benchmark::State& state) { 出貨單列印(state, 方式::列印系統); }

// One round trip to the print system: which printer is the default.
void 列印系統往返(benchmark::State& state) {
  if (!列印系統開啟(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(systemPrinterName());
}

}  // namespace

BENCHMARK(出貨單列印_記錄器)->Unit(benchmark::kMillisecond);
BENCHMARK(出貨單列印_列印系統)->Unit(benchmark::kMillisecond);
BENCHMARK(列印系統往返)->Unit(benchmark::kMillisecond);
BENCHMARK(清單列印_記錄器)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(清單列印_PDF)->Arg(1)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(清單列印_列印系統)->Arg(1)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(新清單列印_記錄器)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(新清單列印_PDF)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(新清單列印_列印系統)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(新清單初次列印_列印系統)->Arg(600)->Iterations(6)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().不產生資料());
  if (!start) return 1;
  system_windows::registerWindows();
  addWindow<進貨商窗>("進貨商窗");
  清單視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
  頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));

  const auto s = bench::執行(argc, argv);

  // Each against the same pages on the recorder plus an empty list the same
  // way. A row for a run that did not (no print system asked for, or a print
  // that failed) gives the reason and no figures.
  bench::印出比較(s, {
      {"list of 60 rows, PDF", "清單列印_PDF/60", "清單列印_記錄器/60", "清單列印_PDF/1"},
      {"list of 600 rows, PDF", "清單列印_PDF/600", "清單列印_記錄器/600", "清單列印_PDF/1"},
      {"list of 60 rows, print system", "清單列印_列印系統/60", "清單列印_記錄器/60", "清單列印_列印系統/1"},
      {"list of 600 rows, print system", "清單列印_列印系統/600", "清單列印_記錄器/600", "清單列印_列印系統/1"},
      {"new list of 600 rows, PDF", "新清單列印_PDF/600", "新清單列印_記錄器/600", "清單列印_PDF/1"},
      {"new list of 600, print system", "新清單列印_列印系統/600", "新清單列印_記錄器/600", "清單列印_列印系統/1"},
  });
  // Through the print system: the note within 0.3 s, the list within three
  // times the recorder plus one round trip.
  if (s.選了("出貨單列印_列印系統") && s.選了("列印系統往返")) {
    std::printf("\n%-36s %12s %12s %8s\n", "through the print system", "time ms", "limit ms", "within");
    if (!s.印出未執行("delivery note, 3 rows", {"出貨單列印_列印系統", "列印系統往返"}, 36)) {
      const double 單 = s.at("出貨單列印_列印系統");
      std::printf("%-36s %12.3f %12.3f %8s\n", "delivery note, 3 rows", 單 * 1e3, 300.0, 單 <= 0.3 ? "yes" : "NO");
    }
    const std::string 記錄 = "新清單列印_記錄器/600";
    for (const auto& [名, 說明] : {std::pair<std::string, const char*>{"新清單列印_列印系統/600", "list of 600 rows, new"},
                                   {"新清單初次列印_列印系統/600/iterations:6", "the same, first print"}}) {
      if (s.印出未執行(說明, {名, 記錄, "列印系統往返"}, 36) || !s.count(名) || !s.count(記錄) ||
          !s.count("列印系統往返"))
        continue;
      const double 限 = 3 * (s.at(記錄) + s.at("列印系統往返"));
      std::printf("%-36s %12.3f %12.3f %8s\n", 說明, s.at(名) * 1e3, 限 * 1e3, s.at(名) <= 限 ? "yes" : "NO");
    }
  }
  return 0;
}
