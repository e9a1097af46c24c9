#pragma once
// Settings entries (設定資料.bat).
#include "data_store/files.h"
#include "data_store/store.h"

namespace data_store {

// Fills 設定值 from the first record of 設定資料.bat. A damaged file is
// rewritten from the entries in memory (those read before the damage, the
// others as they were), after a copy of it was kept beside it, and the
// program ends; when the copy or the rewrite fails, nothing changes, the
// user is told and the program ends too. A file that is there but could
// not be read changes nothing: 設定資料狀態.無法讀取 says why, false is
// returned (the start tells it and ends). True when read cleanly.
bool 讀取設定資料();

// Writes the 19 entries as the one record of 設定資料.bat.
bool 儲存設定資料();
檔案改寫 設定資料改寫();

// The delivery note's columns as every start holds them: an entry 16 that
// is not 12 long, or none at all (a new shop's first start, no settings
// file), prints every column ("001111111111"). Only the memory changes; the
// file takes it with the next write of the settings.
void 出貨單欄位取預設();

// 列印記憶 from settings entry 17: six blank-separated parts give (0) and
// (1), the rest "0"; any other number of parts gives six "0"; an empty entry
// leaves all six empty.
void 還原列印記憶();
// The six values of 列印記憶 joined by one blank (the form of entry 17); a
// slot never set stays empty between its blanks.
QString 列印記憶字串();

}  // namespace data_store
