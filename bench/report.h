#pragma once
// A console reporter that also keeps each benchmark's time in seconds by
// name, so that a program can print ratios of two rows measured in one run.
#include <benchmark/benchmark.h>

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

}  // namespace bench
