#include "sales_screen/pricing.h"

#include <cmath>

namespace sales_screen {

namespace {

// Money from a count of ten-thousandths held in a wider type, when it fits.
std::optional<Currency> 由萬分之(__int128 raw) {
  if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
  return Currency::fromRaw(static_cast<int64_t>(raw));
}

Currency 文字金額(const QString& text) { return 金額值(platform::Val(text)).value_or(Currency{}); }

}  // namespace

std::optional<Currency> 金額值(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double raw = std::nearbyint(v * 10000.0);
  // 2^63 is exactly representable; anything from there on does not fit.
  if (raw >= 9223372036854775808.0 || raw < -9223372036854775808.0) return std::nullopt;
  return Currency::fromDouble(v);
}

價格組 商品價格(const data_store::出售商品& 商品) {
  價格組 P{};
  P[定價] = 文字金額(商品.定價);
  P[會員價] = 文字金額(商品.會員價);
  P[優惠價] = 文字金額(商品.優惠價);
  if (platform::Val(商品.多件數) > 1) {
    P[多件數] = 文字金額(商品.多件數);
    P[多件價] = 文字金額(商品.多件價);
  }
  if (platform::Val(商品.稅金) > 1) P[稅金] = 文字金額(商品.稅金);
  P[出售成本] = 文字金額(商品.出售成本);
  return P;
}

Currency 單價(const 價格組& P) { return P[優惠價] > Currency{} ? P[優惠價] : P[定價]; }

bool 多件適用(const 價格組& P, double q) {
  // A bundle price of 0 or less is no offer: the bundles would be given away.
  return P[多件數].toDouble() > 1 && P[多件數].toDouble() <= q && P[多件價] > Currency{};
}

std::optional<Currency> 多件優待金額(const 價格組& P, double q) {
  if (!多件適用(P, q)) return std::nullopt;
  if (q >= 1e15) return std::nullopt;  // beyond any amount money can hold
  const double n = P[多件數].toDouble();

  // Taken a bundle at a time: while a bundle fits into the rest, the rest
  // becomes (rest - bundle size) rounded half to even. The first bundle may
  // take a different number of units from the rest when the size ends in .5
  // (the rounding depends on the rest being odd or even); from the second
  // on, every bundle takes the same number, so they are counted at once
  // instead of one by one (a quantity may have ten digits).
  long long 餘 = platform::roundEven(q);
  long long 組數 = 0;
  if (n <= 餘) {
    餘 = platform::roundEven(static_cast<double>(餘) - n);
    組數 = 1;
    if (n <= 餘) {
      const long long 每組 = 餘 - platform::roundEven(static_cast<double>(餘) - n);
      const long long 再 = static_cast<long long>(std::floor((static_cast<double>(餘) - n) / 每組)) + 1;
      組數 += 再;
      餘 -= 再 * 每組;
    }
  }
  // The units left over, each at the unit price.
  const __int128 raw = static_cast<__int128>(組數) * P[多件價].raw() +
                       static_cast<__int128>(餘) * 單價(P).raw();
  return 由萬分之(raw);
}

std::optional<Currency> 行金額(const 價格組& P, double q, bool 會員價格, bool 含稅) {
  if (會員價格 && P[會員價] > Currency{}) return 金額值(P[會員價].toDouble() * q);
  if (多件適用(P, q)) return 多件優待金額(P, q);
  std::optional<Currency> 金額 = 金額值(單價(P).toDouble() * q);
  if (金額 && 含稅 && P[稅金] > Currency{}) 金額 = 金額值(金額->toDouble() + P[稅金].toDouble() * q);
  return 金額;
}

}  // namespace sales_screen
