// Times of the stocktaking sheet at capacity (10,000 lots): opening its
// print page (the sheet built and page 1 laid out and drawn), beside the
// floor of reading and decoding the stock file; and printing every page to
// the recording printer, beside that floor plus the same print of the sheet
// with no lots (its heading alone: what printing costs whatever the data).
// Prints every time and its ratio.
#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <memory>

#include "data_store/data_store.h"
#include "floors.h"
#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "report.h"
#include "start_up.h"
#include "stock/stock_window.h"

namespace {

namespace ds = data_store;
using stock::庫存管理;

std::shared_ptr<platform::RecordingPrinter> 記錄器;

庫存管理& 視窗() { return bench::顯示視窗<庫存管理>(200); }

void 底線_讀取庫存(benchmark::State& state) {
  for (auto _ : state) {
    QFile f(platform::path(ds::庫存商品檔));
    f.open(QIODevice::ReadOnly);
    QString text = platform::cp950::decode(f.readAll());
    benchmark::DoNotOptimize(text);
  }
}

// The sheet's button: every lot on the sheet, page 1 on the paper.
void 開啟盤點表(benchmark::State& state) {
  庫存管理& w = 視窗();
  for (auto _ : state) platform::runHandler([&w] { w.盤點列印_Click(); });
}

// 全部列印: the sheet built anew and every page sent to the recorder; with
// 無批 the stock table is taken as empty meanwhile (the sheet has its
// heading alone), the lots as read.
void 列印全部(benchmark::State& state, bool 無批) {
  庫存管理& w = 視窗();
  const int 筆數 = ds::庫存商品筆數;
  if (無批) ds::庫存商品筆數 = 0;
  w.盤點列印_Click();
  for (auto _ : state) {
    platform::runHandler([&w] { w.列印功能_MouseUp(1); });
    state.PauseTiming();
    state.counters["pages"] = 記錄器->documents.empty() ? 0 : static_cast<double>(記錄器->documents.back().pages.size());
    記錄器->documents.clear();
    state.ResumeTiming();
  }
  ds::庫存商品筆數 = 筆數;
}
void 列印全部頁(benchmark::State& state) { 列印全部(state, false); }
void 列印空盤點表(benchmark::State& state) { 列印全部(state, true); }

}  // namespace

BENCHMARK(底線_讀取庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟盤點表)->Unit(benchmark::kMillisecond);
BENCHMARK(列印全部頁)->Unit(benchmark::kMillisecond);
BENCHMARK(列印空盤點表)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(1));
  if (!start) return 1;
  記錄器 = std::make_shared<platform::RecordingPrinter>();
  platform::setPrinterBackend(記錄器);

  const auto s = bench::執行(argc, argv);

  bench::印出比較(s, {
      {"open the sheet, page 1", "開啟盤點表", "底線_讀取庫存"},
      {"print every page (recorder)", "列印全部頁", "底線_讀取庫存", "列印空盤點表"},
  });
  return 0;
}
