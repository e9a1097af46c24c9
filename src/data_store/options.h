#pragma once
// The option store (toop.zip): name and value pairs in 選項表.
#include "data_store/files.h"
#include "data_store/store.h"

namespace data_store {

// Adds the pairs of toop.zip (when it exists) to 選項表. Lines that are not
// a name and value pair are skipped with a message, and pairs beyond the
// capacity stay in the file untouched; neither stops the start-up.
void 讀取選項設定();
// Sets 售完列印旗標 and 售完設定旗標 from 選項表 (a value whose number is 1).
void 依選項設定旗標();
// Sets the value of every pair with this name and rewrites the file, or
// adds a new pair at the end. False, with a message, when nothing changed.
bool 儲存選項設定(const QString& 名稱, const QString& 值);

}  // namespace data_store
