#pragma once
// Reads of data files that fail as a failing disk or a file with the wrong
// owner makes them fail, through the file layer's read-fault seam (so that
// they hold when the tests run as root too): the four ways a read of a file
// that is there can fail, a guard that makes reads of chosen files fail,
// and the one message that names such files.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <string>

#include "data_store/files.h"
#include "platform/core/files.h"

namespace shoptest {

struct 讀取故障例 {
  const char* 名;
  platform::ReadFault 故障;
  const char* 原因;  // the start of the reason the message gives

  // The fault for a file of `大小` bytes: what comes after 4 KiB comes half
  // way into a smaller file.
  platform::ReadFault 於(qint64 大小) const {
    platform::ReadFault r = 故障;
    if (r.errorAfter >= 0) r.errorAfter = std::min<qint64>(r.errorAfter, 大小 / 2);
    if (r.endAfter >= 0) r.endAfter = std::min<qint64>(r.endAfter, 大小 / 2);
    return r;
  }
};

// No read permission at the open, an I/O error at the open, an I/O error
// after the first 4 KiB, a read that ends 4 KiB into the file (a file that
// shows one of these two as given must be longer than 4 KiB), and no memory
// for the file (its buffer's allocation throws). A folder on the way that
// cannot be entered needs real rights: see as_nobody.h.
inline const std::array<讀取故障例, 5> k讀取故障例{{
    {"no read permission at the open", {EACCES, -1, -1, false}, "沒有讀取這個檔案的權限"},
    {"an I/O error at the open", {EIO, -1, -1, false}, "磁碟讀取錯誤"},
    {"an I/O error after 4 KiB", {0, 4096, -1, false}, "磁碟讀取錯誤"},
    {"a read cut short after 4 KiB", {0, -1, 4096, false}, "檔案沒有完整讀出"},
    {"no memory for the file", {0, -1, -1, true}, "記憶體不足"},
}};

// While it is set, every read of the files named (program paths) fails as
// the fault says; reads of the others are untouched. 停止 puts the reads
// right, the file layer still refusing to write a file whose read failed
// until a read of it succeeds; 解除, and the guard's end, forget the failed
// reads too.
class 讀取故障 {
 public:
  讀取故障() = default;
  讀取故障(const QStringList& 檔名, platform::ReadFault 故障) { 設定(檔名, 故障); }
  讀取故障(const 讀取故障&) = delete;
  讀取故障& operator=(const 讀取故障&) = delete;
  ~讀取故障() { 忘記_ ? 解除() : 停止(); }

  void 設定(const QStringList& 檔名, platform::ReadFault 故障) {
    QStringList 完整;
    for (const QString& f : 檔名) 完整 << platform::path(f);
    platform::setReadFaultHook([完整, 故障](const QString& p) {
      return 完整.contains(p) ? 故障 : platform::ReadFault{};
    });
  }
  void 停止() { platform::setReadFaultHook(nullptr); }
  void 解除() {
    停止();
    platform::forgetFailedReads();
  }

 protected:
  bool 忘記_ = true;
};

// The same for one scope, whose end only puts the reads right (as a disk
// that recovers does): a file whose read failed is still not written until
// it is read again.
class 讀取故障中 : public 讀取故障 {
 public:
  讀取故障中(const QStringList& 檔名, platform::ReadFault 故障) : 讀取故障(檔名, 故障) { 忘記_ = false; }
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
// and names every file given (program paths), each on a line of its own
// with its reason after it.
inline bool 無法讀取訊息(const QString& 文字, const QStringList& 檔名) {
  if (!文字.startsWith(data_store::無法讀取說明(std::vector<platform::ReadStatus>{}))) return false;
  for (const QString& f : 檔名)
    if (!文字.contains(QStringLiteral("\r\n") + f + QStringLiteral("（"))) return false;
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
