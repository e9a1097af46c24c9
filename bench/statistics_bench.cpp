// Times of the records window's statistics over a year at capacity (twelve
// month files of 20,000 lines), each beside its floor measured in the same
// run: reading the same files and decoding them from code page 950. Each
// run reads its files afresh, as the window does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>

#include "data_store/sales_files.h"
#include "generator.h"
#include "floors.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "report.h"
#include "start_up.h"
#include "sales_records/statistics.h"

namespace {

using namespace sales_records;

void 讀取解碼(int m) { bench::讀取解碼(data_store::出售記錄檔名(bench::年份, m)); }

void 底線_一年(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(m);
}
void 底線_一月(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(1);
}

void 商品統計_全部(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(商品統計({bench::年份, k查詢全部種類, QString(), 0, true}));
}
void 商品統計_每日(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(商品統計({bench::年份, k查詢全部種類, QString(), 1, true}));
}
void 收入統計_整年(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(每月收入統計(bench::年份, 0, true));
}
void 收入統計_一月(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(每月收入統計(bench::年份, 1, true));
}
void 年度分析(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取年度收入(bench::年份));
}

}  // namespace

BENCHMARK(底線_一年)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一月)->Unit(benchmark::kMillisecond);
BENCHMARK(商品統計_全部)->Unit(benchmark::kMillisecond);
BENCHMARK(商品統計_每日)->Unit(benchmark::kMillisecond);
BENCHMARK(收入統計_整年)->Unit(benchmark::kMillisecond);
BENCHMARK(收入統計_一月)->Unit(benchmark::kMillisecond);
BENCHMARK(年度分析)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;

  const auto s = bench::執行(argc, argv);

  bench::印出比較(s, {
      {"goods statistics, all, months", "商品統計_全部", "底線_一年"},
      {"goods statistics, all, days", "商品統計_每日", "底線_一年"},
      {"monthly income, year table", "收入統計_整年", "底線_一年"},
      {"monthly income, month table", "收入統計_一月", "底線_一月"},
      {"yearly analysis load", "年度分析", "底線_一年"},
  });
  return 0;
}
