#pragma once
// Points and discount of a member at the checkout, without the window: the
// member's points, the best discount row they reach, and the discounted
// amounts of the sale.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/core/values.h"

namespace sales_screen {

using platform::Currency;

// The discount rows of the points programme as the main window keeps them:
// (0, n) points needed, (1, n) the discount digits.
using 打折表 = std::array<std::array<QString, 17>, 2>;

struct 折扣判定 {
  long long 點數 = 0;   // the member's points
  QString 折數;         // digits of the discount that applies, "" when none
  double 折扣率 = 1;    // what the member pays of each amount
};

// The discount of a member with this spending: of rows 0 to 筆數 - 1, the
// one with the highest threshold above 0 that the points reach (the first
// of equal ones); rows whose digits give no rate never apply.
折扣判定 打折計算(double 消費金額, double 兌點金額, const 打折表& 表, int 筆數);

// Each row's amount at the rate (0 to 1), rounded to money, and their sum:
// the amount charged is always what the stored lines add up to. Nothing when
// the sum is beyond what money can hold.
struct 折後金額 {
  std::vector<Currency> 列;
  Currency 總額;
};
std::optional<折後金額> 套用折扣(const std::vector<Currency>& 原價, double 折扣率);

}  // namespace sales_screen
