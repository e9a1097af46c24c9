#pragma once
// Reads of data files that fail as a failing disk or a file with the wrong
// owner makes them fail, through the file layer's read-fault seam: the
// four ways a read of a file that is there can fail, and a guard that makes
// reads of chosen files fail and puts every read right again at its end.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <array>
#include <cerrno>
#include <functional>
#include <string>

#include "platform/core/files.h"

namespace shoptest {

struct 讀取故障例 {
  const char* 名;
  platform::ReadFault 故障;
};

// No read permission at the open, an I/O error at the open, an I/O error
// after the first 4 KiB, and a read that ends 4 KiB into the file (a file
// that shows one of the last two must be longer than 4 KiB).
inline const std::array<讀取故障例, 4> k讀取故障例{{
    {"no read permission at the open", {EACCES, -1, -1}},
    {"an I/O error at the open", {EIO, -1, -1}},
    {"an I/O error after 4 KiB", {0, 4096, -1}},
    {"a read cut short after 4 KiB", {0, -1, 4096}},
}};

// While it is set, every read of the files named (program paths) fails as
// the fault says; reads of the others are untouched. Put right by 解除 and
// at the end of its scope, the failed reads forgotten.
class 讀取故障 {
 public:
  讀取故障() = default;
  讀取故障(const 讀取故障&) = delete;
  讀取故障& operator=(const 讀取故障&) = delete;
  ~讀取故障() { 解除(); }

  void 設定(const QStringList& 檔名, platform::ReadFault 故障) {
    QStringList 完整;
    for (const QString& f : 檔名) 完整 << platform::path(f);
    platform::setReadFaultHook([完整, 故障](const QString& p) {
      return 完整.contains(p) ? 故障 : platform::ReadFault{};
    });
  }
  void 解除() {
    platform::setReadFaultHook(nullptr);
    platform::forgetFailedReads();
  }
};

// An action of a window after a read of its file failed: its name, whether
// it needs an entry chosen from the window's list, and the steps.
template <class 視窗>
struct 讀取故障動作 {
  const char* 名;
  bool 須選;
  std::function<void(視窗&)> 做;
};

// Tries every case of a window's table: the file failing at the opening and
// at a reload, each way a read fails, then each action; at the opening the
// actions that need a listed entry are left out (nothing is listed then).
// `試(開啟時, 例, 動作)` runs one case.
template <class 視窗, size_t N, class F>
void 每種讀取故障(const 讀取故障動作<視窗> (&動作們)[N], F&& 試) {
  for (const bool 開啟時 : {true, false})
    for (const 讀取故障例& 例 : k讀取故障例)
      for (const 讀取故障動作<視窗>& a : 動作們) {
        if (開啟時 && a.須選) continue;
        SCOPED_TRACE(std::string(開啟時 ? "at the opening, " : "at a reload, ") + 例.名 + ", " + a.名);
        試(開啟時, 例, a);
      }
}

// Whether a message is the one message of files that could not be read
// and names every file given (program paths).
inline bool 無法讀取訊息(const QString& 文字, const QStringList& 檔名) {
  if (!文字.startsWith(QStringLiteral("下列檔案存在，但無法讀取"))) return false;
  for (const QString& f : 檔名)
    if (!文字.contains(f)) return false;
  return true;
}

// How many of the message boxes shown (each with its `text`) were that
// message.
template <class 訊息們>
int 無法讀取訊息數(const 訊息們& 訊息) {
  int n = 0;
  for (const auto& b : 訊息) n += 無法讀取訊息(b.text, {}) ? 1 : 0;
  return n;
}

}  // namespace shoptest
