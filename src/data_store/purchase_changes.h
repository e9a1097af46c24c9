#pragma once
// Changes to stored purchases: a purchase line removed from its month file or
// replaced there, and the year's supplier payment records
// ("\進貨資料\<year>年結款狀況.bat", one record per month and supplier).
#include <QByteArray>
#include <QString>
#include <vector>

#include "data_store/files.h"
#include "data_store/purchase_files.h"
#include "data_store/sales_files.h"

namespace data_store {

// The temporary file a month file is rewritten through, by its name in the
// month file's folder (as 檔案改寫.暫存名 takes it):
// "\進貨資料\2026年3月進貨記錄.bat" is written through "2026年3月進貨記錄_修改後".
QString 進貨修改暫存名(int 年, int 月);

// Whether two purchase lines are the same line: fields 1 to 9 equal.
bool 同一進貨記錄(const 進貨記錄& a, const 進貨記錄& b);

// Prepares the month file without its line 行 (0-based), or with that line
// replaced by 新記錄, once the line there is checked to be still 原記錄. Every
// line is written again as a purchase writes it (#1 to #11 quoted, #10 and
// #11 empty, 35 bare). Nothing is written and nothing told; 改寫 is filled
// only with 完成, and carries the stamp of the read it was made from (it goes
// only over that file). A damaged file gives 檔案損壞, one that is there but
// cannot be read 檔案無法讀取. The file is read here, whatever any window
// read before: 讀取, when given, gets this read's outcome.
改寫結果 準備改寫進貨記錄(int 年, int 月, int 行, const 進貨記錄& 原記錄, const 進貨記錄* 新記錄,
                       檔案改寫& 改寫, platform::ReadStatus* 讀取 = nullptr);
// Tells the user why a change of a purchase line did not happen (a line
// gone or changed, a damaged file, or one that could not be read: 讀取, the
// outcome of the read that found it); nothing for 完成 and 寫入失敗
// (already told).
void 報告進貨記錄變更(改寫結果 結果, int 年, int 月, const platform::ReadStatus& 讀取);
// Removes the line from its month file (atomically, through the temporary
// name above, only over the file as read here). Every result but 完成 is
// told.
改寫結果 刪除進貨記錄(int 年, int 月, int 行, const 進貨記錄& 原記錄);

// The stock lot a purchase made: the first slot whose 庫存鍵 is the
// purchase's category, name and variant, whose supplier is the purchase's,
// and whose quantity is, as text, the purchased quantity (a lot sold from
// or changed since no longer matches). -1 when there is none.
int 找進貨庫存批(const 進貨記錄& 記錄);

// Stores a changed purchase line: the month file's rewrite prepared by
// 準備改寫進貨記錄 and, with 批 >= 0, that stock lot given the new purchase
// date, price and quantity. With a lot both files are one action, the stock
// file first (all or none, also when the program is killed on the way);
// without, the month file alone is replaced through its temporary name.
// The lot changes in 庫存商品表 only once the files are stored. False when
// nothing was changed (told); the stock table is then the stock file as it
// was last read (a file another program wrote since is read again and told:
// the change is for the user to make again).
bool 儲存進貨修改(const 檔案改寫& 月檔, int 批, const QString& 進貨日期, const QString& 進貨價,
                const QString& 庫存數量);

// Supplier payments of a year.
QString 結款狀況檔名(int 年);

struct 結款記錄 {
  QString 結款月, 結款廠商, 結款;  // month, supplier, "1" paid / "0" not
};

// The payment file: records of 6 fields.
template <>
讀取內容<結款記錄>::~讀取內容();
using 結款狀況檔 = 讀取內容<結款記錄>;
結款狀況檔 讀取結款狀況檔(int 年);
結款狀況檔 解讀結款狀況(const QByteArray& bytes);
// The whole file as a rewrite writes it: #1 to #3 quoted, "", "", 35.
QByteArray 結款狀況位元組(const std::vector<結款記錄>& 記錄);
// One record as an append writes it: month and state bare.
QByteArray 結款追加位元組(int 月, const QString& 廠商, bool 已結);
QString 結款狀況損壞說明(int 年, const 結款狀況檔& 內容);

// Records whether the supplier is paid for the month of that year: the
// first record of that month (by value) and supplier (exactly) gets the new
// state and the file is rewritten (only over the file as read here); with
// none, one record is appended. The file is read again first, so what the
// window shows never overwrites what the file holds, and a file that failed
// the window's read but reads now goes on. Refused (told, nothing written)
// when the file does not read cleanly. False when nothing was written (the reason told); 表 then
// holds the file as it stands, else the file after the change; a file that
// could not be read leaves 表 as it was given.
bool 記錄結款狀況(int 年, int 月, const QString& 廠商, bool 已結, std::vector<結款記錄>& 表);

// Rewrites a damaged file from the records read before the damage, after
// keeping the damaged file beside it as "<name>_修復前備份<ext>".
bool 重寫損壞進貨記錄檔(int 年, int 月);
bool 重寫損壞結款狀況檔(int 年);

}  // namespace data_store
