#pragma once
// The repair orders (維修記錄.bat) and the repair receipt's headings
// (標籤.zip), read and written for the repair window.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"

namespace data_store {

inline const QString 維修資料夾 = QStringLiteral("\\維修資料");
inline const QString 維修記錄檔 = QStringLiteral("\\維修資料\\維修記錄.bat");
inline const QString 簽收單格式檔 = QStringLiteral("\\維修資料\\標籤.zip");

// Orders the window loads; the records after them stay in the file.
inline constexpr int 維修容量 = 999;

// One repair order: fields 1 to 13 as text (the spare #14 and the layout
// mark #15 are not kept).
struct 維修記錄 {
  QString 維修狀態, 送修人, 電話, 購買日期, 送修商品, 商品金額, 故障現象, 備註, 登記日期, 修好日期,
      維修費, 手續費, 修理位置;
  bool operator==(const 維修記錄&) const = default;
};

struct 維修檔 {
  // The read's outcome. Unreadable: the file is there but could not be read
  // (no permission, an I/O error, a read cut short, no memory): no order was
  // read from it now, and nothing writes the file until it reads again. Its
  // stamp is the file as read: a rewrite from these orders goes only over it.
  platform::ReadStatus 讀取;
  bool 損壞 = false;   // reading stopped at a record without 15 fields, or
                       // a record had a quote inside a field (read on)
  int 損壞行 = 0;      // 1-based line of that record
  bool 已滿 = false;   // 999 orders were read (the limit is reached)
  std::vector<維修記錄> 記錄;  // in file order, at most 999
  QByteArray 尾段;     // the file after the 999th order, verbatim
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
};

// Reads the file; silent (the window tells the user).
維修檔 讀取維修記錄檔();
// Reads the file again into 表: the orders read before are let go first,
// so that their memory holds those read now. A file that cannot be read
// leaves 表's orders as they were and sets 表.讀取 to that outcome (until a
// read succeeds).
void 重讀維修記錄檔(維修檔& 表);
// The same from bytes.
維修檔 解析維修記錄(QByteArray bytes);

// The record a new order appends: state bare 0, #2 to #9 from the order,
// #10 to #14 empty, the mark bare 50.
QByteArray 新維修記錄(const 維修記錄& r);
// The file as a rewrite writes it: every order with #1 to #13 quoted, ""
// and the mark 30, then the kept tail.
QByteArray 維修記錄內容(const std::vector<維修記錄>& 記錄, const QByteArray& 尾段);

// How the window's save tells orders apart: by customer, phone, item and
// the day received (a change of one of these is that order removed and the
// changed one put in its place); the fields compared are #1 to #13.
記錄規則<維修記錄> 維修記錄規則();
// The save of a change of 表's orders (marking repaired, modifying, a
// pick-up, a deletion): 畫面 is 表's orders as they are to be. What differs
// from 表's orders is put on the file as it is now (read again when it is
// no longer the file 表 was read from, and the records after the 999th kept
// as the file holds them), and the file is replaced whole (see 儲存變更).
// On 已儲存 and 衝突 表 becomes the file as it now is; every other outcome is
// told, and leaves 表's orders as they were (its read is the failed one
// when the file could not be read).
存檔結果 儲存維修記錄(維修檔& 表, const std::vector<維修記錄>& 畫面);
// Appends a new order, the folder made first; all or nothing. Refused,
// before anything is written, when the file as it stands now is damaged,
// cannot be read, or already holds 999 orders (容量訊息 is that refusal's
// text).
bool 附加維修記錄(const 維修記錄& r, const QString& 容量訊息);
// Mends a damaged file: keeps it beside itself as 維修記錄_修復前備份.bat,
// then rewrites it from the orders read before the damage. False when
// either step failed (reported).
bool 修復維修記錄檔(const 維修檔& 檔);
// "維修記錄檔案第 N 行損壞，只讀取到前 M 筆資料：\維修資料\維修記錄.bat", or
// when the reading went on to the end (讀完) that every order was read.
QString 維修檔損壞說明(const 維修檔& 檔);

// The receipt's headings: the five shop lines and the terms.
struct 簽收單格式 {
  std::array<QString, 5> 標題;
  QString 規定說明;
  bool operator==(const 簽收單格式&) const = default;
};
struct 簽收單格式讀取 {
  platform::ReadStatus 讀取;  // Unreadable: there, but not read: no 格式
  bool 損壞 = false;
  int 損壞行 = 0;
  std::optional<簽收單格式> 格式;  // the last whole record read
  size_t 筆數 = 0;                 // the records read
  bool 讀完 = false;  // the reading reached the file's end: every record
                      // was read (damage, if any, a quote inside a field)
};
簽收單格式讀取 讀取簽收單格式檔();
簽收單格式讀取 解析簽收單格式(QByteArray bytes);
QByteArray 簽收單格式內容(const 簽收單格式& f);
// The headings as the page showed them, for its save: the file's (last)
// record, or, when the file gave none (not there, not read, or no whole
// record), the page's own texts 顯示 in its place, which hold no change of
// the user's until typed over (see 所讀::佔位鍵).
所讀<簽收單格式> 簽收單所讀(const 簽收單格式讀取& 讀, const 簽收單格式& 顯示);
// Saves the headings: what the user changed from 基準 to 畫面 is put on the
// file as it is now (the folder made first) and the file written as its one
// record (see 儲存變更). A damaged file is no refusal here: the one record
// written is its mend. On 已儲存 and 衝突 基準 becomes the file as it now is.
存檔結果 儲存簽收單格式(所讀<簽收單格式>& 基準, const 簽收單格式& 畫面);

}  // namespace data_store
