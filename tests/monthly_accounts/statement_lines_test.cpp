// A customer's listed sales line deleted or taken back: the month, goods
// and stock files byte for byte, a line that changed since it was listed
// refused, a line without goods record told.
#include <gtest/gtest.h>

#include "data_store/goods_stock.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "monthly_accounts/statement_lines.h"
#include "support/data_files.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace {

namespace ds = data_store;
using monthly_accounts::捕捉交易;

QString 商品(const QString& 條碼, const QString& 品名, const QString& 賣出, const QStringList& 鍵) {
  return shoptest::商品行({條碼, u"文具"_qs, 品名, u"盒"_qs, u"5"_qs, u"10"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs,
                          u"0"_qs, 賣出, u"7"_qs, QString(), u"p.bmp"_qs, 鍵});
}
QString 庫存(const QString& 品名, const QString& 數量) {
  return shoptest::庫存行({u"X"_qs, u"文具"_qs, 品名, u"盒"_qs, u"2026年1月2日"_qs, u"5"_qs, 數量, u"1"_qs});
}
QString 出售(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量,
            const QString& 客戶, const QString& 格式碼 = u"43"_qs) {
  const bool 改寫 = 格式碼 == u"50"_qs;
  return shoptest::出售行({條碼, u"文具"_qs, 品名, u"盒"_qs, u"5"_qs, 金額, 數量, 改寫 ? QString() : u"p.bmp"_qs,
                          QString(), u"2026年12月3日"_qs, 客戶, u"未結帳"_qs, QString(), u"T9"_qs, 格式碼});
}

class 刪退測試 : public shoptest::視窗測試基底 {
 protected:
  const QString 月檔 = ds::出售記錄檔名(2026, 12);
  void SetUp() override {
    視窗測試基底::SetUp();
    shoptest::寫入(ds::出售設定檔, 商品(u"P1"_qs, u"筆"_qs, u"9"_qs, {u"文具筆芯盒"_qs, u"文具筆桿盒"_qs}));
    shoptest::寫入(ds::庫存商品檔, 庫存(u"筆芯"_qs, u"10"_qs) + 庫存(u"筆桿"_qs, u"4"_qs));
    shoptest::寫入(月檔, 出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs) +
                         出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs) +
                         出售(u"P1"_qs, u"筆"_qs, u"40"_qs, u"2"_qs, u"大同"_qs));
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
};

TEST_F(刪退測試, 刪除_只移除那一行_庫存不動) {
  const auto 行 = 捕捉交易(2026, 12, 2, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs});
  ASSERT_TRUE(行);
  ASSERT_TRUE(monthly_accounts::刪除交易(*行));
  shoptest::檔案應為(月檔, 出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs, u"50"_qs) +
                           出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs));
  shoptest::檔案應為(ds::庫存商品檔, 庫存(u"筆芯"_qs, u"10"_qs) + 庫存(u"筆桿"_qs, u"4"_qs));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "完成 : 交易資料刪除");
}

TEST_F(刪退測試, 退貨_小數數量_賣出數量與連結庫存) {
  const auto 行 = 捕捉交易(2026, 12, 0, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"30"_qs, u"1.5"_qs});
  ASSERT_TRUE(行);
  ASSERT_TRUE(monthly_accounts::退回交易(*行));
  shoptest::檔案應為(月檔, 出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs) +
                           出售(u"P1"_qs, u"筆"_qs, u"40"_qs, u"2"_qs, u"大同"_qs, u"50"_qs));
  shoptest::檔案應為(ds::出售設定檔, 商品(u"P1"_qs, u"筆"_qs, u"7.5"_qs, {u"文具筆芯盒"_qs, u"文具筆桿盒"_qs}));
  shoptest::檔案應為(ds::庫存商品檔, 庫存(u"筆芯"_qs, u"11.5"_qs) + 庫存(u"筆桿"_qs, u"5.5"_qs));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "完成 商品退貨 工作");
}

TEST_F(刪退測試, 退貨_沒有商品記錄_告知後完成) {
  shoptest::寫入(ds::出售設定檔, QString());
  ASSERT_TRUE(ds::讀取出售設定());
  const auto 行 = 捕捉交易(2026, 12, 2, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs});
  ASSERT_TRUE(行);
  ASSERT_TRUE(monthly_accounts::退回交易(*行));
  shoptest::檔案應為(月檔, 出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs, u"50"_qs) +
                           出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs));
  // The line's own stock key (文具筆盒) has no lot: nothing credited.
  shoptest::檔案應為(ds::庫存商品檔, 庫存(u"筆芯"_qs, u"10"_qs) + 庫存(u"筆桿"_qs, u"4"_qs));
  // Told: the stock that got nothing, the missing goods record, then done.
  ASSERT_EQ(env.boxes.size(), 3u);
  EXPECT_TRUE(env.boxes[0].text.contains(u"(文具筆盒)"));
  EXPECT_EQ(env.boxes[1].text, "查無相對印的 出售資料 無法完成 [出售數量] 退回動作");
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(env.boxes[2].text, "完成 商品退貨 工作");
}

TEST_F(刪退測試, 過時的行_拒絕且不改檔) {
  // Listed, then the file changed under it (another window took line 0).
  const auto 行 = 捕捉交易(2026, 12, 2, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs});
  ASSERT_TRUE(行);
  const QString 新 = 出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs) +
                    出售(u"P1"_qs, u"筆"_qs, u"40"_qs, u"2"_qs, u"大同"_qs);
  shoptest::寫入(月檔, 新);
  EXPECT_FALSE(monthly_accounts::刪除交易(*行));
  EXPECT_FALSE(monthly_accounts::退回交易(*行));
  shoptest::檔案應為(月檔, 新);
  shoptest::檔案應為(ds::庫存商品檔, 庫存(u"筆芯"_qs, u"10"_qs) + 庫存(u"筆桿"_qs, u"4"_qs));
  for (const auto& b : env.boxes) EXPECT_NE(b.title, "完成提示");
  // A listed row that is not the line at its number is not captured.
  EXPECT_FALSE(捕捉交易(2026, 12, 0, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs}));
  EXPECT_FALSE(捕捉交易(2026, 11, 0, {u"Q7"_qs, u"文具"_qs, u"紙"_qs, u"盒"_qs, u"20"_qs, u"2"_qs}));
}

}  // namespace
