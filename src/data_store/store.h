#pragma once
// The shared tables and values every window works on: goods for sale, stock
// lots, settings entries, options, print arrangements and the two scratch
// values. They live for the whole run as globals of namespace data_store, so
// window code reads them as `出售商品表[i].條碼編號`.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "data_store/files.h"
#include "platform/core/files.h"

namespace data_store {

// A table of numbered slots. Writing to a slot beyond the end makes room for
// it (windows add a lot at slot `庫存商品筆數` before they save); reading a
// slot that was never written gives an empty row.
// Room for the capacity is kept from the start, so that a reference to a
// slot stays valid while windows add slots up to the capacity.
template <class Row>
class 槽表 {
 public:
  explicit 槽表(int 預留槽數 = 0) { rows_.reserve(static_cast<size_t>(預留槽數)); }
  Row& operator[](int i) {
    if (i < 0) throw std::out_of_range("negative slot");
    if (i >= static_cast<int>(rows_.size())) rows_.resize(static_cast<size_t>(i) + 1);
    return rows_[static_cast<size_t>(i)];
  }
  const Row& operator[](int i) const {
    static const Row empty{};
    return (i >= 0 && i < static_cast<int>(rows_.size())) ? rows_[static_cast<size_t>(i)] : empty;
  }
  int 槽數() const { return static_cast<int>(rows_.size()); }
  void 清空() { rows_.clear(); }  // keeps the room
  // Trades every slot with `other`. The slots' places change with it, so
  // only while no slot of this table was ever made (nobody can hold one).
  void 換入全部(槽表& other) {
    if (!rows_.empty()) throw std::logic_error("slots in use");
    rows_.swap(other.rows_);
  }

 private:
  std::vector<Row> rows_;
};

// The keys (庫存鍵) of the stock products a goods item links to: 15 texts,
// "" for none. Held as one text, the keys one after another, each nonempty
// one followed by one character, with their lengths: read from the file it
// is a share of the file's decoded text, where the keys lie just so.
// Fifteen texts of their own would take 360 bytes a goods item (10,000 of
// them) before any key.
class 材料鍵組 {
 public:
  static constexpr size_t 個數 = 15;

  // Key k (0 to 14), a share of the keys' text. Changed only by 設.
  const QString operator[](size_t k) const;
  bool 空(size_t k) const { return 長_[k] == 0; }
  // Key k becomes `鍵`; the others stay.
  void 設(size_t k, const QString& 鍵);
  // The keys become the 15 texts 鍵們[0..14]: a share of their buffer when
  // they lie in it one after another as a read leaves them, else a copy.
  void 設全部(const QString* 鍵們);

  // The keys in order, for a range-for.
  class const_iterator {
   public:
    const_iterator(const 材料鍵組* 組, size_t k) : 組_(組), k_(k) {}
    const QString operator*() const { return (*組_)[k_]; }
    const_iterator& operator++() {
      ++k_;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return k_ != o.k_; }

   private:
    const 材料鍵組* 組_;
    size_t k_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, 個數}; }

  // The text holding the keys, where key k starts in it and its length
  // (the save compares the texts where they lie).
  const QString& 文字() const { return 文字_; }
  std::array<qsizetype, 個數> 起點() const;
  qsizetype 長度(size_t k) const { return 長_[k]; }

  // The same 15 keys (compared where they lie, no key made).
  bool operator==(const 材料鍵組& o) const;
  bool operator!=(const 材料鍵組& o) const { return !(*this == o); }

 private:
  QString 文字_;
  std::array<quint32, 個數> 長_{};
};

// One goods item of 出售設定.bat (30 fields). 出售期限 (#13) is read and
// written back, though no window shows it.
struct 出售商品 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 出售成本, 定價, 會員價, 優惠價, 稅金, 多件數,
      多件價, 賣出數量, 出售期限, 備註, 圖檔名稱;
  材料鍵組 材料鍵;  // 庫存鍵 of the linked stock products, "" = none
};

// One stock lot of 庫存商品.bat (16 fields; the spares and the layout mark
// are not columns). 商品代號 is #14 as read: the item code of a lot of the
// older layout, which the data upgrade needs; the writers write #14 empty.
struct 庫存批 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 進貨日期, 進貨價, 庫存數量, 不足提示量, 生產日期,
      保質期, 過期提醒, 進貨廠商, 備註;
  QString 商品代號;
};

// A row of the pick tables 出售品名表 and 庫存品名表.
struct 品名 {
  QString 物品類別, 商品名稱, 規格名稱;
};

struct 選項 {
  QString 選項名稱, 選項值;
};

// Capacities the windows rely on.
inline constexpr int 商品容量 = 10000;   // goods items and stock lots
inline constexpr int 列印記錄容量 = 451;  // print-arrangement records
inline constexpr int 選項容量 = 201;      // option pairs
inline constexpr int 設定項數 = 19;

// Goods for sale.
inline 槽表<出售商品> 出售商品表{商品容量 + 1};
inline int 出售商品筆數 = 0;
inline 槽表<品名> 出售品名表{商品容量 + 1};

// Stock.
inline 槽表<庫存批> 庫存商品表{商品容量 + 1};
inline int 庫存商品筆數 = 0;
inline 槽表<品名> 庫存品名表{商品容量 + 1};
inline bool 舊版庫存旗標 = false;
inline QString 庫存格式碼;

