#pragma once
// The goods window's rules that need no window: the multi-buy text, the
// sales ranking, the aligned list lines, the cost of the stock links, the
// data check, the category order and the yearly sales figures.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "data_store/files.h"
#include "platform/core/values.h"

namespace goods_catalogue {

// How the window shows a good's tax and multi-buy fields: a stored "0" as
// nothing. Only the window's own copy shows it so; the shared table and the
// file keep "0".
inline QString 零為空(const QString& v) { return v.size() == 1 && v[0] == u'0' ? QString() : v; }
// What such a field stores from its box: the stored text while the box
// still shows it as 零為空 does, else what the box holds.
inline const QString& 框存值(const QString& 框, const QString& 原) { return 框 == 零為空(原) ? 原 : 框; }

// "購買3件100元" when both the multi-buy quantity and price are given, else "".
QString 多件說明(const QString& 多件數, const QString& 多件價);

// Each category once (letter case ignored, the first spelling kept), in the
// order a sorted list box of this program keeps them: the categories of
// rows 0 to 筆數 - 1, row i's given by 類別(i).
QStringList 排序類別(int 筆數, const std::function<const QString&(int)>& 類別);

// Each text once, in the order of its first row: the texts of rows 0 to
// 筆數 - 1, row i's given by 文字(i), compared exactly.
QStringList 依序不重複(int 筆數, const std::function<const QString&(int)>& 文字);

// The sixteen goods sold most: (name, quantity) of each goods slot in slot
// order; the ranking picks, sixteen times, the highest quantity (ties: the
// higher slot) and empties what it picked, so that once the sold goods are
// ranked an unsold one (or an empty pair) fills the rest.
struct 排名項 {
  QString 名稱, 數量;
};
std::array<排名項, 16> 出售排行(std::vector<排名項> 工作);
// The running total of the quantities sold, as the list's totals show it.
QString 總出量(const std::vector<排名項>& 工作);

// One link row of the entry form as the cost count sees it.
struct 連結列 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 進貨價;
};
struct 成本結果 {
  int 數量 = 0;                 // counted rows
  QString 成本 = "0";           // the sum of their prices, as a number text
  bool 有提議 = false;          // at least one row counted
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱;  // what the rows have in common
};
// A row counts when its name and price are not empty; the four texts are
// proposed from the first counted row and each emptied where a later
// counted row differs.
成本結果 計算成本(const std::vector<連結列>& 列);

// The goods slots the data check keeps, in table order: a good whose first
// non-empty stock link names a lot of the stock table, or that has none.
std::vector<int> 檢測保留槽();

// The goods slots in the order of a saved category order: the goods of the
// last category first, within a category in table order.
std::vector<int> 類別排列槽序(const QStringList& 新排列);

// A year's sales from its twelve month files.
struct 年度銷售 {
  std::array<platform::Currency, 13> 收入{}, 成本{};  // months 1 to 12
  int 損壞月 = 0;  // a damaged month file (1 to 12), else 0
  // The month files that are there but could not be read, as their reads
  // came to, and their months: they count nothing, the window names them,
  // shows data_store::未讀格 for them and the totals' note 合計附註.
  std::vector<platform::ReadStatus> 未讀月份;
  std::vector<int> 未讀月;
  QString 合計附註;
};
年度銷售 讀取年度銷售(int 年);
// The income bar's cap top of a month (2235 is an empty bar).
int 長條頂(platform::Currency 最大收入, platform::Currency 收入);

}  // namespace goods_catalogue
