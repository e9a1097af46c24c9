// A bench program for the tests of the bench programs' shared support (no
// data, no windows): 首次慢 counts 40 ms the first time a process calls it
// and 1 ms every later time, and writes the number of each process that
// calls it to the file BENCH_PROBE_PIDS names; 底線 counts 1 ms. The times
// are given to the benchmark library as each call's own (its manual time),
// not taken from the clock: a loaded machine that stops the process for a
// while changes no figure, so the tests check where each figure goes (which
// call, which process, which column), not how fast the machine is. Its one
// table row sets the first against the second; with BENCH_PROBE_MEMORY set
// it also says a memory row of fixed figures; with BENCH_PROBE_REFUSE set
// 首次慢's action is refused at its first call, as a bench row's action
// that did not happen (a save refused) ends its run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "report.h"
#include "start_up.h"

namespace {

void 首次慢(benchmark::State& state) {
  static bool 來過 = false;
  if (!來過)
    if (const char* 檔 = std::getenv("BENCH_PROBE_PIDS"))
      if (FILE* f = std::fopen(檔, "a")) {
        std::fprintf(f, "%d\n", int(getpid()));
        std::fclose(f);
      }
  const bool 拒絕 = std::getenv("BENCH_PROBE_REFUSE") != nullptr;
  for (auto _ : state) {
    if (拒絕) {
      state.SkipWithError("not stored");
      break;
    }
    state.SetIterationTime(來過 ? 0.001 : 0.040);
    來過 = true;
  }
}

void 底線(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(0.001);
}

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().不產生資料().不用應用程式());
  if (!start) return 1;
  benchmark::RegisterBenchmark("首次慢", 首次慢)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("底線", 底線)->UseManualTime()->Unit(benchmark::kMillisecond);
  const auto s = bench::執行(argc, argv);
  // (A benchmark timed by its own account is named so.)
  bench::印出比較(s, {{"probe", "首次慢/manual_time", "底線/manual_time"}});
  // With BENCH_PROBE_MEMORY set, a memory row of fixed figures too.
  if (std::getenv("BENCH_PROBE_MEMORY")) bench::記下記憶體("probe step", {1, 2, 3, 4, 5});
  return 0;
}
