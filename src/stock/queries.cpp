// The detailed queries over the listed lots: their shared base and the
// row tests.
#include <cstdint>

#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

using platform::Val;

namespace {

// Cells equal: the same shared text, or the same characters.
bool 同格(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The table lists exactly these base rows, in this order (their running
// amounts aside).
bool 已列出(const std::vector<顯示列>& 列, const std::vector<顯示列>& 底表, const std::vector<uint32_t>& 符合列) {
  if (列.size() != 符合列.size()) return false;
  for (size_t k = 0; k < 列.size(); ++k) {
    const 顯示列& a = 列[k];
    const 顯示列& b = 底表[符合列[k]];
    for (size_t c = 0; c < a.size(); ++c)
      if (c != 欄累積金額 && !同格(a[c], b[c])) return false;
  }
  return true;
}

}  // namespace

void 執行查詢(查詢狀態& 狀態, 顯示資料& 表, const QString& 記號, const std::function<bool(const 顯示列&)>& 符合) {
  狀態.查詢記號 = 記號;
  if (狀態.查詢記號 != 狀態.底表記號) {
    狀態.底表 = 表.列;
    狀態.底表記號 = 狀態.查詢記號;
  }
  std::vector<uint32_t> 符合列;
  符合列.reserve(狀態.底表.size());
  for (size_t i = 0; i < 狀態.底表.size(); ++i)
    if (符合(狀態.底表[i])) 符合列.push_back(static_cast<uint32_t>(i));
  double 金額 = 0, 數量 = 0;
  if (已列出(表.列, 狀態.底表, 符合列)) {
    // A keystroke that leaves the result as it is: the table keeps its rows.
    // Whatever wrote them (the load, a sort, a query) ran their amounts in
    // this order, so those stand; the totals are summed afresh, as a sort
    // keeps the quantity total it was given.
    for (const 顯示列& r : 表.列) {
      const double q = platform::Val(r[欄庫存數量]);
      數量 += q;
      金額 += q * platform::Val(r[欄進貨價]);
    }
    表.花費共計 = platform::numberText(金額);
    表.數量共計 = platform::numberText(數量);
    return;
  }
  顯示資料 新表;
  新表.列.reserve(符合列.size());
  for (const uint32_t i : 符合列) {
    const 顯示列& r = 狀態.底表[i];
    // The row's cells shared, its running amount new.
    顯示列& n = 新表.列.emplace_back(r);
    const double q = platform::Val(r[欄庫存數量]);
    數量 += q;
    金額 += q * platform::Val(r[欄進貨價]);
    n[欄累積金額] = platform::numberText(金額);
  }
  新表.花費共計 = platform::numberText(金額);
  新表.數量共計 = platform::numberText(數量);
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
  const double p = platform::Val(r[欄進貨價]);
  if (下 != 0 && p < 下) return false;
  if (上 != 0 && p > 上) return false;
  return true;
}

}  // namespace stock
