#pragma once
// Writes of the goods file 出售設定.bat beyond the whole-table rewrite: the
// goods of chosen slots in a chosen order, one appended good, and a rewrite
// that keeps the file as it stood under a backup name first.
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "data_store/store.h"
#include "data_store/table_changes.h"

namespace data_store {

// The goods file's new content: the slots of 出售商品表 in the order given
// (each with its own #13), all 30 fields quoted, then the records beyond
// the capacity as they were read, to go only over the file the table was
// read from; with an action's changes over the table when given. Empty,
// with a message, when the last read of the file failed (an action reads it
// again first: 讀取最新共用檔), when it was read damaged or the slots pass
// the capacity.
std::optional<檔案改寫> 出售設定改寫(const std::vector<int>& 槽序, const 表格變更* 變更 = nullptr);

// The records of slots 從 .. 從 + 筆數 - 1 (within 出售商品筆數) made as a
// save writes them, ahead of it; returns the slot after the last made.
int 預備出售位元組(int 從, int 筆數);
// Drops the goods records made so far (to measure a first save).
void 忘記出售位元組();

// One good appended as a new record (#5 the cost as a bare number, the
// other fields quoted), to the file as it is now (read again first when it
// changed or its last read failed; a file removed meanwhile is written from
// the goods the program holds, the new one last). Refused with a message,
// before anything is written, when the file cannot be read, holds the
// capacity of goods or is damaged.
bool 新增出售商品(const 出售商品& 商品);

// "\出售資料\出售設定_修改前備份.bat": the goods file before the last saved
// category order.
inline const QString 出售設定備份檔 = QStringLiteral("\\出售資料\\出售設定_修改前備份.bat");

// The goods file as it stands becomes 出售設定備份檔, then the file is
// replaced by `改寫`. Either both are written or, with a message, neither
// changes (one action: 檔案交易).
bool 備份並改寫出售設定(const 檔案改寫& 改寫);

}  // namespace data_store
