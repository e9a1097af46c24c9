#pragma once
// Goods for sale (出售設定.bat) and stock lots (庫存商品.bat): loading into the
// shared tables and writing them back whole.
#include <optional>
#include <vector>

#include <QStringList>

#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "data_store/store.h"
#include "data_store/table_changes.h"

namespace data_store {

// Loads 出售設定.bat into 出售商品表, 出售品名表 and 出售商品筆數. An item
// without any stock link is not loaded (the next record takes its slot).
// Items beyond the capacity stay in the file untouched. A damaged file goes
// through the goods repair, which ends the program when it rewrote the file.
// True when the whole file was read cleanly.
bool 讀取出售設定();

// The table's content prepared without writing, for an action of several
// files that read the goods file again first (讀取最新共用檔); empty, with
// a message, when it may not be written (see 出售設定改寫(槽序)).
std::optional<檔案改寫> 出售設定改寫();
// The slots a save of the goods table writes: all but deleted ones.
std::vector<int> 出售存檔槽序(const 表格變更* 變更 = nullptr);
// The table's content with an action's changes over it (the table itself
// takes them once the action is stored: 表格變更::套用).
std::optional<檔案改寫> 出售設定改寫(const 表格變更& 變更);

// What a window's save of the shared tables stores: the slots of each table
// to write, in that order (none: that table is not saved); 變更: the change
// is an action's, kept aside (slots and contents with it over the tables):
// the tables take it only once stored, and whatever the outcome they never
// hold what no file holds; 保留出售備份 (the goods alone): the goods file as
// it stands is kept under 出售設定備份檔 in the same action.
struct 共用表存法 {
  std::optional<std::vector<int>> 出售槽序 = std::nullopt;  // 出售存檔槽序(): every good but deleted ones
  std::optional<std::vector<int>> 庫存槽序 = std::nullopt;  // 庫存存檔槽序(...)
  表格變更* 變更 = nullptr;
  bool 保留出售備份 = false;
};

// The one save of the shared tables: what the window holds now (the slots
// given, in that order) against the file as the table was last read from it
// or written to it. When the file is still that one, the slots are written
// as they are. Otherwise what the user changed (records added, removed,
// fields edited) goes on the file as it reads now, the rest is the file's,
// and the table is read again from the file written. Where the file changed
// what the user changed, nothing is stored and the table is read again
// (told: the window shows it, the user repeats the edit). Whenever nothing
// was stored, the table is the file as last read (the user's change undone
// in it), never a table the file does not hold. A file removed meanwhile is
// written from the slots. Both tables are one action (both stored or
// neither). Told to the user unless stored.
存檔結果 存入共用表(共用表存法 存法);

// Starts reading the goods and stock files ahead, each on a thread of its
// own, into tables beside the shared ones (the start calls it before its
// timers). The next 讀取出售設定 / 讀取庫存資料 takes what was read when the
// file is still the one read (and, for the stock, the sold-out option is
// unchanged), else reads the file itself; a damaged file, or one beyond the
// capacity, is always left to them. 放棄預讀 waits for a read still going
// and drops what was read.
void 預讀出售與庫存();
void 放棄預讀();
// Waits for reads still going, keeping what they read; and how many loads
// of this run took a read made ahead (for the tests and the bench).
void 等候預讀();
int 預讀採用次數();

// Loads 庫存商品.bat into 庫存商品表, 庫存品名表 and 庫存商品筆數, sets
// 舊版庫存旗標 and 庫存格式碼. While 售完設定旗標 is set, a lot whose
// quantity is 0 or less is not loaded. True when read cleanly.
bool 讀取庫存資料();

// Prepared content of the table as it is, for an action that read the stock
// file again first (see 出售設定改寫): `略過序號` is left out (-1: none);
// `略過售完` leaves out lots whose quantity is 0 or less.
std::optional<檔案改寫> 庫存資料改寫(int 略過序號, bool 略過售完);
// The slots such a content holds (none past the capacity is checked here).
std::vector<int> 庫存存檔槽序(int 略過序號, bool 略過售完, const 表格變更* 變更 = nullptr);
// Every lot with an action's changes over the table (and the lots it adds).
std::optional<檔案改寫> 庫存資料改寫(const 表格變更& 變更, bool 略過售完);

// The bytes the next save of the goods and stock files writes, made ahead
// where nobody waits (in idle time after a load), so that the first sale
// encodes only what it changed, as every later one does. 開始預備寫入
// starts over (after a load); each 預備寫入 makes up to `筆數` records and
// says whether there is more to do.
void 開始預備寫入();
bool 預備寫入(int 筆數);
// Drops everything made ahead or kept from the last save (to measure a
// first save).
void 忘記預備寫入();

// 庫存鍵: category, name and variant joined without separator.
QString 庫存鍵(const 庫存批& 批);
// What names one lot of the stock file: its product (code, category, name,
// variant) and, among the product's lots, its purchase date, supplier and
// cost. The saves find a lot by it, and a window finds its chosen lot
// again by it.
鍵欄 批鍵(const 庫存批& 批);
// Whether the lot's 庫存鍵 is `鍵` (compared where its texts lie, no key made).
bool 庫存鍵是(const 庫存批& 批, QStringView 鍵);
// First goods slot (0 to 出售商品筆數 - 1) with these four texts, or -1.
int 找出售商品(const QString& 條碼編號, const QString& 物品類別, const QString& 商品名稱,
              const QString& 規格名稱);
// First stock slot from `起點` on whose 庫存鍵 is `鍵`, or -1.
int 找庫存批(const QString& 鍵, int 起點 = 0);
// The stock slots of each of these products in slot order, found in one
// pass over the table (a sale looks up 75 products among 10,000 lots).
std::vector<std::vector<int>> 找庫存批們(const QStringList& 鍵們);

}  // namespace data_store
