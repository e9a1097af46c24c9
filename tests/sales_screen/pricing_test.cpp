// Line pricing without a window: list, promotion, member and multi-buy
// prices, tax per unit, money limits and the prices a row copies.
#include "sales_screen/pricing.h"

#include <gtest/gtest.h>

using platform::Currency;
using namespace sales_screen;

namespace {

// Checks how a line's amount follows from its prices, quantity, member mode and tax switch. A
// member price that is set comes first, then bundles once the quantity reaches the bundle size,
// then the unit price with its tax. The unit price is the promotion price, or the list price when
// there is no promotion. Fixed cases cover these choices, a slow count checks the bundle
// arithmetic, and the last test covers the step from goods texts to prices.
Currency 元(double v) { return Currency::fromDouble(v); }

// Prices left out stay 0, which the pricing takes as not offered: no member price, promotion,
// bundle or tax.
價格組 價格(double 定, double 會員 = 0, double 優惠 = 0, double 件數 = 0, double 件價 = 0,
          double 稅 = 0) {
  價格組 P{};
  P[定價] = 元(定);
  P[會員價] = 元(會員);
  P[優惠價] = 元(優惠);
  P[多件數] = 元(件數);
  P[多件價] = 元(件價);
  P[稅金] = 元(稅);
  return P;
}

struct 計價例 {
  const char* 名稱;
  價格組 P;
  double q;
  bool 會員, 含稅;
  double 金額;
};

TEST(行金額, Cases) {
  // With bundles of 3 for 250, 7 units cost 2 x 250 plus one at the promotion price of 90, so 590,
  // with no tax even when it is on. A quantity of 2.5 becomes 2 before bundling, while without
  // bundles 1.5 is kept and costs 15.
  const 計價例 表[] = {
      {"list price", 價格(100), 3, false, false, 300},
      {"promotion price wins", 價格(100, 0, 80), 3, false, false, 240},
      {"tax per unit while on", 價格(100, 0, 80, 0, 0, 5), 3, false, true, 255},
      {"tax off", 價格(100, 0, 80, 0, 0, 5), 3, false, false, 240},
      {"multi-buy with a remainder", 價格(100, 0, 90, 3, 250), 7, false, false, 590},
      {"no tax on a multi-buy", 價格(100, 0, 90, 3, 250, 5), 7, false, true, 590},
      {"fewer than a bundle", 價格(100, 0, 90, 3, 250), 2, false, false, 180},
      {"half a unit rounds to even before bundling", 價格(100, 0, 0, 2, 150), 2.5, false, false, 150},
      {"multi-buy price 0 is no offer", 價格(100, 0, 0, 2, 0), 4, false, false, 400},
      {"member price, no tax", 價格(100, 70, 80, 0, 0, 5), 3, true, true, 210},
      {"member price 0: as the list price with multi-buy", 價格(100, 0, 90, 3, 250), 7, true, false, 590},
      {"member price 0: as the list price with tax", 價格(100, 0, 80, 0, 0, 5), 3, true, true, 255},
      {"member price ignored in list mode", 價格(100, 70), 2, false, false, 200},
      {"empty quantity", 價格(100, 0, 80, 0, 0, 5), 0, false, true, 0},
      {"decimal quantity kept", 價格(10), 1.5, false, false, 15},
      {"four decimals, half to even", 價格(0.0001), 0.5, false, false, 0},
      {"ten-digit quantity of a multi-buy", 價格(100, 0, 0, 2, 150), 9999999999.0, false, false,
       4999999999.0 * 150 + 100},
  };
  for (const 計價例& c : 表) {
    SCOPED_TRACE(c.名稱);
    const auto a = 行金額(c.P, c.q, c.會員, c.含稅);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->text(), 元(c.金額).text());
  }
}

