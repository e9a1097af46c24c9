// The yearly analysis: one year's lots summed by purchase month.
#include <cmath>

#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/lots.h"

namespace stock {

namespace ds = data_store;

namespace {
// Four decimal places, a half to the even digit.
double 四位(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }
}  // namespace

年分析資料 年分析(int 年) {
  年分析資料 r;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    const ds::庫存批& b = std::as_const(ds::庫存商品表)[i];
    const std::optional<platform::Date> d = platform::parseDate(b.進貨日期);
    if (!d || d->year != 年) continue;
    const double 量 = platform::Val(b.庫存數量);
    r.數量[static_cast<size_t>(d->month)] += 四位(量);
    r.金額[static_cast<size_t>(d->month)] += 四位(platform::Val(b.進貨價) * 量);
  }
  double 最大 = 0;
  for (int m = 1; m <= 12; ++m) {
    r.數量[0] += r.數量[static_cast<size_t>(m)];
    r.金額[0] += r.金額[static_cast<size_t>(m)];
    最大 = std::max(最大, r.金額[static_cast<size_t>(m)]);
  }
  // Scaled in floating point: a month far below the greatest gets a bar of
  // 0, never an overflow.
  if (最大 > 0)
    for (int m = 1; m <= 12; ++m) {
      const double a = r.金額[static_cast<size_t>(m)];
      if (a > 0) r.柱高[static_cast<size_t>(m)] = static_cast<int>(std::nearbyint(柱最高 * (a / 最大)));
    }
  return r;
}

}  // namespace stock
