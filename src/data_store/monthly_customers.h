#pragma once
// Monthly-settlement customers (月結客戶.bat), read by the sales screen's
// checkout and by the monthly-settlement window, which also appends,
// rewrites and deletes them; and each customer's settlement file
// (\月結資料\<name>.zip) of received months.
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "platform/core/files.h"

namespace data_store {

inline const QString 月結客戶檔 = QStringLiteral("\\月結資料\\月結客戶.bat");
inline constexpr int 月結客戶容量 = 32500;

// One customer, 11 fields, every field as text.
struct 月結客戶記錄 {
  QString 客戶名稱, 電話一, 電話二, 傳真, 地址, 備註;
  std::array<QString, 5> 其餘;  // fields 7 to 11: four spares and the layout mark
};

struct 月結客戶檔內容 {
  // The read's outcome. Unreadable: the file is there but could not be read
  // (no permission, an I/O error, a read cut short, no memory): nothing was
  // read, and nothing may write the file until it reads again. Its stamp is
  // the file as read: a rewrite from these records goes only over it.
  platform::ReadStatus 讀取;
  bool 已滿 = false;  // the reader stopped at 月結客戶容量 records
  bool 損壞 = false;  // reading stopped at a record without 11 fields, or
                      // a record had a quote inside a field (read on)
  int 損壞行 = 0;     // 1-based line of that record
  std::vector<月結客戶記錄> 記錄;  // in file order
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
  // The bytes after the records read (those beyond the capacity), kept
  // verbatim so that a rewrite writes them back unchanged.
  QByteArray 其餘位元組;
  // The file's bytes as read (shared with the read, not a copy): an
  // addition goes after them, leaving every stored customer as it is.
  QByteArray 位元組;
};

// Reads the customers in file order, at most 月結客戶容量 (the rest stays in
// the file); at a damaged record it stops and keeps the records read before.
月結客戶檔內容 讀取月結客戶檔();

// One customer record as an addition and the whole rewrite write it: the six
// texts, four bare 0 and 40.
QByteArray 月結客戶位元組(const 月結客戶記錄& r);

// How a save of the customer list lays the file out.
enum class 月結客戶寫法 {
  新增,  // the file as read, byte for byte, then the other customers as
         // held (spares and mark that are numbers bare, the others quoted:
         // one added here as 月結客戶位元組 writes it), as an append puts
         // them: over an end-of-file mark that ends the file, after a line
         // end of their own
  修改,  // every customer as 月結客戶位元組 writes it
  刪除,  // every customer's six texts, its four spares as read in quotes, 40
};
// The customer file's content: `記錄` laid out as 寫法 says over the read
// `所據` they were merged onto (for 新增, its first 所據.記錄.size() records
// are that read's, written as its bytes; the others follow), then the bytes
// the read left beyond the capacity.
QByteArray 月結客戶檔內容位元組(const std::vector<月結客戶記錄>& 記錄, const 月結客戶檔內容& 所據, 月結客戶寫法 寫法);

// A change of the customer list saved through 儲存變更: customers are told
// apart by name and compared by their eleven fields. The save reads the file
// as it is now through 讀取月結客戶檔, each record passed through 整理 (as the
// window holds its records), and keeps that read whole in *最近 (records,
// bytes, kept tail, flags): the file is written over it, and a window shows
// it after a conflict. *最近 starts as the window's own read, the one 基準 is.
存檔方式<月結客戶記錄> 月結客戶存檔(月結客戶寫法 寫法, std::shared_ptr<月結客戶檔內容> 最近,
                              std::function<void(月結客戶記錄&)> 整理 = nullptr);

// Rewrites the file from the records read before its damaged record, after
// keeping the damaged file beside it (name_修復前備份.bat), only over the
// file as 內容 was read.
platform::Result 修補月結客戶檔(const 月結客戶檔內容& 內容);

// Tells why a write of one of these files did not happen: refused (the
// file could not be read, or changed since it was read: see 告知拒絕), or
// failed (報告寫入失敗 of 檔名).
void 報告改寫失敗(const platform::Result& r, const QString& 檔名);

// ---- Settlement files ------------------------------------------------------

// "\月結資料\" + name + ".zip" (plain text despite the extension).
QString 客戶結算檔(const QString& 客戶名稱);

// One month's received state: 6 fields, every field read as text.
struct 結算記錄 {
  QString 結算年, 結算月, 已收, 已收金額, 備用, 格式碼;
};

struct 結算檔內容 {
  // The read's outcome. Unreadable: there but could not be read: nothing
  // read, neither damaged nor to be mended, and not to be written until it
  // reads again. Its stamp is the file as read.
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // a record without 6 fields: reading stopped there;
                      // or a record had a quote inside a field (read on)
  int 損壞行 = 0;
  std::vector<結算記錄> 記錄;
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
};
結算檔內容 讀取結算檔(const QString& 客戶名稱);
結算檔內容 解讀結算檔(const QByteArray& bytes);

// The file's bytes: every record's four texts quoted, an empty text and 42.
QByteArray 結算檔位元組(const std::vector<結算記錄>& 記錄);

// A file's records as a statement of the year `年` shows and saves them:
// first the twelve months of 年, month 1 first, each from the file's last
// record of that month ("1" or "0" by the value of its 已收, its amount as a
// plain number text; "0" and "0" for a month the file has none of); then
// every other record of the file in its order (other years, rows of 年 for
// no month 1 to 12, a month's rows before its last), 已收 and 已收金額 as
// the plain number texts of their values. A save keeps those as the file
// holds them now.
// The place in 記錄 of each month's record of 年 that counts (the file's
// last record of the month), index 1 to 12 (0 unused); -1 for a month the
// file holds none of.
std::array<int, 13> 各月末筆(const std::vector<結算記錄>& 記錄, const QString& 年);
std::vector<結算記錄> 結算年表(const std::vector<結算記錄>& 記錄, const QString& 年);
// The places in such a table of the statement's rows, index 1 to 12 (0
// unused): each month's first record of 年 whose 結算月 is the month's
// number text; -1 for a month it holds none of.
std::array<int, 13> 結算月列(const std::vector<結算記錄>& 表, const QString& 年);
// Such a table as its file holds it: the other records in their order,
// then the statement's twelve months (so each month's row is the last a
// reader finds), written by 結算檔位元組.
QByteArray 結算年表位元組(const std::vector<結算記錄>& 表, const QString& 年);
// A statement's save through 儲存變更: the file read as 結算年表 of 年, its
// records told apart by year and month (the rows of a month the file holds
// more than once share their key), written by 結算年表位元組.
存檔方式<結算記錄> 結算存檔(const QString& 客戶名稱, const QString& 年);

// Replaces the file, only over the file as `讀取` found it (the read the
// records kept from it came from: absent, it must still be absent).
platform::Result 寫入結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄,
                           const platform::ReadStatus& 讀取);
// Rewrites a damaged settlement file from the records read before its
// damage, after keeping the damaged file beside it (name_修復前備份.zip),
// only over the file as 讀取 found it.
platform::Result 修補結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄,
                           const platform::ReadStatus& 讀取);

}  // namespace data_store
