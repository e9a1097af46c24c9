// A bench program for the tests of the bench programs' shared support (no
// data, no windows): 首次慢 takes 40 ms the first time a process calls it
// and 1 ms every later time, and writes the number of each process that
// calls it to the file BENCH_PROBE_PIDS names; 底線 takes 1 ms. Its one
// table row sets the first against the second; with BENCH_PROBE_MEMORY set
// it also says a memory row of fixed figures.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "floors.h"
#include "report.h"
#include "start_up.h"

namespace {

// Busy for that long by the clock (a run's minimum time counts processor
// time: a sleep would make it long).
void 忙(int ms) {
  const auto 到 = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < 到) {
  }
}

void 首次慢(benchmark::State& state) {
  static bool 來過 = false;
  if (!來過)
    if (const char* 檔 = std::getenv("BENCH_PROBE_PIDS"))
      if (FILE* f = std::fopen(檔, "a")) {
        std::fprintf(f, "%d\n", int(getpid()));
        std::fclose(f);
      }
  for (auto _ : state) {
    忙(來過 ? 1 : 40);
    來過 = true;
  }
}

void 底線(benchmark::State& state) {
  for (auto _ : state) 忙(1);
}

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().不產生資料().不用應用程式());
  if (!start) return 1;
  bench::登記({{"首次慢", 首次慢}, {"底線", 底線}});
  const auto s = bench::執行(argc, argv);
  bench::印出比較(s, {{"probe", "首次慢", "底線"}});
  // With BENCH_PROBE_MEMORY set, a memory row of fixed figures too.
  if (std::getenv("BENCH_PROBE_MEMORY")) bench::記下記憶體("probe step", {1, 2, 3, 4, 5});
  return 0;
}
