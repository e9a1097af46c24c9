#pragma once
// Whether a file is still the one a reader's result was read from.
#include "data_store/files.h"
#include "platform/core/files.h"

namespace data_store {

// True when the read came whole (or found no file) and the file is still
// that one: same stamp (or still not there). False after a failed read, and
// when another program wrote, replaced, removed or re-permitted the file
// since, or it cannot be looked at now (or is no regular file): then a
// table made from the read is read again before it is written, and that
// read says why it fails.
inline bool 仍是所讀(const platform::ReadStatus& 讀取) {
  if (讀取.unreadable()) return false;
  platform::FileStamp 現在;
  platform::fileStamp(讀取.file, &現在);
  // (A table never read holds what a read that found no file would.)
  const platform::FileStamp 所讀 =
      讀取.absent() && !讀取.stamp.known ? platform::FileStamp::absent() : 讀取.stamp;
  return 現在.known && 所讀.known && 現在 == 所讀;
}

// Tells that the file changed since it was read, that nothing was stored
// and that it was read again (the one message of a write refused so: see
// 告知拒絕), for a window that found it so before writing.
inline void 告知已變更(const QString& 檔名) {
  platform::Result r = platform::Result::failure(檔名);
  r.refusal = platform::Result::Refusal::Changed;
  r.file = 檔名;
  告知拒絕(r);
}

}  // namespace data_store
