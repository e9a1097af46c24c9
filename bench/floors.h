#pragma once
// What the bench programs share beside their start-up: the floors a
// window's work is set against (a file read and decoded from code page 950;
// read, decoded, encoded again and written beside itself), the window
// shown or opened once, and a list of benchmarks registered by name.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "start_up.h"

namespace bench {

// The file's text: its bytes read and decoded (kept from the optimiser).
inline QString 讀取解碼(const QString& 檔) {
  QString text = platform::cp950::decode(platform::readAll(檔));
  benchmark::DoNotOptimize(text);
  return text;
}

// The text encoded and written to a file of its own beside the file (its
// name + ".floor"), leaving the file itself as it is.
inline void 編碼寫入(const QString& 檔, const QString& text) {
  QFile f(platform::path(檔) + QStringLiteral(".floor"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(platform::cp950::encode(text));
}

// The least a rewrite of the file costs: read, decoded, encoded again and
// written beside it.
inline void 讀寫(const QString& 檔) { 編碼寫入(檔, 讀取解碼(檔)); }

// The window as the user has it: shown the first time, with `等候` ms of
// virtual time for its start-up timers; as it is afterwards.
template <class 視窗>
視窗& 顯示視窗(int 等候 = 0) {
  視窗& w = platform::instance<視窗>();
  if (!w.visible()) {
    w.Show();
    if (等候 > 0) 啟動::前進(等候);
  }
  return w;
}

// The window opened, its start-up timers run for `等候` ms of virtual time,
// `看` given what it shows; then unloaded.
template <class 視窗, class F>
void 開啟一次(int 等候, F&& 看) {
  視窗& w = platform::instance<視窗>();
  w.Show();
  啟動::前進(等候);
  看(w);
  platform::Unload(w);
  啟動::處理事件();
}

// Files kept as they stand, to be put back byte for byte between timed runs
// of an action that changes them.
class 原檔 {
 public:
  explicit 原檔(std::initializer_list<QString> 檔) {
    for (const QString& f : 檔) 內容_.emplace_back(f, platform::readAll(f));
  }
  void 還原() const {
    for (const auto& [f, bytes] : 內容_) platform::replaceFile(f, bytes);
  }

 private:
  std::vector<std::pair<QString, QByteArray>> 內容_;
};

// Benchmarks registered by name, timed in milliseconds.
using 測量 = void (*)(benchmark::State&);
inline void 登記(std::initializer_list<std::pair<const char*, 測量>> 表) {
  for (const auto& [名, f] : 表) benchmark::RegisterBenchmark(名, f)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
