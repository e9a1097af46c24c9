#pragma once
// What the bench programs share beside their start-up: the floors a
// window's work is set against (a file read and decoded from code page 950;
// read, decoded, encoded again and written beside itself), the window
// shown or opened once, and a list of benchmarks registered by name.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
#include <sys/stat.h>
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

// Another program's write of the file (a spreadsheet's, a backup tool's):
// one record changed in place, the same size, and the file's modification
// time put back as it was, so that only its change time and its content
// tell the write. The first `甲` from line `行` (0: the first) on becomes
// `乙`, or, when there is none, the first `乙` becomes `甲` again (calls
// one after another change the record back and forth). Both the same
// number of bytes in code page 950.
inline void 他程式改一筆(const QString& 檔, const QString& 甲, const QString& 乙, int 行 = 0) {
  const QString full = platform::path(檔);
  const QByteArray bytes = platform::readAll(檔);
  const QByteArray a = platform::cp950::encode(甲), b = platform::cp950::encode(乙);
  qsizetype 起 = 0;
  for (int n = 0; n < 行 && 起 >= 0; ++n) {
    起 = bytes.indexOf('\n', 起);
    if (起 >= 0) ++起;
  }
  if (起 < 0 || a.size() != b.size()) qFatal("no line %d in %s, or texts of two sizes", 行, qPrintable(full));
  qsizetype at = bytes.indexOf(a, 起);
  QByteArray put = b;
  if (at < 0) {
    at = bytes.indexOf(b, 起);
    put = a;
  }
  if (at < 0) qFatal("%s holds neither text", qPrintable(full));
  struct stat before {};
  const QByteArray name = QFile::encodeName(full);
  QFile f(full);
  if (::stat(name.constData(), &before) != 0 || !f.open(QIODevice::ReadWrite) || !f.seek(at) ||
      f.write(put) != put.size())
    qFatal("cannot write %s", qPrintable(full));
  f.close();
  const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
  if (::utimensat(AT_FDCWD, name.constData(), times, 0) != 0) qFatal("cannot set the time of %s", qPrintable(full));
}

// `讀` run while every read of the file fails (a disk's read error), then
// the file readable again: the program's next save goes over a read that
// failed once and was mended.
inline void 讀取失敗一次(const QString& 檔, const std::function<void()>& 讀) {
  const QString full = platform::path(檔);
  platform::setReadFaultHook([full](const QString& p) {
    platform::ReadFault f;
    if (p == full) f.openError = EIO;
    return f;
  });
  讀();
  platform::setReadFaultHook(nullptr);
}

// The file before a timed save: as the program read it, written by another
// program since (他程式改一筆 with 甲, 乙 and 行), or its last read failed and
// mended (讀取失敗一次 with 讀).
enum class 檔況 { 未動, 他程式改過, 讀取失敗後 };
inline void 備妥檔況(檔況 況, const QString& 檔, const QString& 甲, const QString& 乙, int 行,
                 const std::function<void()>& 讀) {
  if (況 == 檔況::他程式改過) 他程式改一筆(檔, 甲, 乙, 行);
  if (況 == 檔況::讀取失敗後) 讀取失敗一次(檔, 讀);
}

// Benchmarks registered by name, timed in milliseconds.
using 測量 = void (*)(benchmark::State&);
inline void 登記(std::initializer_list<std::pair<const char*, 測量>> 表) {
  for (const auto& [名, f] : 表) benchmark::RegisterBenchmark(名, f)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
