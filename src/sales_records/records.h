#pragma once
// The records window's work on the month sales files, without a window:
// the file query's month and year reads and its narrowing by a chosen
// line's values, the daily window's listing, a day's transactions, and the
// deletion or return of a listed line.
//
// Every listed line carries where it came from (the month file and its
// record number there) and its fields as read, so that a deletion or return
// acts on that line and nothing else: the store compares the record at that
// number with the listed one before it changes the file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "data_store/returns.h"
#include "data_store/sales_files.h"
#include "platform/core/dates.h"
#include "platform/core/records.h"

namespace sales_records {

// ---- The file query's table ---------------------------------------------------------

// Columns of the file query's list (查詢資料表).
enum 查詢欄 {
  欄條碼 = 0,
  欄分類,
  欄品名,
  欄規格,
  欄成本價,
  欄交易價,
  欄數量,
  欄進貨日期,
  欄出售日期,
  欄累積金額,
  欄月結客戶名稱,
  欄結帳狀況,
  欄記錄序號,
  查詢欄數
};

// A month file's bytes as read, kept for the lines listed from it: a line's
// texts are made from them when it is shown.
struct 月份位元組 {
  QByteArray 位元組;
  qsizetype 資料長 = 0;  // the part the records lie in
  QByteArrayView 資料() const { return QByteArrayView(位元組.constData(), 資料長); }
};

// One listed sales line: where its record lies in its month file's bytes,
// which the table holding the line keeps (文字). A month or a year of lines
// holds the files' bytes once and a few numbers a line; a field becomes a
// text only when it is shown, compared or handed on.
struct 查詢列 {
  const 月份位元組* 檔 = nullptr;
  qsizetype 起 = 0;           // where its record starts in 檔
  // The running total up to this line; its text (as numberText writes it)
  // is made when it is shown.
  double 累積 = 0;
  int 年 = 0, 月 = 0;         // the month file it was read from
  int 記錄序號 = -1;          // its line there; -1 from a year read (no deletion)
  bool 未結款 = false;        // file query: its amount is shown as "未結款" and counts 0
  bool 標示月結 = false;      // daily list: its amount is shown with " (月結)"

  // The fields of its record (in the order of data_store::出售記錄), found
  // again in the kept bytes.
  platform::RecordSlices 欄位() const;
  QString 累積金額() const;

  // The cell of file-query column k as the list shows it.
  QString 格(int k) const;
  // The cell of daily-list column k (每日欄).
  QString 每日格(int k) const;
  // The line as the store's deletion and return take it: its file, its
  // record number and its fields as read.
  data_store::列出出售記錄 列出() const;
};

enum class 讀取種類 { 無, 月份, 整年 };

struct 查詢表 {
  讀取種類 種類 = 讀取種類::無;
  int 年 = 0, 月 = 0;       // what was read (月 0 for a year)
  std::vector<查詢列> 列;  // in file order (a year: month by month)
  std::vector<std::shared_ptr<const 月份位元組>> 文字;  // the month files the lines lie in
  QStringList 表頭;         // the column heads (查詢欄數 cells)
  QString 合計 = QStringLiteral("0");
  // The columns up to 欄累積金額 that hold a text in some line (bit k for
  // column k), and each column's widest cell in code-page-950 bytes (as
  // 查詢格文 gives it), found while the lines are read.
  quint32 有資料欄 = 0;
  std::array<int, 查詢欄數> 寬{};
};

// The heads after a month read, after a year read, and over a narrowed list.
QStringList 月份表頭();
QStringList 整年表頭();
QStringList 篩選表頭();

struct 讀取狀態 {
  bool 存在 = false;   // the file (a year: any month file) was there
  bool 損壞 = false;   // reading stopped at a damaged record
  int 損壞年 = 0, 損壞月 = 0;
  int 損壞行 = -1;     // its line number (0-based)
  // The month files that are there but could not be read (no permission,
  // an I/O error, a read cut short), as their reads came to: none of their
  // lines is listed.
  std::vector<platform::ReadStatus> 未讀月份;
};

// Reads one month file into `表` (its earlier content replaced). With
// `不列入計算`, an unpaid on-account line ("未結帳") shows "未結款" and adds
// nothing to the running total. A damaged record ends the read: the lines
// before it stay listed.
讀取狀態 讀取月份(int 年, int 月, bool 不列入計算, 查詢表& 表);
// All month files of a year, January first; missing months are skipped,
// and so are those that cannot be read (each named in 未讀月份).
讀取狀態 讀取整年(int 年, bool 不列入計算, 查詢表& 表);
// Whether a year has any month file.
bool 有出售記錄(int 年);

// The lines of `表` whose column `欄` holds exactly `值` (sales lines only,
// never the heads), with a running total of their own.
查詢表 查詢篩選(const 查詢表& 表, int 欄, const QString& 值);

// "2009年7月出售記錄" (a file list entry) and back.
QString 月份項目(int 年, int 月);
bool 解析月份項目(const QString& 項目, int& 年, int& 月);
// The month files of 2006 to three years from now, newest first.
QStringList 月份項目清單(int 今年);
// "2009年" -> 2009; a year text counts only as four digits and 年 (0 otherwise).
int 年份文字(const QString& 文字);

// ---- The daily window ---------------------------------------------------------------------

enum 每日欄 { 日條碼 = 0, 日分類, 日品名, 日規格, 日進貨價, 日交易價, 日數量, 日出售日期, 日累計, 每日欄數 };

struct 每日條件 {
  int 日 = 0;             // 0: the whole month
  QString 種類;           // "" or "全部種類": every category
  int 查法 = 0;           // 0 全部, 1 現金, 2 月結
  bool 收集種類 = true;   // collect the month's categories (每日清單::種類)
  bool operator==(const 每日條件&) const = default;
};

struct 每日清單 {
  int 年 = 0, 月 = 0;     // the month file read, and how
  每日條件 條件;
  platform::ReadStatus 讀取;  // what the read of the month file came to
  bool 損壞 = false;
  std::vector<查詢列> 列;      // accepted lines in file order (cells by 每日格)
  std::shared_ptr<const 月份位元組> 文字;  // the month file the lines lie in
  std::array<int, 每日欄數> 寬{};  // each column's widest cell (每日格文), in bytes
  std::set<QString> 種類;  // the month's non-empty categories (unsorted)
};
每日清單 讀取本月出售資料(int 年, int 月, const 每日條件& 條件);
QStringList 每日表頭();

// The clipboard text of the daily list: the heads, then the lines newest
// first, only the shown columns; a TAB after every cell (the last too) and
// CR LF after every line. Empty with no sales line.
QString 每日匯出文字(const 每日清單& 清單, const std::array<bool, 每日欄數>& 顯示);

// ---- A day's transactions ------------------------------------------------------------------

struct 交易行 {
  data_store::出售記錄 記錄;
  int 記錄序號 = 0;
  QString 金額;    // the amount, or "月結"
  int 交易編號 = 0;
};

struct 每日交易 {
  int 年 = 0, 月 = 0;          // the month file read
  int 日 = 0;                  // the day
  platform::ReadStatus 讀取;  // what the read of the month file came to
  bool 損壞 = false;
  std::vector<交易行> 行;       // the day's lines in file order
  int 交易數 = 0;
};
// The lines of one day, grouped into runs of the same 交易序號 (the first
// line of the day always starts a transaction).
每日交易 讀取每日交易(int 年, int 月, int 日, bool 不列入計算);
// The drawn table of transaction `編號`: the heads, then its lines.
std::vector<QStringList> 交易表格(const 每日交易& 交易, int 編號, std::vector<int>* 行號 = nullptr);

// ---- Column-aligned lines of listed lines ------------------------------------------------

// A cell as a list line shows it: field 欄位 of the line's record (in the
// order of data_store::出售記錄), the line's running total, or the text 文;
// then 後 written after it.
struct 格文 {
  int 欄位 = -1;
  bool 累積 = false;
  QStringView 文, 後;
};
// The cells of the file query's and of the daily window's lists.
格文 查詢格文(const 查詢列& r, int 欄);
格文 每日格文(const 查詢列& r, int 欄);

// The texts of one listed line's cells, made from its record when asked for.
class 列文字 {
 public:
  explicit 列文字(const 查詢列& r);
  // With the fields of its record as found already (which must outlive this).
  列文字(const 查詢列& r, const platform::RecordSlices& f);
  // The cell's text (without 後), valid while this object lives.
  QStringView 文(const 格文& c);
 private:
  void 預留();

