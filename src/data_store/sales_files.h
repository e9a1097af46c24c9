#pragma once
// Month sales files: "\出售資料\<year>年<month>月出售記錄.bat", one 出售記錄 of
// 15 fields per sold line. A line is named by its record number, its 0-based
// position in the file.
#include <functional>
#include <optional>
#include <vector>

#include "data_store/files.h"
#include "platform/core/records.h"
#include "platform/core/values.h"

namespace data_store {

struct 出售記錄 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱;
  QString 進貨價, 出售金額, 數量;  // numbers, held as text
  QString 圖檔名稱, 備用, 出售日期, 月結客戶名稱, 結帳狀況, 會員鍵, 交易序號, 格式碼;
};

QString 出售記錄檔名(int 年, int 月);

struct 出售記錄檔 {
  // What the read came to: Absent (no such file), Read, or Unreadable (no
  // permission, an I/O error, a read cut short ...): then no line was read,
  // the file is neither empty nor damaged, and nothing may write it until it
  // reads again. The caller tells it (報告無法讀取).
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // reading stopped at a damaged record: the caller warns
                      // and calls 修復出售記錄
  std::vector<出售記錄> 記錄;  // in file order: index = record number
                              // (left empty by 逐筆讀取出售記錄檔)
};
出售記錄檔 讀取出售記錄檔(int 年, int 月);
// The same into `結果`, reusing the memory of what it held: a window that
// reads one month after another keeps one 出售記錄檔 for it.
void 讀取出售記錄檔(int 年, int 月, 出售記錄檔& 結果);

// A year's tables over the month files: a month whose file could not be read
// shows this text in its cells instead of 0, and the totals carry the note
// 未讀月份附註 naming the months they leave out ("" when every month read).
inline const QString 未讀格 = QStringLiteral("未讀");
QString 未讀月份附註(const std::vector<int>& 月份);

// Reads the month file line by line without keeping the lines (statistics
// over a year need no copy of it): `每行` gets each line and its record
// number, in file order, until the end or the first damaged record.
出售記錄檔 逐筆讀取出售記錄檔(int 年, int 月,
                            const std::function<void(const 出售記錄&, int 記錄序號)>& 每行);

// The same for the lines whose field `欄` (0-based, in the order of
// 出售記錄) reads as `值`, such as a member's lines by his 會員鍵 (12): the
// other lines are only checked, not decoded (their fields are counted, so
// damage stops the reading as above), and keep their record numbers.
出售記錄檔 逐筆讀取出售記錄檔(int 年, int 月, int 欄, const QString& 值,
                            const std::function<void(const 出售記錄&, int 記錄序號)>& 每行);

// The same with each line's fields found in the file's bytes but not made
// into texts (each made only when asked for, see platform::RecordSlices; in
// the order of 出售記錄): `開始` first gets the reader, when the file was
// read, for what it tells of the whole file (its bytes, the part of them
// the lines lie in, the line count); it may be empty.
出售記錄檔 切片讀取出售記錄檔(int 年, int 月, const std::function<void(const platform::RecordReader&)>& 開始,
                            const std::function<void(const platform::RecordSlices& 欄, int 記錄序號)>& 每行);

// Appends the lines of one sale as the checkout writes them (layout mark 43),
// creating the file when missing. All lines or none.
bool 新增出售記錄(int 年, int 月, const std::vector<出售記錄>& 記錄);
// The bytes 新增出售記錄 appends (for an action that stores them with others).
QByteArray 出售記錄位元組(const std::vector<出售記錄>& 記錄);

// Whether two lines are the same sale line: code, category, name,
// variant, date and transaction number equal, amount and quantity
// of equal value.
bool 同一出售記錄(const 出售記錄& a, const 出售記錄& b);

enum class 改寫結果 {
  完成,
  找不到記錄,  // no record has that number (or the file is missing)
  記錄不符,    // the record there is not the listed line
  檔案損壞,    // the file has a damaged record: nothing changed
  寫入失敗,    // reported; the file is as it was
  檔案無法讀取,  // the file is there but could not be read: nothing changed
};

// Changes record `記錄序號` to the new goods, amount and quantity, keeping its
// other fields. With 分割旗標 "YES" a copy of the line with the split amount
// and quantity is written first (and the flag becomes ""). When `原記錄` is
// given, the record must still be that line. Only 完成 changed the file;
// every other result is told to the user (a damaged file as damaged). Every rewrite writes the
// numbers bare, #8 and #9 empty and the mark 50.
改寫結果 修改出售記錄(QString& 分割旗標, int 年, int 月, int 記錄序號, const QString& 條碼編號,
                   const QString& 物品類別, const QString& 商品名稱, const QString& 規格名稱,
                   platform::Currency 金額, double 數量, platform::Currency 分割金額,
                   double 分割數量, const 出售記錄* 原記錄 = nullptr);
// Removes record `記錄序號`, with the same checks.
改寫結果 刪除出售記錄(int 年, int 月, int 記錄序號, const 出售記錄* 原記錄 = nullptr);

// The same two changes prepared without writing (for changes of several
// files); `改寫` is filled only with 完成, and carries the stamp of the read
// it was made from (it goes only over that file). Nothing is told to the
// user. Each reads the month file afresh: a file whose earlier read failed
// is tried again. `讀取`, when given, gets what that read came to (for the
// message of 檔案無法讀取 and 檔案損壞).
// `進貨價`, when given, becomes the changed line's unit cost (an exchange
// line carries the cost of the goods taken instead); a split copy keeps the
// cost it had.
改寫結果 準備修改出售記錄(const QString& 分割旗標, int 年, int 月, int 記錄序號,
                       const QString& 條碼編號, const QString& 物品類別, const QString& 商品名稱,
                       const QString& 規格名稱, platform::Currency 金額, double 數量,
                       platform::Currency 分割金額, double 分割數量, const 出售記錄* 原記錄,
                       檔案改寫& 改寫,
                       std::optional<platform::Currency> 進貨價 = std::nullopt,
                       platform::ReadStatus* 讀取 = nullptr);
// How a removal writes the lines it keeps. 一般: as every rewrite above
// (#8 and #9 empty, mark 50). 會員視窗: the member window's own form, #8
// (the picture name) and #9 as read and the mark 42; the numbers are bare
// in both.
enum class 出售改寫格式 { 一般, 會員視窗 };
改寫結果 準備刪除出售記錄(int 年, int 月, int 記錄序號, const 出售記錄* 原記錄, 檔案改寫& 改寫,
                       出售改寫格式 格式 = 出售改寫格式::一般, platform::ReadStatus* 讀取 = nullptr);
// The message for 找不到記錄 and 記錄不符.
void 報告記錄變更(改寫結果 結果);
// The same, and the month file named for 檔案損壞 and 檔案無法讀取 (the
// store's refusal of a damaged or unreadable file, with the reason of the
// read `讀取`); nothing for 完成 and 寫入失敗 (told already).
void 報告記錄變更(改寫結果 結果, const platform::ReadStatus& 讀取);

}  // namespace data_store
