#pragma once
// Writes of a data file that fail as a full disk makes them fail, through
// the file layer's write-fault seam: the file and the temporary files named
// after it alike, every other file untouched.
#include <QString>
#include <cerrno>

#include "platform/core/files.h"

namespace shoptest {

// From now on every write of 檔 (a program path) fails with ENOSPC, until
// platform::setWriteFaultHook(nullptr).
inline void 寫入時磁碟已滿(const QString& 檔) {
  const QString 全名 = platform::path(檔);
  platform::setWriteFaultHook([前 = 全名.left(全名.lastIndexOf(u'.'))](const QString& p) {
    return p.startsWith(前) ? ENOSPC : 0;
  });
}

}  // namespace shoptest
