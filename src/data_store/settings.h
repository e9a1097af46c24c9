#pragma once
// Settings entries (設定資料.bat), option store (toop.zip) and saved print
// arrangements (列印記錄.zip).
#include <array>
#include <vector>

#include "data_store/files.h"
#include "data_store/store.h"

namespace data_store {

// Settings ------------------------------------------------------------------

// Fills 設定值 from the first record of 設定資料.bat. A file that cannot be
// read is rewritten from the entries in memory (those read before the
// damage, the others as they were), after a copy of it was kept beside it,
// and the program ends. Returns true when read cleanly, false when the
// rewrite failed (the program then goes on with the entries in memory).
bool 讀取設定資料();

// Writes the 19 entries as the one record of 設定資料.bat.
bool 儲存設定資料();
檔案改寫 設定資料改寫();

// 列印記憶 from settings entry 17: six blank-separated parts give (0) and
// (1), the rest "0"; any other number of parts gives six "0"; an empty entry
// leaves all six empty.
void 還原列印記憶();
// The six values of 列印記憶 joined by one blank (the form of entry 17).
QString 列印記憶字串();

// Options -------------------------------------------------------------------

// Adds the pairs of toop.zip (when it exists) to 選項表. Lines that are not
// a name and value pair are skipped with a message, and pairs beyond the
// capacity stay in the file untouched; neither stops the start-up.
void 讀取選項設定();
// Sets 售完列印旗標 and 售完設定旗標 from 選項表 (a value whose number is 1).
void 依選項設定旗標();
// Sets the value of every pair with this name and rewrites the file, or
// adds a new pair at the end. False, with a message, when nothing changed.
bool 儲存選項設定(const QString& 名稱, const QString& 值);

// Print arrangements ---------------------------------------------------------

// Empties 列印記錄表 and loads 列印記錄.zip into it, converting records of
// the older layout; a damaged file goes through its repair. True when read
// cleanly.
bool 讀取列印記錄();
// Rewrites the file from 列印記錄表 without the records of arrangement n.
bool 刪除列印記錄(int 排列編號);
// Appends one record (fields 1 to 17 as text).
bool 增加列印記錄(const std::array<QString, 17>& 欄位);
// A designer's save of arrangement n in one rewrite: the records of the
// table but those of n, then `記錄` (fields 1 to 17 as text), then the
// records beyond the capacity. Either the whole arrangement is stored or,
// with a message, nothing (a size that is no whole number 0 to 255, the
// capacity, a damaged file, a failed write). The caller reloads the table
// with 讀取列印記錄, as after 刪除列印記錄 and 增加列印記錄.
bool 儲存列印排列(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄);

}  // namespace data_store
