#pragma once
// The delivery note of a sale, laid out in the delivery-note arrangement
// last saved in the designer (列印記憶(0) in 列印記錄表): its labels, and a
// table of the sale's rows with the columns chosen in settings entry 16,
// split into pages by the paper's length. The pages are print pages
// (print_page.h): the whole note or any one page goes to the printer, and a
// page is shown on a surface, with the same operations. The main window
// prints the note of a stored sale; the designer shows the same layout.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "platform/core/values.h"
#include "ui_common/print_page.h"

namespace ui_common {

using platform::Currency;

struct 出貨列 {
  QString 條碼編號, 商品名稱, 規格名稱;
  double 數量 = 0;
  Currency 金額;  // the row's amount
};

// What the note shows of a sale.
struct 出貨資料 {
  std::vector<出貨列> 列;
  QString 客戶;             // the monthly-settlement customer, "" for cash
  bool 會員銷售 = false;    // the member placeholders print only then
  QString 會員卡號, 會員姓名;
};

struct 出貨單 {
  bool 有格式 = false;  // a saved arrangement was found; no pages without one
  int 頁長 = 0;         // where the pages break
  std::vector<列印頁> 頁;
};

// The table's settings: the anchor (its top-left corner; the cells start 45
// twips lower and 90 further right), the gaps, the rule lines, the remark
// column, the total line and the text size.
struct 出貨表格式 {
  int 表格上 = 0, 表格左 = 0;
  int 標題距離 = 0, 上下距離 = 0, 左右距離 = 0;
  bool 格線 = false, 備註 = false, 總計 = false;
  int 文字大小 = 10;
};
出貨表格式 出貨表格式自(const std::array<QString, 17>& 記錄);
// The row height of the table's text size (the nearest listed size's for
// a size the list does not hold).
int 表格行高(int 文字大小);

// The eight columns chosen in settings entry 16.
std::array<bool, 8> 出貨單欄位選擇();

// The table's columns, each its heading then its cells of rows 0 .. 列數 - 1
// (格(column index 0-7, row)), in the fixed order of the columns chosen,
// the empty remark column last when asked for.
std::vector<QStringList> 出貨表欄(const std::array<bool, 8>& 選, int 列數, bool 備註欄,
                                  const std::function<QString(int 欄, int 列)>& 格);

// Lays one page's table out: the heading, then the rows from 首列 on until
// 頁尾(the next row's top) says the page is full (at least one row); the
// rules and the page's total line. Returns the last row placed. The printed
// note and the designer's preview both draw their tables through it.
int 排列出貨表(列印頁& 頁, const 出貨表格式& 格式, const std::vector<QStringList>& 欄, int 首列,
              const std::function<bool(int 下一列頂)>& 頁尾);

// The orientation of the saved arrangement's paper (1 portrait, 2 landscape),
// which the note is printed in.
int 出貨單方向();

// Lays the note out. `預設頁長` is the page length used when the paper of the
// arrangement gives none (the main window's height). `紙張高度`, when above
// 0, is the printable height of the paper it goes to: a page is then no
// longer than that, and ends early enough that its last row, its total line
// and its bottom rule stay on the sheet. `紙張寬度`, when above 0, is its
// printable width: a page wider (or taller) than the printable area, its
// labels and table together, is drawn smaller as a whole about the page's
// origin, its rows then ending on the sheet at that scale. The table is
// placed and paged by the rule of every moved table (print_fit.h).
// Every page holds at least one sale row, so a note of n rows has at most
// n pages.
出貨單 排列出貨單(const 出貨資料& 資料, int 預設頁長, int 紙張高度 = 0, int 紙張寬度 = 0);

// Sends the whole note (頁碼 0) or only page 頁碼 (1-based) to the printer
// as one document titled "出貨單", one copy in the arrangement's
// orientation. The first failure of the printer is returned.
platform::Result 列印出貨單頁(const 出貨單& 單, int 頁碼);

}  // namespace ui_common
