#pragma once
// Repair of damaged data files and the orderly end after it.
#include <QString>

#include "platform/core/services.h"

namespace data_store {

// Shows the message, then ends the program (platform::endProgram).
[[noreturn]] void 自動關閉(const QString& 訊息, const QString& 標題,
                          int 圖示 = platform::vbInformation);

enum class 修復實例 { 出售設定, 庫存資料, 列印記錄, 出售記錄 };

enum class 修復結果 {
  已修復,     // rewritten and told, the program goes on (修復後繼續 set):
              // the caller reads the file again
  無檔案,     // the file is not there: nothing done
  無可保留,   // no line had the right number of fields: nothing written
              // (a file that had lines is told, with their count)
  寫入失敗,   // the file could not be read, or the backup or the rewrite
              // failed (reported): file as it was
};

// While set (the till's checkout, whose sale must not be lost), a repair
// that rewrote the file does not end the program: the same warning first,
// the same copy of the damaged file kept beside it, the same lines told,
// then 已修復, and the reader reads the repaired file at once.
inline bool 修復後繼續 = false;

// Rebuilds the file from its lines with the instance's number of fields,
// keeping a copy of the damaged file beside it first, shows the closing
// message and ends the program (or, while 修復後繼續 is set, tells the
// repair and returns 已修復). The reader instances warn first. Where
// lines are dropped, the user is told the file and how many lines were
// kept and dropped before the closing message. Returns only when nothing
// was rewritten.
修復結果 自動修復(修復實例 實例, const QString& 檔名);

// The repair of one month sales file (the calling window warns first).
修復結果 修復出售記錄(int 年, int 月);

}  // namespace data_store
