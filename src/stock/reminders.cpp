// The totals and the two reminder tables of the start state.
#include <algorithm>

#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

namespace ds = data_store;
using platform::Date;
using platform::Val;

Date 到期日(const Date& 生產, const QString& 保質期) {
  struct 固定 {
    const char16_t* 文字;
    int 天, 月;
  };
  static const 固定 表[] = {{u"7天", 7, 0},     {u"30天", 30, 0},   {u"60天", 60, 0},  {u"180天", 180, 0},
                            {u"6個月", 0, 6},   {u"10個月", 0, 10}, {u"12個月", 0, 12}, {u"1年", 0, 12},
                            {u"2年", 0, 24},    {u"3年", 0, 36},    {u"4年", 0, 48}};
  for (const 固定& f : 表)
    if (保質期 == QStringView(f.文字)) return f.月 ? platform::addMonths(生產, f.月) : platform::addDays(生產, f.天);
  // A custom shelf life: its leading number of days (whole days).
  const double d = Val(保質期);
  const long long 天 = d > 1e7 ? 10000000LL : d < -1e7 ? -10000000LL : static_cast<long long>(d);
  return platform::addDays(生產, 天);
}

namespace {

// A candidate row: its value, and its lot (candidates are met in slot order).
struct 候選 {
  double 值;
  int 序號;
};

// The rows of the smallest values, ties in slot order (a stable sort by
// value, its first rows): only those are picked out and then built.
template <class 建立>
std::vector<提醒列> 選出(std::vector<候選> c, 建立 列) {
  const auto 前 = [](const 候選& a, const 候選& b) { return a.值 < b.值 || (!(b.值 < a.值) && a.序號 < b.序號); };
  const size_t k = std::min(c.size(), static_cast<size_t>(提醒列數));
  std::partial_sort(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(k), c.end(), 前);
  std::vector<提醒列> out;
  out.reserve(k);
  for (size_t i = 0; i < k; ++i) out.push_back(列(c[i]));
  return out;
}

}  // namespace

提醒資料 計算提醒(const Date& 今天) {
  提醒資料 r;
  double 總量 = 0, 總價 = 0;
  std::vector<候選> 數量, 保質;
  數量.reserve(static_cast<size_t>(std::max(ds::庫存商品筆數, 0)));
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& 批 = std::as_const(ds::庫存商品表)[i];
    const double 量 = platform::Val(批.庫存數量);
    總量 += 量;
    總價 += 量 * platform::Val(批.進貨價);
    if (批.商品名稱.isEmpty()) continue;
    數量.push_back({量, i});
    if (批.生產日期.isEmpty() || 批.保質期.isEmpty() || 批.保質期 == u"無限") continue;
    const std::optional<Date> d = platform::parseDate(批.生產日期);
    if (!d) continue;
    const long long 天 = platform::daysBetween(今天, 到期日(*d, 批.保質期));
    保質.push_back({static_cast<double>(天), i});
  }
  r.總數量 = platform::numberText(總量);
  r.總進貨 = platform::numberText(總價);
  const auto& 表 = std::as_const(ds::庫存商品表);
  r.數量 = 選出(std::move(數量), [&](const 候選& c) {
    const ds::庫存批& 批 = 表[c.序號];
    return 提醒列{批.物品類別, 批.商品名稱, 批.庫存數量, c.序號};
  });
  r.保質 = 選出(std::move(保質), [&](const 候選& c) {
    const ds::庫存批& 批 = 表[c.序號];
    return 提醒列{批.物品類別, 批.商品名稱, QString::number(static_cast<long long>(c.值)) + u'天', c.序號};
  });
  return r;
}

}  // namespace stock
