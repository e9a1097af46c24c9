#pragma once
// Saved print arrangements (列印記錄.zip) in 列印記錄表.
#include <array>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "data_store/store.h"

namespace data_store {

// Empties 列印記錄表 and loads 列印記錄.zip into it, converting records of
// the older layout; a damaged file goes through its repair. True when read
// cleanly.
bool 讀取列印記錄();
// The save of an arrangement: its records as the table holds them (the file
// as last read) against the file as it reads now. Arrangements another
// program changed since stay as it wrote them; where it changed this very
// arrangement too, nothing is stored and the table is read again (told).
// The table is the file written after a save. A file removed meanwhile is
// written from the table.
// Removes arrangement n (a save of it with no records).
bool 刪除列印記錄(int 排列編號);
// Appends one record (fields 1 to 17 as text) to the file as it is.
bool 增加列印記錄(const std::array<QString, 17>& 欄位);
// A designer's save of arrangement n in one rewrite: the records of the
// file but those of n, then `記錄` (fields 1 to 17 as text), then the
// records beyond the capacity. Either the whole arrangement is stored or,
// with a message, nothing (a size that is no whole number 0 to 255, the
// capacity, a damaged file, a failed write, a conflict as above).
bool 儲存列印排列(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄);

// Settings entry 17 = 列印記憶 joined by blanks, and the settings file
// written: what a designer does after it loaded an arrangement.
bool 儲存列印記憶();

// A designer's save of arrangement n together with its memory: the
// arrangement file (as 儲存列印排列) and the settings file with 列印記憶(槽)
// = n in entry 17 are stored as one action (both or neither, 檔案交易).
// Each file's change goes on it as it is now (see above and 存入設定資料).
// On success 列印記錄表 is reloaded and 列印記憶(槽) holds n; on failure
// (told to the user) the files, the table, 列印記憶 and the settings entry
// are as they were (after a conflict: the table, or the entries, as the
// file now holds them).
bool 儲存列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽);
// The same, saying why nothing was stored (衝突: the table or the entries
// were read again, for the designer to show).
存檔結果 存入列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽);

}  // namespace data_store
