#pragma once
// Giving a sale back. Every window that takes back a sold line (the sales
// screen's return and exchange, the records window, the member window and
// the monthly-settlement window) goes through 退回出售記錄, and keeps its own
// questions, texts and side effects around it.
//
// One return or exchange changes, in this order:
//   1. the month file the line was read from: the line is removed, changed
//      to what the customer keeps, or changed into the exchange goods (split
//      first when part of it is kept); the record there must still be the
//      listed line;
//   2. the goods file 出售設定.bat, read and rewritten record by record: the
//      first record with the line's code, category, name and variant
//      sells the returned quantity less; for an exchange the first record of
//      the exchange goods sells its quantity more;
//   3. the stock file, from 庫存商品表: the returned quantity goes to the
//      first lot (in file order) of each stock product the goods record
//      links to, or, when there is no goods record or it has no links, to
//      the first lot of the line's own stock key; the exchange quantity is
//      taken from the exchange goods' lots the way the checkout takes a sale;
//   4. the files the caller adds (the member window's member file).
// Every new content is built and checked before the first file changes; the
// files are then stored as one action (檔案交易), whole or not at all, also
// when the program is killed or the machine stops; a file that cannot be
// written is reported and nothing changes. The stock table (and the goods
// table, when it holds the goods file the return read) takes the changes
// only once the files are stored: a return not stored leaves the tables the
// files they were read from. A stock table whose file another program wrote
// since it was read is read again first; a month, goods or stock file
// written by another program between the return's reads and its commit is
// read again and the return applied again (three times at most, then told).
// Quantities keep their decimals.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "data_store/sales_files.h"
#include "platform/core/values.h"

namespace data_store {

// A sales line as a window listed it: the month file it was read from (not
// the month of its date: a sale paid after midnight on a month's last day
// lies in the next month's file), its record number there, and the line as
// read, which must still be there when it is changed.
struct 列出出售記錄 {
  int 年 = 0, 月 = 0;
  int 記錄序號 = -1;
  出售記錄 記錄;
};

// The goods given out in an exchange, in place of what comes back.
struct 換出商品 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱;
  platform::Currency 進貨價;  // its unit cost, which the new line records
  platform::Currency 金額;    // the new line's amount
  double 數量 = 0;            // pieces given out
};

struct 退貨內容 {
  列出出售記錄 行;
  double 退貨數量 = 0;          // pieces coming back: 0 to the line's quantity
  platform::Currency 退款金額;  // money going back: 0 to the line's amount
  std::optional<換出商品> 換貨;  // set for an exchange
  // Written after the stock file as part of the same action.
  std::vector<檔案改寫> 附帶改寫;
  // The form of the month file's kept lines when the line is removed (a
  // whole line given back, no exchange); see 準備刪除出售記錄.
  出售改寫格式 刪除格式 = 出售改寫格式::一般;
};

enum class 退貨狀態 {
  完成,
  數量不符,    // pieces below 0 or above the line's quantity: nothing done
  金額不符,    // money below 0 or above the line's amount: nothing done
  記錄已變更,  // the line is no longer at its place in its file: told, nothing done
  檔案損壞,    // a file that would change cannot be read cleanly, or its writer
               // refuses it (capacity): told, nothing done
  寫入失敗,    // a file could not be written, or kept changing: told; files and
               // tables as the files were
  檔案無法讀取,  // a file that would change is there but cannot be read: told,
                 // nothing done
};

struct 退貨結果 {
  退貨狀態 狀態 = 退貨狀態::寫入失敗;
  bool 刪除記錄 = false;  // the whole line came back and was removed
  bool 找到商品 = false;  // a goods record had the line's four texts
  // Stock products that got nothing back (no lot), and, for an exchange,
  // those the exchange quantity could not be taken from in full. The user
  // has been told of both.
  QStringList 未退回, 未扣除;
};

// Refusals (數量不符, 金額不符) are not told: the window says it in its own
// words. Everything else is told here, including, after the files are
// written, which stock products got nothing back.
退貨結果 退回出售記錄(const 退貨內容& 內容);

// A whole listed line given back (its decimal quantity and its amount),
// as the windows that list past lines offer it: a line whose quantity or
// amount is not positive is refused with a message, and a line whose
// goods record is missing is told ("查無相對印的 出售資料 ...") after the
// files are written. The caller says done and reloads its tables.
退貨結果 退回整筆出售記錄(const 列出出售記錄& 行);

// The reload after a return: the goods and the stock table read again
// where they no longer hold their files (a return that wrote a table's file
// from the table leaves it holding it: that one is not read again); a file
// that cannot be read is told.
void 讀取不同的商品與庫存();

}  // namespace data_store
