/*
 * Two steps without shared state: spending becomes points that select a discount rate, and a rate
 * turns line amounts into discounted lines with their total.
 */
#include "sales_screen/points.h"

#include "data_store/members.h"

namespace sales_screen {

折扣判定 打折計算(double 消費金額, double 兌點金額, const 打折表& 表, int 筆數) {
  折扣判定 out;
  out.點數 = data_store::會員點數(消費金額, 兌點金額);
  double 最高 = 0;
  for (int n = 0; n < std::min(筆數, 17); ++n) {
    const double 門檻 = platform::Val(表[0][n]);
    // With 1200 points and thresholds 1000, 500, 2000, only the first row passes.
    if (!(門檻 > 最高) || 門檻 > static_cast<double>(out.點數)) continue;
    const std::optional<double> 率 = data_store::折扣率(表[1][n]);
    if (!率) continue;
    // Raised only after the digits gave a rate, so an unusable row cannot block lower thresholds.
    最高 = 門檻;
    out.折數 = 表[1][n];
    out.折扣率 = *率;
  }
  return out;
}

std::optional<折後金額> 套用折扣(const std::vector<Currency>& 原價, double 折扣率) {
  折後金額 out;
  for (const Currency& c : 原價) {
    // A rate below 1 never makes an amount larger than money can hold.
    const std::optional<Currency> 折後 = c * 折扣率;
    int64_t 和 = 0;
    // Adds the already rounded raw amounts, so overflow is caught exactly.
    if (__builtin_add_overflow(out.總額.raw(), 折後->raw(), &和)) return std::nullopt;
    out.列.push_back(*折後);
    out.總額 = Currency::fromRaw(和);
  }
  return out;
}

}  // namespace sales_screen