  const 查詢列& 列_;
  platform::RecordSlices 找到_;  // the fields found again, when not given
  const platform::RecordSlices& 欄_;
  QVarLengthArray<char16_t, 256> 字_;  // the texts made so far, room taken once
  // Where each field's text (and last the running total's) lies in 字_,
  // once made: start and length, -1 before.
  QVarLengthArray<std::pair<qsizetype, qsizetype>, 16> 在_;
};

// Listed lines as the column-aligned lines of a list, as ui_common::自動排列
// aligns them: every shown cell filled up with blanks to its column's
// widest code-page-950 byte length + 2, the cells joined without separator;
// the heading first, then the lines from the last to the first. A column
// whose heading is empty is not shown. The widths are measured once; a
// line is built when it is asked for, from the rows shared with the table
// (kept alive by `列`, also for a list that draws its lines later).
using 取格 = 格文 (*)(const 查詢列&, int 欄);

// Widens 寬[k] (the widest cell of column k so far, in code-page-950 bytes)
// to the cells of line `r`, whose record's fields are `f`, as `格` gives
// them, for the columns k below 欄數. A cell that cannot be wider is not
// made into a text.
void 量列寬(int* 寬, int 欄數, const 查詢列& r, const platform::RecordSlices& f, 取格 格);

class 對齊清單 {
 public:
  // `不補欄`: a column whose cells get no blanks after them (the daily
  // window's running total), -1 for none. `寬`: each column's widest cell
  // (by column, as 量列寬 finds it) when it is known already, else null:
  // every line is measured.
  對齊清單(QStringList 表頭, std::shared_ptr<const std::vector<查詢列>> 列, 取格 格, int 不補欄 = -1,
           const int* 寬 = nullptr);
  int 行數() const { return static_cast<int>(列_->size()) + 1; }
  // List line i: 0 the heading, i >= 1 row n - i of n.
  QString 行(int i) const;

 private:
  QStringList 表頭_;
  std::shared_ptr<const std::vector<查詢列>> 列_;
  取格 格_;
  int 不補欄_;
  std::vector<int> 欄_;   // the shown columns
  std::vector<int> 寬_;   // their widest byte length
};

// ---- Deleting or returning a listed line ---------------------------------------------------

// 檔案無法讀取: a file the action would change is there but could not be
// read (told): nothing changed, and a read of it now would fail the same way.
enum class 動作結果 { 完成, 記錄已變更, 失敗, 檔案無法讀取 };

// Removes the listed line from its month file (the store checks that it is
// still there and tells the user otherwise). No done message.
動作結果 刪除記錄(const data_store::列出出售記錄& 行);
// Takes the whole line back through the store's shared return: the line is
// removed, the goods sell its quantity less and the stock gets it back, all
// files or none. Tells the user when no goods record had the line's four
// texts, then "完成出售退貨紀錄", then reloads the goods and stock tables.
動作結果 退回記錄(const data_store::列出出售記錄& 行);

}  // namespace sales_records
