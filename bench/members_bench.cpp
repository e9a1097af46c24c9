// Times of the member window's work at capacity (32,500 members; a year of
// month files where every fourth line names one member), each beside its
// floor in the same run: reading and decoding the same files. Opening the
// window at capacity is set beside that floor plus the same window opened
// on an empty member file (building its controls is no data work).
#include <benchmark/benchmark.h>

#include "data_store/members.h"
#include "floors.h"
#include "data_store/sales_files.h"
#include "generator.h"
#include "members/member_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "report.h"
#include "shop_files.h"
#include "start_up.h"

namespace {

namespace ds = data_store;
using members::會員視窗;

QByteArray 滿檔, 空檔;

using bench::讀取解碼;

// The window opened and its two start-up timers run; then unloaded.
void 開啟一次() {
  bench::開啟一次<會員視窗>(500, [](會員視窗& w) { benchmark::DoNotOptimize(w.現有客戶清單.listCount()); });
}

void 開啟視窗(benchmark::State& state) {
  for (auto _ : state) 開啟一次();
}

void 開啟空視窗(benchmark::State& state) {
  platform::replaceFile(ds::會員客戶檔, 空檔);
  for (auto _ : state) 開啟一次();
  platform::replaceFile(ds::會員客戶檔, 滿檔);
}

void 底線_會員檔(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(ds::會員客戶檔);
    讀取解碼(ds::積分優惠檔);
  }
}

會員視窗& 開著的視窗() { return bench::顯示視窗<會員視窗>(500); }

// A keystroke in the name search: the box's text changes, the first
// member beginning with it is chosen (his purchases are listed too).
void 搜尋一鍵(benchmark::State& state) {
  會員視窗& w = 開著的視窗();
  int i = 0;
  for (auto _ : state) w.查詢資料(1).Text = ++i % 2 ? QStringLiteral("會員3250") : QStringLiteral("會員325");
}

// The member file read (the year's files the choice then reads are added
// when the ratios are printed).
void 底線_搜尋(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(ds::會員客戶檔);
}

void 會員消費(benchmark::State& state) {
  會員視窗& w = 開著的視窗();
  w.選定會員 = 0;
  // The list's first lines drawn in the process load their font once; a
  // run of that first call alone would time the font.
  w.讀取購買史();
  for (auto _ : state) w.讀取購買史();
  state.counters["lines"] = w.消費清單.listCount();
}

void 底線_一年(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(ds::出售記錄檔名(bench::年份, m));
}

// The store's reader of the member file alone (what the window's open
// spends reading).
void 讀會員檔(benchmark::State& state) {
  for (auto _ : state) {
    auto f = ds::讀取會員客戶檔(ds::會員容量);
    benchmark::DoNotOptimize(f);
    ds::放開會員表(f.記錄);
  }
}
BENCHMARK(開啟視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟空視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_會員檔)->Unit(benchmark::kMillisecond);
BENCHMARK(讀會員檔)->Unit(benchmark::kMillisecond);
BENCHMARK(搜尋一鍵)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_搜尋)->Unit(benchmark::kMillisecond);
BENCHMARK(會員消費)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一年)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;
  if (bench::啟動::量首次()) {
    滿檔 = platform::readAll(ds::會員客戶檔);
  } else {
    滿檔 = bench::產生會員();
    // The process's first window loads fonts and pictures once; a run of
    // the first open alone would time that, not the window (one iteration
    // when it passes the minimum time).
    開啟一次();
  }

  const auto s = bench::執行(argc, argv);
  platform::unloadAll();

  // The window at capacity against reading its files plus the same window
  // on an empty file.
  bench::結果 t = s;
  t.算出("底線_開啟", {{"底線_會員檔", 1}, {"開啟空視窗", 1}});
  // A keystroke that chooses a member lists his purchases: the year's files.
  t.算出("底線_搜尋", {{"底線_搜尋", 1}, {"底線_一年", 1}});
  bench::印出比較(t, {
      {"member window opened", "開啟視窗", "底線_開啟"},
      {"  the member file's reader", "讀會員檔", "底線_會員檔"},
      {"a search keystroke", "搜尋一鍵", "底線_搜尋"},
      {"a member's purchases", "會員消費", "底線_一年"},
  });
  return 0;
}
