// A customer's listed sales line deleted or taken back: the month, goods
// and stock files byte for byte, a line that changed since it was listed
// refused, a line without goods record told; and each action whole or
// absent when the process is killed at any of its file steps.
#include <gtest/gtest.h>

#include "data_store/goods_stock.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "monthly_accounts/statement_lines.h"
#include "support/data_files.h"
#include "support/kill_steps.h"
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

const QString k商品 = 商品(u"P1"_qs, u"筆"_qs, u"9"_qs, {u"文具筆芯盒"_qs, u"文具筆桿盒"_qs});
const QString k庫存 = 庫存(u"筆芯"_qs, u"10"_qs) + 庫存(u"筆桿"_qs, u"4"_qs);
// Two lines of 大同 (a monthly customer) around one of 永和.
const QString k月檔 = 出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs) +
                     出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs) +
                     出售(u"P1"_qs, u"筆"_qs, u"40"_qs, u"2"_qs, u"大同"_qs);

class 刪退測試 : public shoptest::視窗測試基底 {
 protected:
  const QString 月檔 = ds::出售記錄檔名(2026, 12);
  void SetUp() override {
    視窗測試基底::SetUp();
    寫檔(k商品, k庫存);
  }
  // The files as the window found them, and its goods and stock tables.
  void 寫檔(const QString& 商品檔, const QString& 庫存檔) {
    shoptest::寫入(ds::出售設定檔, 商品檔);
    shoptest::寫入(ds::庫存商品檔, 庫存檔);
    shoptest::寫入(月檔, k月檔);
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
};

// A listed line of 大同 deleted or taken back: the files before, the line
// clicked (its record number and listed cells), the files after, and what
// the user is told (text and title), in order.
struct 刪退案例 {
  const char* 名稱;
  bool 退回;
  QString 商品前, 庫存前;
  int 記錄序號;
  std::array<QString, 6> 列;
  QString 月檔後, 商品後, 庫存後;
  std::vector<std::pair<QString, QString>> 訊息;
};

const 刪退案例 k刪退案例[] = {
    // Only the line goes: stock and sold counts stay.
    {"delete", false, k商品, k庫存, 2, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs},
     出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs, u"50"_qs) +
         出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs),
     k商品, k庫存, {{u"完成 : 交易資料刪除"_qs, u"完成提示"_qs}}},
    // The decimal quantity lowers the sold count and goes to both linked lots.
    {"return_decimal", true, k商品, k庫存, 0, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"30"_qs, u"1.5"_qs},
     出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs) +
         出售(u"P1"_qs, u"筆"_qs, u"40"_qs, u"2"_qs, u"大同"_qs, u"50"_qs),
     商品(u"P1"_qs, u"筆"_qs, u"7.5"_qs, {u"文具筆芯盒"_qs, u"文具筆桿盒"_qs}),
     庫存(u"筆芯"_qs, u"11.5"_qs) + 庫存(u"筆桿"_qs, u"5.5"_qs), {{u"完成 商品退貨 工作"_qs, u"完成提示"_qs}}},
    // No goods record, and the line's own stock key (文具筆盒) has no lot:
    // the stock that got nothing, the missing goods record, then done.
    {"return_no_goods_no_lot", true, QString(), k庫存, 2, {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs},
     出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs, u"50"_qs) +
         出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs),
     QString(), k庫存,
     {{u"庫存中找不到下列商品，退貨數量 2 沒有退回庫存，請至庫存功能中確認庫存數量：\r\n(文具筆盒)"_qs,
       u"無法退回 庫存數量提示"_qs},
      {u"查無相對印的 出售資料 無法完成 [出售數量] 退回動作"_qs, u"錯誤提示"_qs},
      {u"完成 商品退貨 工作"_qs, u"完成提示"_qs}}},
    // No goods record: the quantity goes to the first lot of the line's own
    // key, the month and stock files change together.
    {"return_no_goods_own_lot", true, QString(), k庫存 + 庫存(u"筆"_qs, u"3"_qs) + 庫存(u"筆"_qs, u"8"_qs), 2,
     {u"P1"_qs, u"文具"_qs, u"筆"_qs, u"盒"_qs, u"40"_qs, u"2"_qs},
     出售(u"P1"_qs, u"筆"_qs, u"30"_qs, u"1.5"_qs, u"大同"_qs, u"50"_qs) +
         出售(u"Q7"_qs, u"紙"_qs, u"20"_qs, u"2"_qs, u"永和"_qs, u"50"_qs),
     QString(), k庫存 + 庫存(u"筆"_qs, u"5"_qs) + 庫存(u"筆"_qs, u"8"_qs),
     {{u"查無相對印的 出售資料 無法完成 [出售數量] 退回動作"_qs, u"錯誤提示"_qs},
      {u"完成 商品退貨 工作"_qs, u"完成提示"_qs}}},
};

class 刪退案例測試 : public 刪退測試, public ::testing::WithParamInterface<刪退案例> {
 protected:
  void SetUp() override {
    刪退測試::SetUp();
    寫檔(GetParam().商品前, GetParam().庫存前);
  }
  // The line captured as a click captures it, then deleted or taken back.
  bool 動作() const {
    const 刪退案例& c = GetParam();
    const auto 行 = 捕捉交易(2026, 12, c.記錄序號, c.列);
    return 行 && (c.退回 ? monthly_accounts::退回交易(*行) : monthly_accounts::刪除交易(*行));
  }
};

TEST_P(刪退案例測試, 檔案與訊息) {
  const 刪退案例& c = GetParam();
  ASSERT_TRUE(動作());
  shoptest::檔案應為(月檔, c.月檔後);
  shoptest::檔案應為(ds::出售設定檔, c.商品後);
  shoptest::檔案應為(ds::庫存商品檔, c.庫存後);
  ASSERT_EQ(env.boxes.size(), c.訊息.size());
  for (size_t i = 0; i < c.訊息.size(); ++i) {
    EXPECT_EQ(env.boxes[i].text, c.訊息[i].first) << i;
    EXPECT_EQ(env.boxes[i].title, c.訊息[i].second) << i;
  }
}

// Killed at every file step of the action: after the next start the
// month, goods and stock files are all as before or all as after.
TEST_P(刪退案例測試, 每步中斷後檔案同為舊或同為新) {
  const 刪退案例& c = GetParam();
  const shoptest::中斷結果 r = shoptest::每步中斷(
      {月檔, ds::出售設定檔, ds::庫存商品檔}, [&] { 寫檔(c.商品前, c.庫存前); }, [&] { return 動作(); });
  EXPECT_EQ(r.後.at(月檔), platform::cp950::encode(c.月檔後));
  EXPECT_EQ(r.後.at(ds::庫存商品檔), platform::cp950::encode(c.庫存後));
  // An action that changes several files goes through the commit record:
  // each of its files is at least one step of its own. (A delete changes
  // the month file alone, replaced whole in one rename.)
  int 改變 = 0;
  for (const QString& f : {月檔, ds::出售設定檔, ds::庫存商品檔})
    if (r.後.at(f) != platform::cp950::encode(f == 月檔 ? k月檔 : f == ds::出售設定檔 ? c.商品前 : c.庫存前)) ++改變;
  if (改變 > 1) {
    EXPECT_GE(r.步數, 改變);
  }
}

INSTANTIATE_TEST_SUITE_P(, 刪退案例測試, ::testing::ValuesIn(k刪退案例),
                         [](const auto& i) { return std::string(i.param.名稱); });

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
