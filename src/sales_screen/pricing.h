#pragma once
// Line pricing of the sale table: the amount of one row from the prices its
// goods item had when the row was added, the quantity, the price mode of the
// checkout (list or member price) and the tax switch. Plain functions, so
// the rules can be checked without a window; the main window's 金額計算
// applies them to a row.
#include <array>
#include <optional>

#include "data_store/store.h"
#include "platform/core/values.h"

namespace sales_screen {

using platform::Currency;

// The seven prices a row keeps, by index.
enum 價格索引 : int {
  定價 = 0,    // list price
  會員價 = 1,  // member price
  優惠價 = 2,  // promotion price
  多件數 = 3,  // multi-buy bundle size (0 when the goods item has none)
  多件價 = 4,  // multi-buy bundle price
  稅金 = 5,    // tax per unit (0 when the goods item carries none)
  出售成本 = 6 // unit cost
};
using 價格組 = std::array<Currency, 7>;

// A number as money, or nothing when it lies outside what money can hold.
std::optional<Currency> 金額值(double v);

// The prices a new row copies from its goods item: each the number its text
// begins with; the bundle only when its size is above 1, the tax only when
// it is above 1 (a tax of 1 or less counts as none).
價格組 商品價格(const data_store::出售商品& 商品);

// The price of one unit: the promotion price when above 0, else the list
// price. A new row starts with it; single units of a multi-buy use it.
Currency 單價(const 價格組& P);

// Whether the multi-buy prices quantity q: a bundle of more than one unit
// with a price above 0, and at least one bundle's worth bought.
bool 多件適用(const 價格組& P, double q);

// The multi-buy amount of q units: as many bundles as fit, the rest at the
// unit price, never with tax. The quantity is first taken to the nearest
// whole number (a half to the even one). Nothing when the multi-buy does not
// apply or the amount is beyond what money can hold.
std::optional<Currency> 多件優待金額(const 價格組& P, double q);

// The amount of a row of q units. List price mode: the multi-buy when it
// applies, else the unit price × q plus, while 含稅 is on, the tax × q.
// Member price mode: the member price × q (no tax, no multi-buy) when that
// price is above 0, else as the list price. Nothing when the amount is
// beyond what money can hold (the row then keeps its amount).
std::optional<Currency> 行金額(const 價格組& P, double q, bool 會員價格, bool 含稅);

}  // namespace sales_screen
