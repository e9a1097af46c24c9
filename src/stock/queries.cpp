// The detailed queries over the listed lots: their shared base and the
// row tests.
#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

using platform::Val;

void 執行查詢(查詢狀態& 狀態, 顯示資料& 表, const QString& 記號, const std::function<bool(const 顯示列&)>& 符合) {
  狀態.查詢記號 = 記號;
  if (狀態.查詢記號 != 狀態.底表記號) {
    狀態.底表 = 表.列;
    狀態.底表記號 = 狀態.查詢記號;
  }
  顯示資料 新表;
  新表.列.reserve(狀態.底表.size());
  double 金額 = 0, 數量 = 0;
  for (const 顯示列& r : 狀態.底表) {
    if (!符合(r)) continue;
    // The row's cells shared, its running amount new.
    顯示列& n = 新表.列.emplace_back(r);
    const double q = 數值(r[欄庫存數量]);
    數量 += q;
    金額 += q * 數值(r[欄進貨價]);
    n[欄累積金額] = 數目文字(金額);
  }
  新表.花費共計 = 數目文字(金額);
  新表.數量共計 = 數目文字(數量);
  表 = std::move(新表);
}

std::optional<platform::Date> 組合日期(const QString& 年, const QString& 月, const QString& 日) {
  return platform::parseDate(年 + 月 + 日);
}

bool 日期在內(const 顯示列& r, int 欄, const std::optional<platform::Date>& 起, const std::optional<platform::Date>& 迄) {
  const std::optional<platform::Date> d = platform::parseDate(r[static_cast<size_t>(欄)]);
  if (!d) return false;
  if (起 && *d < *起) return false;
  if (迄 && *d > *迄) return false;
  return true;
}

bool 金額在內(const 顯示列& r, double 下, double 上) {
  const double p = 數值(r[欄進貨價]);
  if (下 != 0 && p < 下) return false;
  if (上 != 0 && p > 上) return false;
  return true;
}

}  // namespace stock
