#pragma once
// The sales statistics of the records window, without a window: the goods
// statistics of a year (per month, or per day of one month, for all
// categories, a category or one goods name), the scale of its profit
// chart, and the monthly income table by category (a year's months or a
// month's days). Each run reads the month files once, line by line, and
// adds every line to its cells in the same pass.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data_store/files.h"
#include "data_store/save_merge.h"
#include "data_store/store.h"
#include "platform/core/values.h"
#include "platform/windows/printer.h"

namespace sales_records {

inline const QString k查詢全部種類 = QStringLiteral("查詢全部種類");

// The category pick list of the goods statistics: the non-empty categories
// of goods slots 0 to 筆數 - 1, each once at its first slot, then
// "查詢全部種類".
QStringList 統計分類清單(const data_store::槽表<data_store::品名>& 品名表, int 筆數);
// The goods names of one category, each once at its first slot.
QStringList 統計品名清單(const data_store::槽表<data_store::品名>& 品名表, int 筆數, const QString& 分類);

enum class 統計狀態 {
  完成,
  無資料,    // no sales line in the year (goods statistics)
  無商品檔,  // the goods file is missing (monthly income)
  無分類,    // no line carried a category (monthly income)
  損壞,      // a record without its 15 fields: warn and repair 損壞月
};

// ---- Goods statistics ------------------------------------------------------------

struct 商品統計條件 {
  int 年 = 0;
  QString 分類;        // a category or 查詢全部種類
  QString 品名;        // a goods name; empty: the whole category
  int 月 = 0;          // 1 to 12: the days of that month; 0: the months
  bool 不列入計算 = false;  // unpaid on-account lines count no income
};

// Rows 0 to 列數, columns 0 to 4: the heads, one row per period (the month
// view leaves column 0 empty: the month labels stand there), the totals.
struct 商品統計結果 {
  統計狀態 狀態 = 統計狀態::完成;
  int 損壞月 = 0;
  std::vector<QStringList> 表;
  int 列數 = 0;  // the totals row
  // Month files there that could not be read, as their reads came to, and
  // their months: counted as nothing, their month rows (the month view)
  // show 未讀格, and 合計附註 says the totals leave them out.
  std::vector<platform::ReadStatus> 未讀月份;
  std::vector<int> 未讀月;
  QString 合計附註;
};
商品統計結果 商品統計(const 商品統計條件& 條件);

// The caption under the drawn table.
QString 統計說明(const QString& 年份文字, const 商品統計條件& 條件);

// The chart's scale: the best month's profit M (rows 1 to 列數 - 1 of
// column 4, as money rounded to a whole number, ties to even; 0 when none
// is above 0) and the top value T of the scale, 0 when M is below 10.
long long 最佳月利潤(const 商品統計結果& 結果);
long long 走勢上限(long long M);

// ---- Monthly income ------------------------------------------------------------------

// Rows 0 to 末列 by columns 0 to 欄數 (末列 = K + 3 with K categories,
// 欄數 = P + 5 with P the last period).
struct 收入統計結果 {
  統計狀態 狀態 = 統計狀態::完成;
  int 損壞月 = 0;
  std::vector<QStringList> 表;
  int 末列 = 0, 欄數 = 0;
  QStringList 分類;  // the categories in the table's order
  // As in 商品統計結果 (the month columns of the months view show 未讀格).
  std::vector<platform::ReadStatus> 未讀月份;
  std::vector<int> 未讀月;
  QString 合計附註;
};
// 月 1 to 12: the days of that month file; 0: the months of the year.
收入統計結果 每月收入統計(int 年, int 月, bool 不列入計算);

// ---- Yearly income and expenses ----------------------------------------------------------

// The analysis file: per saved year eight expense rows (16 fields: the year
// text, the row 1 to 8, its label, twelve amounts, the mark 42).
inline const QString 收支分析檔 = QStringLiteral("\\月結資料\\收支分析.zip");

// Income and cost of goods sold per month 1 to 12 (index 0 unused), every
// line counted whatever its payment state.
struct 年度收入 {
  std::array<platform::Currency, 13> 收入{}, 成本{};
  bool 損壞 = false;  // a month file with a damaged record: the sums stop there
  // Month files not read (0 in the sums above; the window shows 未讀格 and
  // 合計附註), as in 商品統計結果.
  std::vector<platform::ReadStatus> 未讀月份;
  std::vector<int> 未讀月;
  QString 合計附註;
};
年度收入 讀取年度收入(int 年);

struct 收支列 {
  QString 名稱;
  std::array<QString, 12> 金額;  // months 1 to 12, as typed or stored
};
using 收支表 = std::array<收支列, 8>;
// The eight rows of a year without stored rows: default labels, amounts "0".
收支表 預設收支表();

// A record of the analysis file as a save merges it: the year text, the
// row, its label and the twelve amounts, as stored.
struct 收支記錄 {
  QString 年, 項, 名稱;
  std::array<QString, 12> 金額;
};

struct 收支讀取 {
  bool 損壞 = false;  // a record without its 16 fields: the rows read before it stay
  // What the read of the file came to: Unreadable shows the default rows.
  platform::ReadStatus 讀取;
  收支表 列 = 預設收支表();
  // The file as read, for the save: its records (those before any damage)
  // and, for the rows of the year it did not give (all of them when it
  // could not be read), the default rows shown in their place.
  data_store::所讀<收支記錄> 所讀;
};
// The stored rows of the year text (as "2009年"); the last record of a row
// wins; rows outside 1 to 8 are ignored.
收支讀取 讀取收支分析(const QString& 年份文字);
// The year's rows as the records hold them (the last of a row wins), the
// default rows where they have none.
收支表 年度收支列(const std::vector<收支記錄>& 記錄, const QString& 年份文字);

// Saves the rows 列 of the year text shown from 基準 (see 讀取收支分析):
// what the user changed in them is put on the file as it is now, the other
// years' records and rows as the file holds them (see 儲存變更), the file
// rewritten whole (rows and amounts written as their numbers) and the
// folder made first. Every outcome but 已儲存 is told; on 已儲存 and 衝突
// 基準 is the file as it now is (年度收支列 gives the rows to show).
data_store::存檔結果 儲存收支分析(const QString& 年份文字, const 收支表& 列, data_store::所讀<收支記錄>& 基準);

// The recalculation: per month the expenditure (the eight rows' sum) and the
// balance (profit less expenditure), totals in index 0; row totals 1 to 8.
struct 收支結算 {
  std::array<double, 13> 支出{}, 餘額{};
  std::array<double, 9> 列共計{};
};
收支結算 計算收支(const std::array<double, 13>& 月利潤, const 收支表& 列);

// The Top of a bar's cap: 1755 less the bar's height, the best value
// `最大` standing `滿高` twips high; 1755 for a value of 0 or less.
int 劑量頂(double 最大, double 值, int 滿高);

// The label editor's filter: no double quote and nothing code page 950
// cannot hold.
QString 標籤可用文字(const QString& 文字);

// ---- The statistics print page ------------------------------------------------------------

// The paper picture's size (twips) for "A4", "A5", "B5" (0 to 2), portrait
// or landscape.
std::pair<int, int> 紙張尺寸(int 紙張, bool 橫向);

// The table laid out for the page with its top-left grid corner at the
// anchor: every cell's text (the top printed line bold), a rule on all four
// sides of every cell, columns as wide as their widest text. 直排 prints the
// table turned (its rows as printed columns). `量寬` measures a text.
// The table is one page: when it reaches past the printable width or
// height (可寬, 可高; 0 no limit), the whole page (texts, rows, rules and
// the anchor's place) is drawn smaller about its origin, at the one scale
// that fits both. An anchor past the paper picture as printed (紙寬, 紙高;
// 0 no limit) is brought onto it, as for every moved table.
struct 統計列印版面 {
  const std::vector<QStringList>* 表 = nullptr;
  bool 直排 = false;
  int 錨左 = 240, 錨頂 = 240;
  double 字級 = 10;
  int 可寬 = 0, 可高 = 0;
  int 紙寬 = 0, 紙高 = 0;
};
std::vector<platform::PrintOp> 統計列印內容(const 統計列印版面& 版面, const std::function<int(const QString&)>& 量寬);

// Traditional-Chinese order of texts (stroke order; letters without case).
void 繁體排序(QStringList& 文字);

}  // namespace sales_records
