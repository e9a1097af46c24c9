#pragma once
// Saved print arrangements (列印記錄.zip) in 列印記錄表.
#include <array>
#include <vector>

#include "data_store/files.h"
#include "data_store/store.h"

namespace data_store {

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
// The new content of 列印記錄.zip for that save, built and checked as
// above (false, with the message, when it cannot be stored).
bool 列印排列改寫(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, 檔案改寫& 改寫);

// Settings entry 17 = 列印記憶 joined by blanks, and the settings file
// written: what a designer does after it loaded an arrangement.
bool 儲存列印記憶();

// A designer's save of arrangement n together with its memory: the
// arrangement file (as 儲存列印排列) and the settings file with 列印記憶(槽)
// = n in entry 17 are stored as one action (both or neither, 檔案交易).
// On success 列印記錄表 is reloaded and 列印記憶(槽) holds n; on failure
// (told to the user) the files, the table, 列印記憶 and the settings entry
// are as they were.
bool 儲存列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽);

}  // namespace data_store