// Settings entries 0 to 18, read by name: 設定值[設定項::輸入模式].
inline std::array<QString, 設定項數> 設定值;
namespace 設定項 {
inline constexpr std::size_t 設定版本碼 = 0;      // "43" once a password is saved
inline constexpr std::size_t 使用者密碼 = 1;      // start-up password, scrambled
inline constexpr std::size_t 輸入模式 = 2;        // goods input: "0" barcode, "1" lists, "2" pictures
inline constexpr std::size_t 表格顏色 = 3;        // row colour of the drawn tables, "0" to "4"
inline constexpr std::size_t 收款幣別 = 4;        // the checkout's quick amounts: "1" or "2"
inline constexpr std::size_t 上次交易序號 = 6;    // month letter and running number
inline constexpr std::size_t 庫存顯示選項 = 7;    // the stock window's 11 column choices
inline constexpr std::size_t 圖形大小 = 10;       // "1" small picture cells
inline constexpr std::size_t 功能限制密碼 = 11;   // function-restriction password, scrambled
inline constexpr std::size_t 功能限制旗標 = 12;   // 8 hub buttons, "1" shown, "0" hidden
inline constexpr std::size_t 視窗狀態 = 13;       // 11 windows, "2" opens maximised
inline constexpr std::size_t 庫存分隔位置 = 14;   // the stock window's four splitter positions
inline constexpr std::size_t 進貨分隔位置 = 15;   // the purchases window's four splitter positions
inline constexpr std::size_t 出貨單欄位 = 16;     // "00", eight delivery-note columns "1"/"0", "00"
inline constexpr std::size_t 列印記憶字串 = 17;   // 列印記憶 joined by blanks
inline constexpr std::size_t 通訊簿顯示選項 = 18; // the address book's filter and ten columns
}  // namespace 設定項

// Options.
inline 槽表<選項> 選項表{選項容量 + 1};
inline int 選項筆數 = 0;
inline bool 售完列印旗標 = false;
inline bool 售完設定旗標 = false;

// Print arrangements: 列印記錄表[i][k] is field k+1 of record i, one label of
// an arrangement; the fields by name: 列印記錄表[i][列印項::標籤文字].
inline 槽表<std::array<QString, 17>> 列印記錄表{列印記錄容量 + 1};
namespace 列印項 {
inline constexpr std::size_t 排列編號 = 0;   // 1 to 6 statements, 7 to 12 delivery notes
inline constexpr std::size_t 字型 = 1;       // the label's font name
inline constexpr std::size_t 字體大小 = 2;
inline constexpr std::size_t 字體樣式 = 3;   // "1"/"0" bold, italic, underline
inline constexpr std::size_t 紙張大小 = 4;   // "A4", "A5", "B5" or "點針"
inline constexpr std::size_t 列印方向 = 5;   // "0"/"1", or the page height on "點針" paper
inline constexpr std::size_t 文字顏色 = 6;
inline constexpr std::size_t 標籤文字 = 7;   // "客戶標籤" and "日期標籤" stand for name and date
inline constexpr std::size_t 標籤上 = 8;     // twips
inline constexpr std::size_t 標籤左 = 9;
inline constexpr std::size_t 表格上 = 10;    // the table's anchor, twips
inline constexpr std::size_t 表格左 = 11;
inline constexpr std::size_t 標題距離 = 12;
inline constexpr std::size_t 上下距離 = 13;
inline constexpr std::size_t 左右距離 = 14;
inline constexpr std::size_t 表格選項 = 15;  // "1"/"0" lines, remark column, total row
inline constexpr std::size_t 文字大小 = 16;  // the table's text size, 9 to 18
}  // namespace 列印項
inline int 列印記錄筆數 = 0;
inline std::array<QString, 6> 列印記憶;

// Scratch values shared by every window.
inline QString 暫存字串;
inline int 選定序號 = 0;

// What the readers keep beside the tables: the records beyond a capacity
// (written back verbatim after the table) and what the last read of the
// file came to (then a table is not rewritten from a partial read).
struct 檔案狀態 {
  QByteArray 尾段;        // unread remainder beyond the capacity, verbatim
  bool 損壞 = false;      // read stopped at damage that was not repaired
  bool 已提示容量 = false; // the user was told about the capacity this run
  // The last read of the file: Read, with the file as read (the table holds
  // it, and a write of the table goes only over that file); Absent; or
  // Unreadable, with why (the table then holds what an earlier read gave,
  // or nothing, and is not written over the file until a read succeeds).
  // A write of the table brings it up to the file written.
  platform::ReadStatus 上次讀取;
};
inline 檔案狀態 出售設定狀態, 庫存資料狀態, 列印記錄狀態, 選項狀態, 設定資料狀態;

// The state of a shared file (goods, stock, settings, options, print
// arrangements) by its name; nullptr for any other file.
檔案狀態* 共用檔狀態(const QString& 檔名);

// Before an action that writes shared files from their tables (while
// 修復後繼續 is set, damage found is repaired there, see repair.h): each file
// named that is no longer the file its table was read from (another program
// wrote it, its rights changed) or whose last read failed is read again, as
// a reload reads it (its table replaced; settings entries changed in memory
// and not yet stored are kept over what was read, see 設定資料同步). The
// writers that make a shared file's content from its table for such an
// action (出售設定改寫, 庫存資料改寫, 設定資料改寫) rely on it: a table
// whose last read failed is not written. A file that still
// cannot be read is added to 失敗, untold. True when every table named now
// holds its file; 已重讀 says whether any table was read again.
bool 讀取最新共用檔(const std::vector<QString>& 檔名, std::vector<platform::ReadStatus>& 失敗, bool* 已重讀 = nullptr);

// The line a shared file's damage was found on, when its read failed for
// damage that waits for a repair (暫不修復損壞); 0 for any other read.
int 損壞待修行(const platform::ReadStatus& r);

// Back to the state at program start (tests call it between cases).
void 重設共用資料();

}  // namespace data_store
