#pragma once
// The option store (toop.zip): name and value pairs in 選項表.
#include "data_store/files.h"
#include "data_store/store.h"

namespace data_store {

// Loads the pairs of toop.zip into 選項表 (a file not there leaves the table
// as it is). Lines that are not a name and value pair are skipped with a
// message, and pairs beyond the capacity stay in the file untouched;
// neither stops the start-up.
void 讀取選項設定();
// Sets 售完列印旗標 and 售完設定旗標 from 選項表 (a value whose number is 1).
void 依選項設定旗標();
// Sets the value of every pair with this name, or adds a new pair at the
// end, and stores that change over the file as it is now: the pairs another
// program changed since the table was read stay as it wrote them; where it
// changed this very pair, nothing is stored and the table takes the file
// (told). A file removed meanwhile is written from the table. False, with a
// message, when nothing changed.
bool 儲存選項設定(const QString& 名稱, const QString& 值);

}  // namespace data_store