// An amount too large for money, or not a number, gives an empty result, so callers must test it
// before use. 9e14 still fits and 1e15 does not.
TEST(行金額, BeyondWhatMoneyHoldsGivesNothing) {
  EXPECT_FALSE(行金額(價格(1e9), 9999999999.0, false, false).has_value());
  EXPECT_FALSE(行金額(價格(100, 0, 0, 2, 1e12), 9999999999.0, false, false).has_value());
  EXPECT_FALSE(金額值(1e15).has_value());
  EXPECT_FALSE(金額值(std::nan("")).has_value());
  ASSERT_TRUE(金額值(-900000000000000.0).has_value());
  EXPECT_EQ(金額值(-900000000000000.0)->text(), "-900000000000000");
}

// The bundles taken one at a time, as the rule reads.
Currency 逐件(const 價格組& P, double q) {
  long long rest = platform::roundEven(q);
  Currency amount;
  // Ends only if each bundle lowers the rest: a size of 0 would loop forever. The sizes tested
  // start at 2.
  while (rest != 0) {
    if (P[多件數].toDouble() <= rest) {
      // The rest is rounded after every bundle, which matters for fractional sizes. With size 2.5
      // and 5 units, 2.5 remain and round to 2, so one bundle and two single units are charged,
      // not two bundles.
      rest = platform::roundEven(static_cast<double>(rest) - P[多件數].toDouble());
      amount += P[多件價];
    } else {
      rest -= 1;
      amount += 單價(P);
    }
  }
  return amount;
}

TEST(多件優待金額, CountsBundlesAsTakingThemOneByOne) {
  // Sizes just below, at and above a half make that rounding go different ways.
  for (double 件數 : {2.0, 3.0, 2.4, 2.5, 2.6, 3.5, 4.5, 7.0}) {
    for (int q = 0; q <= 60; ++q) {
      for (double frac : {0.0, 0.5}) {
        const 價格組 P = 價格(100, 0, 90, 件數, 250);
        const double qq = q + frac;
        SCOPED_TRACE(testing::Message() << "size " << 件數 << " q " << qq);
        const auto a = 多件優待金額(P, qq);
        ASSERT_EQ(a.has_value(), 多件適用(P, qq));
        if (a) {
          // Raw values are compared, so the two must agree to the last stored digit.
          EXPECT_EQ(a->raw(), 逐件(P, qq).raw());
        }
      }
    }
  }
}

TEST(商品價格, CopiedFromTheGoodsTexts) {
  data_store::出售商品 g;
  g.定價 = "120";
  g.會員價 = "100.5";
  g.優惠價 = "";
  g.多件數 = "1";
  // This price is dropped along with the bundle size of 1, and the cost "60元" keeps only its
  // leading number.
  g.多件價 = "200";
  g.稅金 = "1";
  g.出售成本 = "60元";
  價格組 P = 商品價格(g);
  EXPECT_EQ(P[定價].text(), "120");
  EXPECT_EQ(P[會員價].text(), "100.5");
  EXPECT_EQ(P[優惠價].text(), "0");
  EXPECT_EQ(P[多件數].text(), "0") << "a bundle of one is no bundle";
  EXPECT_EQ(P[多件價].text(), "0");
  EXPECT_EQ(P[稅金].text(), "0") << "a tax of 1 counts as none";
  EXPECT_EQ(P[出售成本].text(), "60");
  EXPECT_EQ(單價(P).text(), "120");

  g.多件數 = "3";
  g.稅金 = "1.5";
  g.優惠價 = "0";
  // The prices are copies, so changed goods texts count only after converting again.
  P = 商品價格(g);
  EXPECT_EQ(P[多件數].text(), "3");
  EXPECT_EQ(P[多件價].text(), "200");
  EXPECT_EQ(P[稅金].text(), "1.5");
  EXPECT_EQ(單價(P).text(), "120") << "a promotion price of 0 is no promotion";
  g.優惠價 = "99";
  EXPECT_EQ(單價(商品價格(g)).text(), "99");
}

}  // namespace
