#pragma once
// Changes to stored purchases: a purchase line removed from its month file or
// replaced there, and the year's supplier payment records
// ("\進貨資料\<year>年結款狀況.bat", one record per month and supplier).
#include <QByteArray>
#include <QString>
#include <vector>

#include "data_store/files.h"
#include "data_store/purchase_files.h"
#include "data_store/save_merge.h"
#include "data_store/sales_files.h"

namespace data_store {

// The temporary file a month file is rewritten through, by its name in the
// month file's folder (as 檔案改寫.暫存名 takes it):
// "\進貨資料\2026年3月進貨記錄.bat" is written through "2026年3月進貨記錄_修改後".
QString 進貨修改暫存名(int 年, int 月);

// How a save of a month file tells its lines apart: by supplier, category,
// name and variant (lines of one key matched in file order); the fields
// compared are #1 to #9.
記錄規則<進貨記錄> 進貨記錄規則();
// The month file as a save reads it, and its save: written as a purchase
// writes every line (#1 to #11 quoted, #10 and #11 empty, 35 bare), through
// the temporary name above.
所讀<進貨記錄> 讀取進貨月檔(int 年, int 月);
存檔方式<進貨記錄> 進貨月檔存檔方式(int 年, int 月);
// Removes line 行 (0-based) of 基準, the month file as the list showed it,
// from the file as it is now (see 儲存變更): the line goes unless another
// program changed it since. Every outcome but 已儲存 is told; on 已儲存 and
// 衝突 基準 is the file as it now is. No copy of the month is made. With
// 寫成: the content the file was written with, on 已儲存.
存檔結果 刪除進貨記錄(所讀<進貨記錄>& 基準, int 年, int 月, int 行, QByteArray* 寫成 = nullptr);
// Line 行 of 基準 replaced by 新, worked out over the file as it is now and
// made ready in 變更 for 儲存進貨修改 (see 準備變更), nothing written. Every
// outcome but 已儲存 (ready) is told; on 衝突 基準 is the fresh read. No copy
// of the month is made: 基準 is whole again once 儲存進貨修改 is done with
// 變更, whatever came of it.
存檔結果 準備改寫進貨記錄(所讀<進貨記錄>& 基準, int 年, int 月, int 行, const 進貨記錄& 新,
                        待存變更<進貨記錄>& 變更);

// The stock lot a purchase made: the first slot whose 庫存鍵 is the
// purchase's category, name and variant, whose supplier is the purchase's,
// and whose quantity is, as text, the purchased quantity (a lot sold from
// or changed since no longer matches). -1 when there is none.
int 找進貨庫存批(const 進貨記錄& 記錄);

// Stores a changed purchase line: the month file's rewrite prepared by
// 準備改寫進貨記錄 over 基準 (of 年 and 月) and, with 批 >= 0, that stock lot
// given the new purchase date, price and quantity. With a lot both files
// are one action, the stock file first (all or none, also when the program
// is killed on the way); without, the month file alone is replaced through
// its temporary name. The lot changes in 庫存商品表 only once the files are
// stored, and 基準 becomes the month file written. A month file another
// program wrote while it was written (the same bytes again, another line
// changed) has line 行 changed to 新 worked out again over it. Every outcome
// but 已儲存 is told: on 衝突 and 損壞 (found by working it out again) 基準
// is the fresh read; otherwise it is the read it was, and the stock table
// the stock file as it was last read (a file another program wrote since is
// read again and told: the change is for the user to make again).
存檔結果 儲存進貨修改(所讀<進貨記錄>& 基準, int 年, int 月, int 行, const 進貨記錄& 新, 待存變更<進貨記錄> 變更, int 批,
                    const QString& 進貨日期, const QString& 進貨價, const QString& 庫存數量);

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

// The payment file as a save reads it, records told apart by month (its
// value) and supplier (exactly), the first of a pair being the one that
// counts.
所讀<結款記錄> 讀取結款所讀(int 年);
// Records whether the supplier is paid for the month of that year, from 基準
// (the year's records as the window read them): the first record of the
// pair gets the new state and the file is rewritten with that change put on
// it as it is now (see 儲存變更); a pair the file does not hold yet is
// appended. Refused (told, nothing written) when the file does not read
// cleanly, or when another program recorded that pair otherwise since
// 基準's read. True when stored; 基準 is then the file as it now is, as it
// is after that refusal. Any other refusal leaves 基準 as it was.
bool 記錄結款狀況(所讀<結款記錄>& 基準, int 年, int 月, const QString& 廠商, bool 已結);

// Rewrites a damaged file from the records read before the damage, after
// keeping the damaged file beside it as "<name>_修復前備份<ext>".
bool 重寫損壞進貨記錄檔(int 年, int 月);
bool 重寫損壞結款狀況檔(int 年);

}  // namespace data_store
