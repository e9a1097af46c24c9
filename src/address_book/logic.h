#pragma once
// The address book's rules without a window: the saved display choice
// (settings entry 18), the category filter, the prefix searches, the cells
// of the list and the export.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "data_store/address_book.h"

namespace address_book {

// An entry chosen in the list: its record number and the record as read.
struct 選定記錄 {
  int 記錄序號 = -1;
  data_store::通訊記錄 記錄;
};

// The filter options by index: 0 服務業, 1 客戶, 2 廠商, 3 全部.
QString 分類名稱(int Index);
inline constexpr int 全部分類 = 3;

// Settings entry 18: the filter index, then ten "0"/"1" for the columns.
struct 顯示設定 {
  int 分類 = 全部分類;
  std::array<bool, 10> 欄{true, true, true, true, true, true, true, true, true, true};
};
// The saved choice; an entry that is not 11 characters long gives the
// defaults (全部, every column), a first character other than 0 to 3 gives
// 全部, and a column character other than "1" leaves that column out.
顯示設定 讀取顯示設定(const QString& 項);
QString 顯示設定文字(const 顯示設定& 設定);

// The ten listed columns: headings and each entry's text of column k.
const QStringList& 欄標題();
const QString& 欄位文字(const data_store::通訊記錄& r, int k);

// The record numbers of the entries of a category (全部: every entry), in
// book order.
std::vector<int> 分類篩選(const std::vector<data_store::通訊記錄>& 書, int 分類);
// The rows of `底表` whose field starts with `文字` (exactly, letters with
// their case): box 0 the company name, 1 the name, 2 the phone or the fax.
// An empty text keeps every row.
std::vector<int> 查詢篩選(const std::vector<data_store::通訊記錄>& 書, const std::vector<int>& 底表,
                          int 框, const QString& 文字);

// A cell as the list and the export show it: trailing blanks dropped.
// In the list a line break shows as blanks of its width: the list's cell
// is a view of the text, or of `換` where a line break was replaced.
QString 匯出格(const QString& 文字);
QStringView 清單格(const QString& 文字, QString& 換);

// The export: the heading line, then the rows from the last to the first
// (the list's order), each ticked column's cell followed by a TAB, every
// line ended by CR LF.
QString 匯出內容(const std::vector<data_store::通訊記錄>& 書, const std::vector<int>& 顯示表,
                 const std::array<bool, 10>& 欄);

}  // namespace address_book
