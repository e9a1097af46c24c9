#pragma once
// The stock window's work on the stock table that needs no window: the
// display table and its aligned lines, the settings entries of the window,
// the sold-out offer, storing a new lot, and the texts the pick lists offer.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "data_store/address_book.h"
#include "data_store/store.h"
#include "platform/core/dates.h"

namespace data_store {
enum class 存檔結果;
}

namespace stock {

using ds_庫存批 = data_store::庫存批;
using platform_Date = platform::Date;

// ---- The display table 顯示表 ------------------------------------------------
// A row's 15 columns, as the list shows them.
enum 顯示欄 : int {
  欄條碼編號 = 0, 欄物品類別, 欄商品名稱, 欄規格名稱, 欄進貨日期, 欄進貨價, 欄庫存數量, 欄不足提示量,
  欄生產日期, 欄保質期, 欄過期提醒, 欄備註, 欄累積金額, 欄庫存序號, 欄進貨廠商,
};
using 顯示列 = std::array<QString, 15>;
inline constexpr size_t 顯示欄數 = std::tuple_size_v<顯示列>;
using 顯示欄寬 = std::array<int, 顯示欄數>;

// The rows of a display table. Copies share the rows (a list laid out from
// them keeps them alive without a copy of thousands of cells); a change
// works on its own copy of them. The widest code-page-950 byte length of
// each column over the rows is kept beside them: measured once when first
// asked for (or given by whoever built the rows knowing it) and dropped by
// any change.
class 顯示列表 {
 public:
  using value_type = 顯示列;
  using const_iterator = std::vector<顯示列>::const_iterator;
  using iterator = const_iterator;  // rows change only through 改()

  顯示列表();
  顯示列表(std::vector<顯示列> 列);  // NOLINT: a plain vector of rows reads as one
  顯示列表(std::initializer_list<顯示列> 列) : 顯示列表(std::vector<顯示列>(列)) {}

  size_t size() const { return d_->列.size(); }
  bool empty() const { return d_->列.empty(); }
  const 顯示列& operator[](size_t i) const { return d_->列[i]; }
  const_iterator begin() const { return d_->列.cbegin(); }
  const_iterator end() const { return d_->列.cend(); }
  const std::vector<顯示列>& 全部() const { return d_->列; }

  void reserve(size_t n) { 改().reserve(n); }
  void push_back(顯示列 r) { 改().push_back(std::move(r)); }
  顯示列& emplace_back(顯示列 r) { return 改().emplace_back(std::move(r)); }
  void clear() { 改().clear(); }
  // The rows to change in place (their own copy while shared); the widths
  // kept are dropped.
  std::vector<顯示列>& 改();

  // No other table shares the rows (a change then needs no copy).
  bool 獨有() const { return d_.use_count() == 1; }

  // Widest byte length per column over the rows (0 without rows).
  const 顯示欄寬& 欄寬() const;
  // The widths when already known, without measuring.
  std::optional<顯示欄寬> 已知欄寬() const { return d_->欄寬; }
  // The widths, known by whoever built the rows; they must be exact.
  void 設欄寬(const 顯示欄寬& 寬) { d_->欄寬 = 寬; }

  friend bool operator==(const 顯示列表& a, const 顯示列表& b) { return a.d_ == b.d_ || a.d_->列 == b.d_->列; }

 private:
  struct 資料 {
    std::vector<顯示列> 列;
    mutable std::optional<顯示欄寬> 欄寬;
  };
  std::shared_ptr<資料> d_;
};

// 寬's running-amount column measured again over the rows, whose amounts
// are new (digits, a sign and a point: one byte each).
void 量金額寬(顯示欄寬& 寬, const 顯示列表& 列);

struct 顯示資料 {
  顯示列表 列;                // rows 0 to 筆數 - 1
  QString 花費共計 = QStringLiteral("0");  // the amount total, as a number text
  QString 數量共計 = QStringLiteral("0");  // the quantity total
  // The first slot whose quantity is 0 or less (-1 when none): where the
  // sold-out offer's scan can begin.
  int 首個售完 = -1;
};

// Every lot in slot order, with the running amount and its slot.
顯示資料 重新寫入表();

// The twelve column boxes 顯示選項(0..11) as ticked (value exactly 1).
using 欄選項 = std::array<bool, 12>;

// The lines of the list, the header line first and then the rows from the
// last to the first; each shown cell filled with blanks to its column's
// widest code-page-950 byte length (its header included) plus 2, the
// running amount last and not filled.
QStringList 排列行(const 顯示列表& 列, const 欄選項& 勾選);

// The same lines laid out once (the columns' widths taken from the rows)
// and each built when asked for: a list of thousands of lines builds only
// those it draws. Copies share the layout; it shares the rows as they are
// now, so a later change of the table does not change its lines.
class 排列版面 {
 public:
  排列版面(const 顯示列表& 列, const 欄選項& 勾選);
  int 行數() const;          // the header and one line per row
  QString 行(int i) const;   // 0 the header, then the rows from the last
  // The line of the longest running amount (the widest line: every other
  // cell is filled to its column), the header where no amount is longer
  // than its 8 bytes.
  int 最寬行() const;

