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

// Each benchmark's time in seconds by name, for the runs that completed. A
// run that ended in an error (skipped, or failed) has no time here, only its
// reason in 未完成: no table may show a time, a ratio or a verdict for what
// did not run.
struct 結果 : std::map<std::string, double> {
  std::map<std::string, std::string> 未完成;

  // Whether the command line chose this benchmark (run or not).
  bool 選了(const std::string& 名) const { return count(名) || 未完成.count(名); }
  // Why the first of these that did not run did not; null when all ran or
  // were not chosen.
  const std::string* 原因(std::initializer_list<std::string> 名) const {
    for (const std::string& n : 名)
      if (const auto it = 未完成.find(n); it != 未完成.end()) return &it->second;
    return nullptr;
  }
  // A figure made of others, each times its factor (two runs added as one
  // floor, a part taken off): not run when one of them did not, left out
  // when one was not chosen.
  void 算出(const std::string& 名, std::initializer_list<std::pair<std::string, double>> 項) {
    double 和 = 0;
    for (const auto& [n, 倍] : 項) {
      if (const auto it = 未完成.find(n); it != 未完成.end()) {
        未完成[名] = it->second;
        return;
      }
      const auto it = find(n);
      if (it == end()) return;
      和 += 倍 * it->second;
    }
    (*this)[名] = 和;
  }
  // A table's row for something that did not run: its description and the
  // reason, no figures, the description `寬` wide. True when printed; a row
  // one of whose names (empty: none) was not chosen is never printed.
  bool 印出未執行(const char* 說明, std::initializer_list<std::string> 名, int 寬 = 32) const {
    for (const std::string& n : 名)
      if (!n.empty() && !選了(n)) return false;
    const std::string* r = 原因(名);
    if (r) std::printf("%-*s not run: %s\n", 寬, 說明, r->c_str());
    return r != nullptr;
  }
};

class 收集報告 : public benchmark::ConsoleReporter {
 public:
  結果 秒;
  // With repetitions the median counts; without, the one run. A run that
  // ended in an error counts as not run, whatever its other repetitions did.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string 名 = r.run_name.str();
      if (r.error_occurred) {
        秒.未完成[名] = r.error_message.empty() ? std::string("ended in an error") : r.error_message;
        continue;
      }
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.iterations <= 0 || !(median || r.run_type == Run::RT_Iteration)) continue;
      if (!median && r.repetitions > 1) continue;
      秒[名] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
  }
};

// Runs the benchmarks the command line chooses, printing them as usual, and
// gives each one's time in seconds by name (and the reasons of those that
// did not run).
inline 結果 執行(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  收集報告 reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  結果 s = std::move(reporter.秒);
  for (const auto& [名, 原因] : s.未完成) s.erase(名);
  return s;
}

// One row of the ratio table: an operation beside its floor, both by the
// benchmark's name; with `加上` the floor is the two runs together.
struct 比較 {
  const char* 名稱;
  const char* 操作;
  const char* 底線;
  const char* 加上 = nullptr;
};

// The table of operation, time, floor and ratio; a row one of whose runs
// did not run gives the reason instead, and a row whose runs were not all
// chosen is left out.
inline void 印出比較(const 結果& s, std::initializer_list<比較> rows) {
  std::printf("\n%-32s %12s %12s %8s\n", "operation", "time ms", "floor ms", "ratio");
  for (const 比較& r : rows) {
    if (s.印出未執行(r.名稱, {r.操作, r.底線, r.加上 ? r.加上 : ""})) continue;
    const auto 操作 = s.find(r.操作), 底線 = s.find(r.底線);
    const auto 加上 = r.加上 ? s.find(r.加上) : s.end();
    if (操作 == s.end() || 底線 == s.end() || (r.加上 && 加上 == s.end())) continue;
    const double 底 = 底線->second + (r.加上 ? 加上->second : 0.0);
    std::printf("%-32s %12.3f %12.3f %8.2f\n", r.名稱, 操作->second * 1e3, 底 * 1e3, 操作->second / 底);
  }
}

}  // namespace bench
