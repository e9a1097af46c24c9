// Deleting or taking back a listed sales line of a customer.
#include "monthly_accounts/statement_lines.h"

#include "data_store/goods_stock.h"
#include "data_store/sales_files.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/core/values.h"

namespace monthly_accounts {

namespace ds = data_store;
using namespace platform;

std::optional<ds::列出出售記錄> 捕捉交易(int 年, int 月, int 記錄序號, const std::array<QString, 6>& 列) {
  if (記錄序號 < 0) return std::nullopt;
  std::optional<ds::列出出售記錄> 找到;
  ds::逐筆讀取出售記錄檔(年, 月, [&](const ds::出售記錄& r, int n) {
    if (n != 記錄序號) return;
    // Text fields must match exactly, but amount and quantity are compared as numbers, so a listed
    // 0.50 still matches a stored 0.5.
    if (r.條碼編號 == 列[0] && r.物品類別 == 列[1] && r.商品名稱 == 列[2] && r.規格名稱 == 列[3] &&
        Val(r.出售金額) == Val(列[4]) && Val(r.數量) == Val(列[5]))
      找到 = ds::列出出售記錄{年, 月, 記錄序號, r};
  });
  return 找到;
}

FileStamp 月檔戳記(int 年, int 月) {
  FileStamp 戳;
  // Resetting on failure gives a missing month file the same empty stamp each time, so callers can
  // compare stamps with ==.
  if (!fileStamp(ds::出售記錄檔名(年, 月), &戳)) 戳 = FileStamp{};
  return 戳;
}

bool 刪除交易(const ds::列出出售記錄& 行, FileStamp* 改後戳) {
  // On any result but 完成, 改後戳 stays untouched and 確定刪退 lists the month again instead of using it.
  if (ds::刪除出售記錄(行.年, 行.月, 行.記錄序號, &行.記錄) != ds::改寫結果::完成) return false;
  if (改後戳) *改後戳 = 月檔戳記(行.年, 行.月);
  MsgBox(QStringLiteral("完成 : 交易資料刪除"), vbInformation, QStringLiteral("完成提示"));
  return true;
}

bool 退回交易(const ds::列出出售記錄& 行, FileStamp* 改後戳) {
  // The whole line comes back, its decimals kept.
  if (ds::退回整筆出售記錄(行).狀態 != ds::退貨狀態::完成) return false;
  if (改後戳) *改後戳 = 月檔戳記(行.年, 行.月);
  MsgBox(QStringLiteral("完成 商品退貨 工作"), vbInformation, QStringLiteral("完成提示"));
  // Needed here but not in 刪除交易, because only a return changes the stock that these tables hold.
  ds::讀取不同的商品與庫存();
  return true;
}

}  // namespace monthly_accounts
