#pragma once
// The stocktaking sheet 盤點表格 and its pages, without a window: which lots
// it lists in which order, and how one page of it is laid out as printer
// operations. The preview and the printer replay the same page.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "data_store/store.h"
#include "ui_common/print_fit.h"
#include "ui_common/print_page.h"

namespace stock {

// Row 0 the headers, rows 1 to 筆數() one lot each: category, name,
// variant, the quantity as stored, and two empty columns to fill in
// by hand. No row limit.
struct 盤點資料 {
  std::vector<std::array<QString, 6>> 列;
  int 筆數() const { return static_cast<int>(列.size()) - 1; }
};

inline const QString 全部種類 = QStringLiteral("全部種類");
inline const QString 盤點頁尾 =
    QStringLiteral("盤點日期：       年    月    日      盤點人：________________");

// 寫入盤點資料: the placed categories in their order when any are placed,
// else every lot for "全部種類", else the lots of the chosen category; lots
// in slot order within a category, categories compared exactly.
盤點資料 寫入盤點資料(const data_store::槽表<data_store::庫存批>& 表, int 筆數, const QStringList& 列印種類,
                      const QString& 盤點種類);

// Row height of a text size (9 to 12 points).
int 盤點列高(int 字級);

// Where and how a page is laid out.
struct 盤點版面 {
  int 錨左 = 240, 錨頂 = 240;  // the table anchor on the paper
  int 紙寬 = 0, 紙高 = 0;      // the paper picture as printed (0: no limit)
  // The height of the sheet a page is printed on (its printable height; 0:
  // no limit): a page ends with the row that passes it, less the room what
  // goes under the last row (the footer) takes, so that all of the page
  // stays on the sheet. A layout measured against no sheet (可高 0) ends
  // its rows at 頁末 itself.
  int 頁末 = 6000;
  int 設計末 = 0;              // the design's last-row line (0: 頁末)
  int 頁尾保留 = 240;          // the footer's reserve under each row
  int 字級 = 10;
  bool 頁尾 = false;           // the footer option
  // The printable area of the printer's paper (0: no limit): a page wider
  // or taller than it is drawn smaller as a whole about the page's origin,
  // and then ends where its rows, drawn smaller, reach 頁末 on the paper,
  // never past the design's line.
  int 可寬 = 0, 可高 = 0;
  // How a moved table's rows are paged (by the rule: the whole sheet's
  // sheets counted with the table at its first place).
  ui_common::列法 分頁 = ui_common::列法::依規則;
};

struct 盤點頁 {
  ui_common::列印頁 頁;
  int 首列 = 0;
  int 末列 = 0;          // the last row drawn
  bool 到頁末 = false;   // ended at the page end (more rows follow)
};

// Text width in twips of a cell at the layout's size (bold for headers).
using 量寬函式 = std::function<int(const QString& 文字, bool 粗)>;

// One page from row 首列 (whose place carries the header line). Every page
// holds at least one lot row after its header, so paging always ends. The
// footer goes under the table of every page when asked for. A page that
// reaches past the printable area is drawn smaller as a whole. A table
// moved from its first place is placed and paged by the rule of every
// moved table (ui_common::排入可印範圍), as far as the design's line allows
// where that leaves it two rows; a page after the first (首列 above 0)
// continues the rows as that rule places them.
盤點頁 排盤點頁(const 盤點資料& 表, int 首列, const 盤點版面& v, const 量寬函式& 量寬);

// Every page from the first, as 排盤點頁 pages them one after another.
std::vector<盤點頁> 排全部盤點頁(const 盤點資料& 表, const 盤點版面& v, const 量寬函式& 量寬);

}  // namespace stock
