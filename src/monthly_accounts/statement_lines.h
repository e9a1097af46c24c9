#pragma once
// A customer's listed sales line deleted or taken back: the line is
// captured from its month file when it is chosen (the file's year and
// month, its record number and its fields), and the store's delete or the
// shared return acts on exactly that line, refusing one that moved or
// changed since.
#include <QString>
#include <array>
#include <optional>

#include "data_store/returns.h"
#include "platform/core/files.h"

namespace monthly_accounts {

// The line at 記錄序號 of the month file of (年, 月) as it is there now,
// when it still is the listed transaction (its code, category, name,
// variant, amount and quantity as listed: 列 0 to 5); otherwise nothing.
std::optional<data_store::列出出售記錄> 捕捉交易(int 年, int 月, int 記錄序號, const std::array<QString, 6>& 列);

// The stamp of the sales file of (年, 月); an empty one (size -1) when the
// file is not there.
platform::FileStamp 月檔戳記(int 年, int 月);

// Removes the captured line from its month file; stock and sold counts
// stay. A line no longer there as captured is refused with the store's
// message. True when the file was changed ("完成 : 交易資料刪除" shown);
// 改後戳, when given, then gets the file's stamp as the removal left it (taken before
// the message waits for the user).
bool 刪除交易(const data_store::列出出售記錄& 行, platform::FileStamp* 改後戳 = nullptr);

// Gives the captured line back: the line leaves its month file, the goods
// record sells its decimal quantity less and the stock gets it back, as
// one action. No goods record for it is told. "完成 商品退貨 工作" only
// after the files are written; the goods and stock tables are read again.
// 改後戳 as for 刪除交易.
bool 退回交易(const data_store::列出出售記錄& 行, platform::FileStamp* 改後戳 = nullptr);

}  // namespace monthly_accounts
