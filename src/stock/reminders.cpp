// The totals and the two reminder tables of the start state.
#include <algorithm>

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

struct 候選 {
  double 值;
  提醒列 列;
};

std::vector<提醒列> 選出(std::vector<候選> c) {
  std::stable_sort(c.begin(), c.end(), [](const 候選& a, const 候選& b) { return a.值 < b.值; });
  std::vector<提醒列> out;
  for (候選& x : c) {
    if (static_cast<int>(out.size()) == 提醒列數) break;
    out.push_back(std::move(x.列));
  }
  return out;
}

}  // namespace

提醒資料 計算提醒(const Date& 今天) {
  提醒資料 r;
  double 總量 = 0, 總價 = 0;
  std::vector<候選> 數量, 保質;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& 批 = std::as_const(ds::庫存商品表)[i];
    const double 量 = Val(批.庫存數量);
    總量 += 量;
    總價 += 量 * Val(批.進貨價);
    if (批.商品名稱.isEmpty()) continue;
    數量.push_back({量, {批.物品類別, 批.商品名稱, 批.庫存數量, i}});
    if (批.生產日期.isEmpty() || 批.保質期.isEmpty() || 批.保質期 == u"無限") continue;
    const std::optional<Date> 生產 = platform::parseDate(批.生產日期);
    if (!生產) continue;
    const long long 天 = platform::daysBetween(今天, 到期日(*生產, 批.保質期));
    保質.push_back({static_cast<double>(天), {批.物品類別, 批.商品名稱, QString::number(天) + u'天', i}});
  }
  r.總數量 = 數目文字(總量);
  r.總進貨 = 數目文字(總價);
  r.數量 = 選出(std::move(數量));
  r.保質 = 選出(std::move(保質));
  return r;
}

}  // namespace stock
