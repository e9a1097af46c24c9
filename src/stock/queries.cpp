// The detailed queries over the listed lots: their shared base and the
// row tests.
#include <algorithm>
#include <cstdint>

#include "platform/core/cp950.h"
#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

using platform::Val;

struct 查詢狀態::底表數值 {
  std::vector<double> 價, 量;  // each base row's price and quantity
  // Each base row's cells' byte lengths (at most 65535: a longer cell is
  // measured again where it counts).
  std::vector<std::array<uint16_t, 顯示欄數>> 位元組;
};

namespace {

// Cells equal: the same shared text, or the same characters.
bool 同格(const QString& a, const QString& b) {
  return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The table lists exactly these base rows, in this order (their running
// amounts aside).
bool 已列出(const 顯示列表& 列, const 顯示列表& 底表, const std::vector<uint32_t>& 符合列) {
  if (列.size() != 符合列.size()) return false;
  for (size_t k = 0; k < 列.size(); ++k) {
    const 顯示列& a = 列[k];
    const 顯示列& b = 底表[符合列[k]];
    for (size_t c = 0; c < a.size(); ++c)
      if (c != 欄累積金額 && !同格(a[c], b[c])) return false;
  }
  return true;
}

constexpr int 位元組上限 = 65535;

std::shared_ptr<const 查詢狀態::底表數值> 讀底表(const 顯示列表& 底表) {
  auto v = std::make_shared<查詢狀態::底表數值>();
  const size_t n = 底表.size();
  v->價.resize(n);
  v->量.resize(n);
  v->位元組.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const 顯示列& r = 底表[i];
    v->價[i] = platform::Val(r[欄進貨價]);
    v->量[i] = platform::Val(r[欄庫存數量]);
    for (size_t c = 0; c < 顯示欄數; ++c)
      v->位元組[i][c] = static_cast<uint16_t>(std::min(platform::cp950::byteLength(r[c]), 位元組上限));
  }
  return v;
}

// The widest byte length per column over the base rows listed.
顯示欄寬 欄寬(const 顯示列表& 底表, const 查詢狀態::底表數值& v, const std::vector<uint32_t>& 符合列) {
  std::array<uint16_t, 顯示欄數> m{};
  for (const uint32_t i : 符合列) {
    const auto& b = v.位元組[i];
    for (size_t c = 0; c < 顯示欄數; ++c) m[c] = std::max(m[c], b[c]);
  }
  顯示欄寬 w{};
  for (size_t c = 0; c < 顯示欄數; ++c) {
    w[c] = m[c];
    if (m[c] < 位元組上限) continue;
    for (const uint32_t i : 符合列) w[c] = std::max(w[c], platform::cp950::byteLength(底表[i][c]));
  }
  return w;
}

}  // namespace

void 執行查詢(查詢狀態& 狀態, 顯示資料& 表, const QString& 記號, const std::function<bool(const 顯示列&)>& 符合) {
  狀態.查詢記號 = 記號;
  if (狀態.查詢記號 != 狀態.底表記號 || !狀態.數值 || 狀態.數值->價.size() != 狀態.底表.size()) {
    if (狀態.查詢記號 != 狀態.底表記號) 狀態.底表 = 表.列;  // shared, not copied
    狀態.底表記號 = 狀態.查詢記號;
    狀態.數值 = 讀底表(狀態.底表);
  }
  const 顯示列表& 底表 = 狀態.底表;
  const 查詢狀態::底表數值& v = *狀態.數值;
  std::vector<uint32_t> 符合列;
  符合列.reserve(底表.size());
  for (size_t i = 0; i < 底表.size(); ++i)
    if (符合(底表[i])) 符合列.push_back(static_cast<uint32_t>(i));
  double 金額 = 0, 數量 = 0;
  if (已列出(表.列, 底表, 符合列)) {
    // A keystroke that leaves the result as it is: the table keeps its rows.
    // Whatever wrote them (the load, a sort, a query) ran their amounts in
    // this order, so those stand; the totals are summed afresh, as a sort
    // keeps the quantity total it was given.
    for (const uint32_t i : 符合列) {
      數量 += v.量[i];
      金額 += v.量[i] * v.價[i];
    }
    表.花費共計 = platform::numberText(金額);
    表.數量共計 = platform::numberText(數量);
    return;
  }
  顯示資料 新表;
  std::vector<顯示列>& 列 = 新表.列.改();
  列.reserve(符合列.size());
  for (const uint32_t i : 符合列) {
    // The row's cells shared, its running amount new.
    顯示列& n = 列.emplace_back(底表[i]);
    數量 += v.量[i];
    金額 += v.量[i] * v.價[i];
    n[欄累積金額] = platform::numberText(金額);
  }
  // The amounts are new.
  顯示欄寬 寬 = 欄寬(底表, v, 符合列);
  量金額寬(寬, 新表.列);
  新表.列.設欄寬(寬);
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
