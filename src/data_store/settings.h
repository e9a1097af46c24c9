#pragma once
// Settings entries (設定資料.bat).
#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "data_store/store.h"

namespace data_store {

// Fills 設定值 from the first record of 設定資料.bat. A file not there
// leaves the entries as they are (false). A damaged file is
// rewritten from the entries in memory (those read before the damage, the
// others as they were), after a copy of it was kept beside it, and the
// program ends; when the copy or the rewrite fails, nothing changes, the
// user is told and the program ends too. A file that is there but could
// not be read changes nothing: 設定資料狀態.上次讀取 says why, false is
// returned (the start tells it and ends). True when read cleanly.
bool 讀取設定資料();

// The save of the entries: what was changed here since the file was read
// (an entry of 設定值 that differs from the file as read) is put on the file
// as it reads now, entry by entry; of two transaction numbers the later one
// stands. Where the file changed an entry changed here too, nothing is
// stored and 設定值 becomes the file's (the transaction number staying the
// later one), told; a file that cannot be read now (or is damaged) is not
// written, told. A file not there is written from the entries.
存檔結果 存入設定資料();
bool 儲存設定資料();  // 存入設定資料() == 存檔結果::已儲存
// Entry 項 becomes 值 and the entries are stored; when they are not, the
// entry goes back to what it was (after a conflict: to the file's).
bool 變更設定項(std::size_t 項, const QString& 值);

// The same save prepared for an action of several files (檔案交易): on
// 已儲存, 改寫 is the file's content and 值 the entries it holds; once the
// action is stored, 設定已儲存 takes them as the file's.
struct 設定準備 {
  存檔結果 結果 = 存檔結果::失敗;
  檔案改寫 改寫;
  std::array<QString, 設定項數> 值;
};
設定準備 準備設定資料(const QString& 後續 = 無法讀取後續);
void 設定已儲存(const 設定準備& 準備);

// The entries as they stand, for an action that read the settings again
// first (讀取最新共用檔): the content goes only over the file as that read
// found it (one that could not be read is not written over).
檔案改寫 設定資料改寫();
// That read: the file read again, the entries changed here since the last
// read kept over it (of two transaction numbers the later one; any other
// entry the file changed too is the file's). False, the entries as they
// were, when it cannot be read; a file not there keeps every entry.
bool 設定資料同步();

// Whether transaction number a was handed out before b: of one month by
// the running number, else the month nearer before this one is the later
// (the letters "A" to "L" go round the year). An empty one is before all.
bool 交易序號在前(const QString& a, const QString& b);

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
