#pragma once
// A data file that is there but cannot be read, in a test: the ways a read
// of it fails, made through the file layer's read-fault seam (so that they
// hold when the tests run as root too).
#include <QString>
#include <QStringList>
#include <array>
#include <cerrno>

#include "data_store/files.h"
#include "platform/core/files.h"

namespace shoptest::faults {

struct 讀取故障 {
  const char* 名;
  platform::ReadFault 故障;
};

// No read permission at the open, an I/O error at the open, an I/O error
// after the first 4 KiB (the file must be longer: see 超過4KiB), a read that
// ends short of the file's size.
inline const std::array<讀取故障, 4> 讀取故障們{{
    {"no read permission at the open", {EACCES, -1, -1}},
    {"an I/O error at the open", {EIO, -1, -1}},
    {"an I/O error after the first 4 KiB", {0, 4096, -1}},
    {"a read cut short", {0, -1, 4096}},
}};

// While one lives, every read of the files named (program paths) fails as
// the fault says; other files read as they are. Its end lets the files read
// again (the file layer still refuses to write them until a read succeeds).
class 讀取故障中 {
 public:
  讀取故障中(const QStringList& 檔案, platform::ReadFault 故障) {
    QStringList full;
    for (const QString& f : 檔案) full << platform::path(f);
    platform::setReadFaultHook([full, 故障](const QString& p) {
      return full.contains(p) ? 故障 : platform::ReadFault{};
    });
  }
  ~讀取故障中() { platform::setReadFaultHook(nullptr); }
  讀取故障中(const 讀取故障中&) = delete;
  讀取故障中& operator=(const 讀取故障中&) = delete;
};

// Whether a message box text is the store's one message of files that could
// not be read, naming this one (each file is on a line of its own, its
// reason after it).
inline bool 說無法讀取(const QString& 訊息, const QString& 檔名) {
  return 訊息.startsWith(data_store::無法讀取說明({})) &&
         訊息.contains(QStringLiteral("\r\n") + 檔名 + QStringLiteral("（"));
}

}  // namespace shoptest::faults
