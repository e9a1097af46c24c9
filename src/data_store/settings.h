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
// not be read changes nothing: 設定資料狀態.上次讀取 says why, false is
// returned (the start tells it and ends). True when read cleanly.
bool 讀取設定資料();

// Writes the 19 entries as the one record of 設定資料.bat. The content is
// made over the file as it is: when another program wrote it since it was
// read (or it could not be read then), it is read again first, and the
// entries changed here since are kept over what was read.
bool 儲存設定資料();
檔案改寫 設定資料改寫();
// That read: the file read again, the entries changed here since the last
// read kept over it. False, the entries as they were, when it cannot be read.
bool 設定資料同步();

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
