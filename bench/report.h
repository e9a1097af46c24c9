#pragma once
// How a bench program runs its benchmarks and prints them. Each benchmark
// is timed twice:
//   - repeated: the benchmark library's time per call, the calls repeated
//     in this process;
//   - first call: in a process of this program started afresh for it (its
//     own start, then that benchmark's first call; see 啟動::量首次), as a
//     shop meets a thing the first time it does it after the program
//     starts. A fresh process's first call costs mostly the fresh memory
//     it takes, and what a page of that costs varies severalfold from one
//     moment to the next with the machine's state: each is timed in three
//     fresh processes (--first-calls=N), one round of every benchmark
//     after another, and the median counts.
// A table then sets each operation beside its floor, both ways.
//
// A benchmark of an action looks after each call whether the action
// happened (a file stored, a line removed, a record changed) and otherwise
// ends in an error with the reason (state.SkipWithError("not stored")): an
// action refused has no time, and its row says why instead.
//
// With BENCH_ROWS=<file> in the environment, every row of the tables (and
// how many busy processes ran, see busy.h) is also added to that file, one
// line a row, fields separated by tabs:
//   row     <program> <operation> <first s> <its floor s> <repeated s> <its floor s>
//   notrun  <program> <operation> <reason>
//   busy    <program> <busy processes that ran>
//   memory  <program> <when> <peak> <resident> <anonymous> <heap in use> <freed heap kept>
// a figure that was not measured given as "-", memory in MiB (bench_all
// reads them).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Each benchmark's repeated time in seconds by name, and its first call in
// a fresh process in 首次, for the runs that completed. A run that ended in
// an error (skipped, or failed) has no time here, only its reason in
// 未完成: no table may show a time, a ratio or a verdict for what did not
// run.
struct 結果 : std::map<std::string, double> {
  std::map<std::string, double> 首次;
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
  // floor, a part taken off), both repeated and first call: not run when
  // one of them did not, left out when one was not chosen. Its first call
  // is left out when one was not measured, or when a part is taken off
  // (the part's own first call, in a process of its own, is not the part
  // the other's first call paid).
  void 算出(const std::string& 名, std::initializer_list<std::pair<std::string, double>> 項);
  // A table's row for something that did not run: its description and the
  // reason, no figures, the description `寬` wide. True when printed; a row
  // one of whose names (empty: none) was not chosen is never printed.
  bool 印出未執行(const char* 說明, std::initializer_list<std::string> 名, int 寬 = 32) const;
};

// Runs the benchmarks the command line chooses, printing them as usual,
// then each one's first call in a fresh process; gives both times in
// seconds by name (and the reasons of those that did not run). In a process
// started for a first call it runs that one benchmark once, hands its time
// to the process that started it and ends the process.
結果 執行(int& argc, char** argv);

// One row of the ratio table: an operation beside its floor, both by the
// benchmark's name; with `加上` the floor is the two runs together.
struct 比較 {
  const char* 名稱;
  const char* 操作;
  const char* 底線;
  const char* 加上 = nullptr;
};

// The table of operation against floor: the first call's time, its floor's
// (the floor's own first call) and their ratio, then the same for the
// repeated calls. A row one of whose runs did not run gives the reason
// instead, and a row whose runs were not all chosen is left out.
void 印出比較(const 結果& s, std::initializer_list<比較> rows);

// A row of a table a program prints itself, added to the BENCH_ROWS file
// (NaN: not measured).
void 記下行(const char* 操作, double 首次秒, double 首次底線秒, double 重複秒, double 重複底線秒);
// A row that did not run, with the reason, added to the BENCH_ROWS file.
void 記下未執行(const char* 操作, const std::string& 原因);
// How many busy processes ran beside the measurements, added to the
// BENCH_ROWS file.
void 記下忙碌(int 數);
// The process's memory at a step of a program's work, in MiB, added to the
// BENCH_ROWS file: the peak resident so far, the resident, its anonymous
// part, the heap in use and the freed heap the allocator keeps.
void 記下記憶體(const char* 時點, std::initializer_list<double> 數);

}  // namespace bench