 private:
  struct 資料;
  std::shared_ptr<const 資料> d_;
};

// ---- Settings entries ----------------------------------------------------------
// Entry 7: 11 characters, character k + 1 for box k. The boxes' states when
// the entry is exactly 11 characters long (only "1" ticks); otherwise none.
bool 項7可用(const QString& 項7);
bool 項7勾選(const QString& 項7, int k);
QString 組合項7(const 欄選項& 勾選);
// Entry 13 rebuilt as 11 digits with this window's new state first (0 or
// 2); a missing or non-digit character becomes "0".
QString 組合項13(const QString& 舊項, bool 最大化);

// ---- Sold-out offer --------------------------------------------------------------
// The first sold-out lot (quantity 0 or less) that a later lot of the same
// product follows, as the load scans the lots in slot order; 售完序號 -1 when
// there is none. 起點 lets the scan go on after a "no".
struct 售完提議 {
  int 售完序號 = -1;  // the sold-out lot
  int 後批序號 = -1;  // the later lot of its product that was met
};
售完提議 找售完提議(int 起點 = 0);

// ---- Storing a new lot -------------------------------------------------------------
enum class 存檔結果 { 完成, 容量已滿, 寫入失敗 };
// Refused (with a message, nothing changed) when 10,000 lots are held or
// records beyond them are kept in the file. Otherwise the lot takes slot
// 庫存商品筆數, the product's lots take its low-stock level, and the stock
// file is rewritten. A failed write is reported by the store; the table then
// holds the new lot though the file does not (the caller reloads).
存檔結果 存入新批(const data_store::庫存批& 新批);

// ---- Changing lots -----------------------------------------------------------------
// A modification: slot 序號 takes 新值 (the price and quantity in their
// shortest number form); every other lot of the slot's old product takes
// the new barcode, names and low-stock level, and every goods link naming
// the old product names the new one. Both files are built and checked
// first, then written together, the goods file first; the tables take the
// change once both are stored. A failure changes neither file nor table,
// is reported, and the result is false (結果, when given, says why:
// 衝突 when a file changed what the user changed, the tables then read
// again from the files as they are).
bool 修改批(int 序號, ds_庫存批 新值, data_store::存檔結果* 結果 = nullptr);

// The goods slots whose every link names a lot of the stock table as it is
// now (in slot order); the others have a link whose stock is gone.
std::vector<int> 有效出售槽();
// The goods clean-up after a deletion: the stock table is read again from
// its file, and the goods file is rewritten without the goods with a dead
// link, every other item whole. The goods table is reloaded. False when
// the file could not be written (reported).
bool 清理出售資料();

// Restock (加 true) or deduction of a lot's quantity, then the stock file
// rewritten; the table takes the new quantity once it is stored. False
// when it could not be written (reported; the table as the file was).
bool 調整數量(int 序號, const QString& 數量, bool 加);

// The direct sale: the new lot and its goods item appended to the two
// files together (both or neither). Refused with a message when either file
// is full (10,000 records, or records kept beyond them) or damaged.
struct 出售價格 {
  QString 定價, 會員價, 優惠價, 稅金, 多件數, 多件價;
};
QByteArray 直接出售庫存行(const ds_庫存批& 批);
QByteArray 直接出售商品行(const ds_庫存批& 批, const 出售價格& 價);
bool 直接出售存檔(const ds_庫存批& 批, const 出售價格& 價);

// ---- Sorting the list ------------------------------------------------------------------
// Index 0 分類: rows grouped by the categories in 種類順序, keeping their
// order inside a category; rows of a category the order lacks follow, in
// their order. Index 1 進貨日 (dates as days; a text that is no date below
// every date, by text), 2 進價, 3 庫存量, 4 條碼 (number values): the
// greatest key first, ties placed as the repeated pick of the greatest key
// (the highest position among equals, the last position moved into its
// place) places them. The running amounts and 花費共計 are rebuilt.
void 排序(顯示資料& 表, int Index, const QStringList& 種類順序);

// ---- Quick-select lists ----------------------------------------------------------------
// The distinct barcodes (條碼模式) or categories of the lots, one entry per
// text ignoring letter case (the first met), ascending; empty texts none.
QStringList 快選種類項目(bool 條碼模式);
// The name list of the lots whose barcode (or category) is 選項: the
// header line first, then one aligned line per lot (名稱, 規格, 日期,
// 進價額, 數量, the key column first under 排法 1 to 3), ordered by 排法
// (0 slot order, 1 production date as days, 2 price, 3 quantity), ties in
// slot order. 序號 holds each line's slot (-1 for the header).
struct 名稱清單 {
  QStringList 行;
  std::vector<int> 序號;
};
名稱清單 快選名稱行(const QString& 選項, bool 條碼模式, int 排法);

// ---- Queries -------------------------------------------------------------------------
// The base a query filters: taken anew from the rows listed only when the
// kind of query changes (查詢記號 against 底表記號).
struct 查詢狀態 {
  QString 查詢記號, 底表記號;
  顯示列表 底表;
  void 預設() {
    查詢記號 = QStringLiteral("NO");
    底表記號 = QStringLiteral("OK");
  }
  // What each query reads of the base rows again, worked out once per
  // base: their prices, quantities and cells' byte lengths.
  struct 底表數值;
  std::shared_ptr<const 底表數值> 數值;
};
// The rows of the base (taken from 表 when 記號 differs from the last
// base's) that match, into 表 with fresh running amounts and totals.
void 執行查詢(查詢狀態& 狀態, 顯示資料& 表, const QString& 記號, const std::function<bool(const 顯示列&)>& 符合);
// The date three combo texts form ("2009年", "5月", "3日"), or none.
std::optional<platform_Date> 組合日期(const QString& 年, const QString& 月, const QString& 日);
// A row's date in column 欄 within the bounds (either may be missing);
// a text that is no date never matches.
bool 日期在內(const 顯示列& r, int 欄, const std::optional<platform_Date>& 起, const std::optional<platform_Date>& 迄);
// A row's price within the bounds; a bound of 0 is none.
bool 金額在內(const 顯示列& r, double 下, double 上);

// ---- Yearly analysis ---------------------------------------------------------------------
struct 年分析資料 {
  std::array<double, 13> 數量{}, 金額{};  // months 1 to 12; 0 holds the year totals
  std::array<int, 13> 柱高{};              // bar heights in twips (1875 the greatest month)
};
// The lots bought in the year (進貨日期 a date of that year), by month: the
// quantity on hand and its amount at purchase price, each to four decimal
// places; bars relative to the greatest month.
年分析資料 年分析(int 年);
inline constexpr int 柱最高 = 1875;

// ---- Export --------------------------------------------------------------------------
// The listed rows as spreadsheet text: the ticked boxes' columns in box
// order (box 9 gives the shelf life and the reminder), 累積金額 last; rows
// from the last to the first.
QString 匯出文字(const 顯示列表& 列, const 欄選項& 勾選);

// ---- Reminders and totals ---------------------------------------------------------
struct 提醒列 {
  QString 種類, 名稱, 值;  // the value as shown: a quantity, or days and "天"
  int 序號 = -1;           // the lot's slot
};
struct 提醒資料 {
  QString 總數量 = QStringLiteral("0"), 總進貨 = QStringLiteral("0");
  std::vector<提醒列> 數量;  // the smallest quantities, at most 16
  std::vector<提醒列> 保質;  // the nearest expiry dates, at most 16
};
inline constexpr int 提醒列數 = 16;
// The expiry date of a production date and a shelf life text (the fixed
// texts, else the text's leading number of days).
platform_Date 到期日(const platform_Date& 生產, const QString& 保質期);
// Totals over every lot; rows by exact value ascending, ties in slot order,
// named lots only. A lot whose production date is no date, or without a
// shelf life or with "無限", has no expiry row.
提醒資料 計算提醒(const platform_Date& 今天);

// ---- Pick lists ----------------------------------------------------------------
// The company names of the address-book entries of one kind, in file order.
QStringList 廠商名稱(const data_store::通訊簿內容& 書, const QString& 種類);

// ---- Shelf life -----------------------------------------------------------------
// The twelve fixed shelf lives, by option index (11 "無限").
extern const std::array<const char*, 12> 保期文字;

}  // namespace stock
