#pragma once
// The address book (通訊簿.bat): suppliers, customers and service providers,
// one record of 21 text fields per line, the remark (#20) possibly over
// several lines. The address-book window writes it; the supplier pickers of
// other windows only read it.
#include <QByteArray>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"

namespace data_store {

inline const QString 通訊簿檔 = QStringLiteral("\\會員資料\\通訊簿.bat");
// The temporary file a deletion rewrites the address book through.
inline const QString 通訊簿暫存檔名 = QStringLiteral("通訊簿_bat");
// The entries the address-book window lists; the records after them stay
// in the file as they are.
inline constexpr int 通訊簿容量 = 3000;

// One entry: the 21 fields as read, all text (#17, the layout mark, may have
// been written bare or quoted; either reads as "2").
struct 通訊記錄 {
  std::array<QString, 21> 欄;
  const QString& 記錄分類() const { return 欄[0]; }   // "廠商", "客戶", "服務業"
  const QString& 姓名() const { return 欄[2]; }
  const QString& 電話() const { return 欄[4]; }
  const QString& 傳真() const { return 欄[5]; }
  const QString& 地址() const { return 欄[7]; }
  const QString& 網址() const { return 欄[8]; }
  const QString& 公司名稱() const { return 欄[9]; }
  const QString& 服務項目() const { return 欄[11]; }
  const QString& 電子信箱() const { return 欄[12]; }
  const QString& 備註() const { return 欄[19]; }
  bool operator==(const 通訊記錄&) const = default;
};

struct 通訊簿內容 {
  // The read: absent, read (its stamp the file the records came from), or
  // there but not read (no permission, an I/O error, a read cut short, no
  // memory): then nothing was read, and nothing may write the book until it
  // reads again.
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // reading stopped at a record without 21 fields, or
                      // a record had a quote inside a field (read on)
  int 損壞行 = 0;     // 1-based line where that record starts
  std::vector<通訊記錄> 記錄;  // in file order: index = record number
  // Read up to a capacity only: the capacity was reached (the last record
  // may have been the last of the file), and the records after it, kept as
  // they stand in the file (up to a damaged record, where there is one).
  bool 已滿 = false;
  QByteArray 尾段;
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
};

// Reads every record in file order. At a damaged record the reading stops
// and the records before it are kept.
通訊簿內容 讀取通訊簿();
// The same reading, every record checked and counted, keeping only the
// fields listed (0-based); the others are left empty. A picker that shows
// one field of each entry keeps no more than it needs.
通訊簿內容 讀取通訊簿(std::initializer_list<int> 只留欄);
// That reading of the book's bytes already read from 通訊簿檔 (its 讀取
// says Read, with no stamp).
通訊簿內容 解讀通訊簿(QByteArray bytes, std::initializer_list<int> 只留欄);
// The supplier pickers' reading of the book's bytes: every record checked
// and counted as 讀取通訊簿 does, only each entry's kind (#1) and company
// name (#10) kept, side by side.
struct 通訊簿名單 {
  platform::ReadStatus 讀取;  // absent, read, or there but not read
  bool 損壞 = false;
  int 損壞行 = 0;
  std::vector<std::pair<QString, QString>> 記錄;  // (記錄分類, 公司名稱) in file order
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
};
通訊簿名單 解讀通訊簿名單(QByteArray bytes);
// The address-book window's reading: the first 通訊簿容量 records as
// entries, the rest of the file checked and kept verbatim in 尾段.
通訊簿內容 讀取通訊簿清單();

// The message telling which line of the address book is damaged and that
// only what came before it was read, or, when the reading went on to the end
// (讀完), that every record was read.
QString 通訊簿損壞說明(const 通訊簿內容& 內容);
QString 通訊簿損壞說明(const 通訊簿名單& 名單);

// A new entry as the window appends it: fields 1, 3, 5, 6, 8, 9, 10, 12, 13
// and 20 from `記錄`, field 17 the bare number 2, every other field empty.
QByteArray 通訊簿新記錄(const 通訊記錄& 記錄);

// The book rewritten without record `刪除序號` (-1: none left out): every
// record quoted, fields 14 to 16 empty and the others as read, then the
// records beyond the capacity as they stood, then `附加` (when given) as a
// new entry at the end. Written through 通訊簿暫存檔名, and only over the
// file `書` was read from (its stamp): a book another program wrote since is
// refused, not written over.
檔案改寫 通訊簿改寫(const 通訊簿內容& 書, int 刪除序號, const 通訊記錄* 附加 = nullptr);

// The address-book window's changes, each put on the book as it reads now
// (data_store::儲存變更): an entry added (appended after the book's last
// record), an entry changed (its record left out and the edited entry
// appended at the end of the book) and an entry deleted. An entry is known
// by its record as the window read it: a change or a delete of an entry
// that another program changed or removed since stores nothing. `書` is
// the window's read of the book, `記錄序號` the entry changed or deleted
// (its place there), `記錄` the new or edited entry. Refused, told, before
// anything is read: an entry added to a book read at its capacity, or a
// change to a book with records beyond it (the entry would move past the
// listed ones). On 已儲存 and 衝突 `書` becomes the book as it now is, for
// the window to list; every other outcome is told and leaves it.
enum class 通訊簿變更 { 新增, 修改, 刪除 };
存檔結果 儲存通訊簿變更(通訊簿內容& 書, 通訊簿變更 種類, int 記錄序號 = -1, const 通訊記錄* 記錄 = nullptr);

// Mends a damaged book from what was read: the damaged file is kept beside
// it as 通訊簿_修復前備份.bat, then the book is rewritten from the records
// read (and the clean records after the capacity). A failure is told; the
// book is then left as it was.
bool 重寫通訊簿(const 通訊簿內容& 書);

}  // namespace data_store
