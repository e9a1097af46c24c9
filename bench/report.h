#pragma once
// A console reporter that also keeps each benchmark's time in seconds by
// name, so that a program can print ratios of two rows measured in one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

class 收集報告 : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  // With repetitions the median counts; without, the one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.iterations <= 0 || !(median || r.run_type == Run::RT_Iteration)) continue;
      if (!median && r.repetitions > 1) continue;
      seconds[r.run_name.str()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
  }
};

// Runs the benchmarks the command line chooses, printing them as usual, and
// gives each one's time in seconds by name.
inline std::map<std::string, double> 執行(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  收集報告 reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return std::move(reporter.seconds);
}

// One row of the ratio table: an operation beside its floor, both by the
// benchmark's name; with `加上` the floor is the two runs together.
struct 比較 {
  const char* 名稱;
  const char* 操作;
  const char* 底線;
  const char* 加上 = nullptr;
};

// The table of operation, time, floor and ratio; a row whose two runs were
// not both chosen is left out.
inline void 印出比較(const std::map<std::string, double>& s, std::initializer_list<比較> rows) {
  std::printf("\n%-32s %12s %12s %8s\n", "operation", "time ms", "floor ms", "ratio");
  for (const 比較& r : rows) {
    const auto 操作 = s.find(r.操作), 底線 = s.find(r.底線);
    const auto 加上 = r.加上 ? s.find(r.加上) : s.end();
    if (操作 == s.end() || 底線 == s.end() || (r.加上 && 加上 == s.end())) continue;
    const double 底 = 底線->second + (r.加上 ? 加上->second : 0.0);
    std::printf("%-32s %12.3f %12.3f %8.2f\n", r.名稱, 操作->second * 1e3, 底 * 1e3, 操作->second / 底);
  }
}

}  // namespace bench
