// The goods window's rules without a window: ranking, cost,
// data check, category order, yearly figures and bar heights.
#include "goods_catalogue/logic.h"

#include <gtest/gtest.h>

#include "fixture.h"

using namespace goods_test;
using goods_catalogue::排名項;
using platform::Currency;

namespace {

TEST(出售排行, TiesGoToTheHigherSlotThenUnsoldThenEmpty) {
  const auto r = goods_catalogue::出售排行({{"a", "5"}, {"b", "9"}, {"c", "9"}, {"d", "0"}, {"e", "-2"}});
  EXPECT_EQ(r[0].名稱, "c");
  EXPECT_EQ(r[1].名稱, "b");
  EXPECT_EQ(r[2].名稱, "a");
  EXPECT_EQ(r[3].名稱, "d");
  EXPECT_EQ(r[3].數量, "0");
  for (size_t k = 4; k < 16; ++k) {
    EXPECT_EQ(r[k].名稱, "") << k;
    EXPECT_EQ(r[k].數量, "0");
  }
  EXPECT_EQ(goods_catalogue::總出量({{"a", "5"}, {"b", "2.5x"}, {"c", "abc"}}), "7.5");
  // Whole sums, a fraction and back to whole, and past 15 digits: the text
  // of every step as written and read back.
  EXPECT_EQ(goods_catalogue::總出量({}), "0");
  EXPECT_EQ(goods_catalogue::總出量({{"a", "1"}, {"b", "0.25"}, {"c", "0.75"}, {"d", "-3"}}), "-1");
  EXPECT_EQ(goods_catalogue::總出量({{"a", "999999999999999"}, {"b", "1"}}), platform::numberText(1e15));
  EXPECT_EQ(goods_catalogue::總出量({{"a", "0.1"}, {"b", "0.2"}}), "0.3");
}

TEST(計算成本, CountedRowsSumAndProposeWhatTheyShare) {
  using 列 = goods_catalogue::連結列;
  auto c = goods_catalogue::計算成本({列{"1", "飲料", "茶", "大", "12.5"}, 列{"2", "飲料", "茶", "大", "30"},
                                      列{"3", "飲料", "", "大", "7"}, 列{"4", "零食", "糖", "", ""}});
  EXPECT_EQ(c.數量, 2);
  EXPECT_EQ(c.成本, "42.5");
  EXPECT_EQ(c.條碼編號, "");
  EXPECT_EQ(c.物品類別, "飲料");
  EXPECT_EQ(c.規格名稱, "大");
  c = goods_catalogue::計算成本({列{"1", "飲料", "茶", "大", "x"}, 列{"1", "零食", "茶", "大", "3"}});
  EXPECT_EQ(c.成本, "3") << "a price without a number counts 0";
  EXPECT_EQ(c.條碼編號, "1");
  EXPECT_EQ(c.商品名稱, "") << "an emptied category empties the name below it";
  c = goods_catalogue::計算成本({});
  EXPECT_FALSE(c.有提議);
  EXPECT_EQ(c.成本, "0");
}

class 資料測試 : public 視窗測試 {};

TEST_F(資料測試, DataCheckAndCategoryOrderKeepTheRightSlots) {
  寫(ds::庫存商品檔, 庫存行("飲料", "茶", "大"));
  寫(ds::出售設定檔, 商品行("1", "A", "x", "", "1", "0", "飲料茶大") + 商品行("2", "B", "y", "", "1", "0", "無此批") +
                        商品行("3", "A", "z", "", "1", "0", "飲料茶大") + 商品行("4", "C", "w", "", "1", "0", "飲料茶大"));
  ds::讀取庫存資料();
  ds::讀取出售設定();
  ds::出售商品表[2].材料鍵.設(0, QString());
  ds::出售商品表[2].材料鍵.設(3, "無此批");  // only the first non-empty link counts
  ds::出售商品表[0].材料鍵.設(1, "無此批");
  EXPECT_EQ(goods_catalogue::檢測保留槽(), (std::vector<int>{0, 3}));
  EXPECT_EQ(goods_catalogue::類別排列槽序({"C", "A", "B"}), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(goods_catalogue::類別排列槽序({"A"}), (std::vector<int>{0, 2, 1, 3}))
      << "a category the order misses is kept at the end";
}

TEST_F(資料測試, DataCheckMatchesALinkAgainstTheLotsJoinedKey) {
  // A link names a lot by its category, name and variant joined: however
  // the joined text splits, only the whole text counts.
  寫(ds::庫存商品檔, 庫存行("飲料", "茶大", "") + 庫存行("零", "食", "包"));
  寫(ds::出售設定檔, 商品行("1", "A", "x", "", "1", "0", "飲料茶大") + 商品行("2", "A", "y", "", "1", "0", "飲料茶") +
                        商品行("3", "A", "z", "", "1", "0", "零食包") + 商品行("4", "A", "w", "", "1", "0", "零食包包") +
                        商品行("5", "A", "v", "", "1", "0", "飲料茶大"));
  ds::讀取庫存資料();
  ds::讀取出售設定();
  EXPECT_EQ(goods_catalogue::檢測保留槽(), (std::vector<int>{0, 2, 4}));
}

TEST_F(資料測試, YearlySalesSumMonthsAndScaleTheBars) {
  auto 行 = [](const char* 成本, const char* 金額, const char* 數量) {
    return QStringLiteral("\"1\",\"A\",\"x\",\"\",%1,%2,%3,\"\",\"\",\"2024年3月1日\",\"\",\"\",\"\",\"C1\",43\r\n")
        .arg(成本, 金額, 數量);
  };
  寫(ds::出售記錄檔名(2024, 3), 行("10", "100.5", "2") + 行("1.5", "30", "3"));
  寫(ds::出售記錄檔名(2024, 7), 行("0", "261", "1"));
  const auto y = goods_catalogue::讀取年度銷售(2024);
  EXPECT_EQ(y.損壞月, 0);
  EXPECT_EQ(y.收入[3].text(), "130.5");
  EXPECT_EQ(y.成本[3].text(), "24.5");
  EXPECT_EQ(y.收入[7].text(), "261");
  EXPECT_EQ(y.收入[1].text(), "0");
  EXPECT_EQ(goods_catalogue::長條頂(y.收入[7], y.收入[7]), 360);
  // ratio 2 -> h 937.5, a half to the even 938.
  EXPECT_EQ(goods_catalogue::長條頂(Currency::fromDouble(200), Currency::fromDouble(100)), 2235 - 938);
  EXPECT_EQ(goods_catalogue::長條頂(Currency::fromDouble(200), Currency()), 2235);
  寫(ds::出售記錄檔名(2024, 5), QStringLiteral("\"1\",\"A\"\r\n"));
  EXPECT_EQ(goods_catalogue::讀取年度銷售(2024).損壞月, 5);
}

TEST_F(資料測試, YearlySalesReadEveryNumberTextAsValDoes) {
  // Each amount alone in a month, as the sum of Val of its text would have
  // it, and a cost of price x quantity: plain numbers, fractions that no
  // double holds exactly, signs, 15 and 16 digits, and texts only Val reads.
  const char* 文字[] = {"0.1",    "0.3",      "-2.675",           "1234567.8901",     "+7",   "-0",
                        "0.00005", "99999999999999.9", "123456789012345", "1234567890123456", "1e3",
                        "1.",     ".5",       "12abc",            "abc",              "-",    "0012.50",
                        "3.14159265358979"};
  std::array<QString, 12> 月;
  const int n = static_cast<int>(std::size(文字));
  for (int i = 0; i < n; ++i)
    月[static_cast<size_t>(i % 12)] += QStringLiteral("\"1\",\"A\",\"x\",\"\",\"%1\",\"%1\",\"%2\",\"\",\"\",\"2024年3月1日\",\"\",\"\",\"\",\"C1\",43\r\n")
                                           .arg(文字[i], 文字[(i + 5) % n]);
  for (int m = 1; m <= 12; ++m) 寫(ds::出售記錄檔名(2024, m), 月[static_cast<size_t>(m - 1)]);
  std::array<Currency, 13> 收入{}, 成本{};
  for (int i = 0; i < n; ++i) {
    收入[static_cast<size_t>(i % 12 + 1)] += Currency::fromText(文字[i]);
    成本[static_cast<size_t>(i % 12 + 1)] +=
        Currency::fromDouble(platform::Val(文字[i]) * platform::Val(文字[(i + 5) % n]));
  }
  const auto y = goods_catalogue::讀取年度銷售(2024);
  for (size_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(y.收入[m].raw(), 收入[m].raw()) << m;
    EXPECT_EQ(y.成本[m].raw(), 成本[m].raw()) << m;
  }
}

}  // namespace
