// Times of the records window's work at capacity, each beside its floor in
// the same run: reading the same bytes and decoding them from code page 950
// (lists and reads), and for a deletion or a return also encoding the
// same text again and writing it (the month, and the goods and stock files
// a return rewrites). The year's file query and its floor also count their
// page faults and instructions.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "busy.h"
#include "data_store/data_store.h"
#include "floors.h"
#include "generator.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "report.h"
#include "start_up.h"
#include "sales_records/records.h"
#include "sales_records/records_window.h"

namespace {

using namespace data_store;
using namespace sales_records;

const QString 一月 = 出售記錄檔名(bench::年份, 1);

using bench::讀取解碼;
using bench::讀寫;

// The window itself, as the user has it: its lists are filled by its own
// code (the read, the column boxes ticked, the aligned lines put into the
// list box).
查詢記錄& 視窗() { return bench::顯示視窗<查詢記錄>(); }

// The daily window's month, as a click on a month reads it.
void 每日一個月(benchmark::State& state) {
  查詢記錄& w = 視窗();
  for (auto _ : state) w.讀取本月出售資料(bench::年份, 1);
  state.counters["lines"] = w.交易清單.listCount();
}

// The file query's month: the read's timer, then the layout's timer.
void 查詢一個月(benchmark::State& state) {
  查詢記錄& w = 視窗();
  for (auto _ : state) {
    w.讀取年 = bench::年份;
    w.讀取月 = 1;
    w.讀取查詢檔案_Timer();
    w.自動並排.Enabled = false;
    w.排列清單();
  }
  state.counters["lines"] = w.紀錄清單.listCount();
}

// The read alone, without the list's lines.
void 讀取查詢一個月(benchmark::State& state) {
  查詢表 t;
  for (auto _ : state) 讀取月份(bench::年份, 1, false, t);
}

// The year chosen in its box, as the user chooses it (the click clears the
// list, then the read's timer runs), then the layout's timer.
void 查詢一年(benchmark::State& state) {
  查詢記錄& w = 視窗();
  w.詳細查年.Text = QString::number(bench::年份) + u'年';
  const bench::成本計數 成本;
  for (auto _ : state) {
    w.詳細查年_Click();
    w.整年讀取_Timer();
    w.自動並排.Enabled = false;
    w.排列清單();
  }
  成本.記入(state);
  state.counters["lines"] = w.紀錄清單.listCount();
}

void 一天的交易(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取每日交易(bench::年份, 1, 5, false));
}

void 底線_一個月(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(一月);
}
void 底線_一年(benchmark::State& state) {
  const bench::成本計數 成本;
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(出售記錄檔名(bench::年份, m));
  成本.記入(state);
}

// A deletion and a return of a line in the middle of the month; the files
// a return changes are put back (untimed) before each.
bench::原檔 三檔() { return bench::原檔{一月, 出售設定檔, 庫存商品檔}; }

列出出售記錄 中間行() {
  查詢表 t;
  讀取月份(bench::年份, 1, false, t);
  return t.列[t.列.size() / 2].列出();
}

void 刪除一行(benchmark::State& state) {
  const bench::原檔 f = 三檔();
  const 列出出售記錄 行 = 中間行();
  for (auto _ : state) {
    state.PauseTiming();
    f.還原();
    state.ResumeTiming();
    if (刪除記錄(行) != 動作結果::完成) state.SkipWithError("not deleted");
  }
  f.還原();
}

void 退回一行(benchmark::State& state) {
  const bench::原檔 f = 三檔();
  const 列出出售記錄 行 = 中間行();
  for (auto _ : state) {
    state.PauseTiming();
    f.還原();
    讀取出售設定();
    讀取庫存資料();
    state.ResumeTiming();
    if (退回記錄(行) != 動作結果::完成) state.SkipWithError("not returned");
  }
  f.還原();
}

void 底線_刪除(benchmark::State& state) {
  for (auto _ : state) 讀寫(一月);
}
void 底線_退回(benchmark::State& state) {
  for (auto _ : state) {
    讀寫(一月);
    讀寫(出售設定檔);
    讀寫(庫存商品檔);
  }
}

}  // namespace

BENCHMARK(每日一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(查詢一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(讀取查詢一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(查詢一年)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一年)->Unit(benchmark::kMillisecond);
BENCHMARK(一天的交易)->Unit(benchmark::kMillisecond);
BENCHMARK(刪除一行)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_刪除)->Unit(benchmark::kMillisecond);
BENCHMARK(退回一行)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_退回)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;

  const auto s = bench::執行(argc, argv);
  platform::unloadAll();

  bench::印出比較(s, {
      {"daily list, a month", "每日一個月", "底線_一個月"},
      {"file query, a month", "查詢一個月", "底線_一個月"},
      {"file query, a month's read alone", "讀取查詢一個月", "底線_一個月"},
      {"file query, a year", "查詢一年", "底線_一年"},
      {"a day's transactions", "一天的交易", "底線_一個月"},
      {"delete a line", "刪除一行", "底線_刪除"},
      {"return a line", "退回一行", "底線_退回"},
  });
  return 0;
}
