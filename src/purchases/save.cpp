// Saving the grid: every row checked, the complete rows stored as purchase
// records in the files of their months and as new stock lots, together.
#include "data_store/goods_stock.h"
#include "data_store/purchase_files.h"
#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {

void 不足(const QString& 文字) { MsgBox(文字, vbExclamation, QStringLiteral("資料不足 提示")); }

ds::進貨記錄 記錄於(const 表格列& c) {
  ds::進貨記錄 r;
  r.進貨廠商 = c[1];
  r.進貨日期 = c[10];
  r.種類 = c[3];
  r.名稱 = c[4];
  r.規格 = c[5];
  r.進貨價 = c[6];
  r.進貨量 = c[7];
  r.金額 = c[8];
  r.結算方式 = c[9];
  return r;
}

ds::庫存批 新批於(const 表格列& c) {
  ds::庫存批 b;
  b.條碼編號 = c[2];
  b.物品類別 = c[3];
  b.商品名稱 = c[4];
  b.規格名稱 = c[5];
  b.進貨日期 = c[10];
  b.進貨價 = c[6];
  b.庫存數量 = c[7];
  b.不足提示量 = c[15];
  b.生產日期 = c[11];
  b.保質期 = c[12];
  b.過期提醒 = c[13] == u"提醒" ? QStringLiteral("1") : QStringLiteral("0");
  b.進貨廠商 = c[1];
  b.備註 = c[14];
  return b;
}

}  // namespace

void 進貨商窗::進貨儲存_MouseUp() {
  // Text typed into the cell editor counts as entered.
  if (存入修改區()) 今天出售記錄();
  ds::各月進貨 各月;
  std::vector<ds::庫存批> 新批;
  std::vector<表格列> 留下;
  for (int i = 1; i < 表格列數; ++i) {
    const 表格列& c = 表格內容[static_cast<size_t>(i)];
    const QString 第 = QStringLiteral("第") + QString::number(i);
    bool 完整 = true;
    if (c[4].isEmpty() || c[3].isEmpty()) {
      不足(第 + QStringLiteral("行 的 進貨資料，尚未輸入 種類 或 名稱 無法儲存"));
      完整 = false;
    }
    if (Val(c[6]) <= 0 || Val(c[7]) <= 0) {
      不足(第 + QStringLiteral("行 的 進貨資料，尚未輸入 金額 或 數量  無法儲存"));
      完整 = false;
    }
    const std::optional<Date> 日 = parseDate(c[10]);
    if (!日) {
      不足(第 + QStringLiteral("行 的 進貨資料，進貨日期 不是日期 無法儲存"));
      完整 = false;
    }
    if (!完整) {
      留下.push_back(c);
      continue;
    }
    // The month file of the row's own date, its year included.
    各月[{日->year, 日->month}].push_back(記錄於(c));
    新批.push_back(新批於(c));
  }
  if (新批.empty()) return;
  // Nothing stored: told; the stock table is the file as it was read, the
  // grid kept.
  if (!ds::新增進貨(各月, 新批)) return;
  MsgBox(QStringLiteral("完成 新增進貨記錄，並自動增加，庫存商品 與 數量"), vbInformation, QStringLiteral("完成提示"));
  // The saved rows leave the grid; the rows that could not be saved stay.
  清除表格_Click();
  for (const 表格列& c : 留下) 表格內容[static_cast<size_t>(表格列數++)] = c;
  if (表格列數 > 1) {
    進貨儲存_遮.Visible = false;
    今天出售記錄();
  }
  const 讀取告知 告知(*this);
  讀取年資料();
  讀取合作廠商();
  查詢月份_Click(today().month);
  if (進貨清單.listCount() > 0) 清單年份_Click();
}

}  // namespace purchases
