// A listed line deleted or taken back through the monthly-settlement
// window: afterwards the month's list and the year statement are those a
// read of the files gives (the line gone, the lines after it one place up,
// the month's sums without it, the received state read again), the files
// hold what the action wrote, the line acted on is the one listed in the
// file the list was read from, and a change of the files under the window
// has the statement read from them again.
#include <gtest/gtest.h>

#include "data_store/goods_stock.h"
#include "data_store/monthly_customers.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "support/data_files.h"
#include "support/records.h"
#include "support/window_fixture.h"

namespace monthly_accounts {
namespace {

using namespace platform;
namespace ds = data_store;

const QString k客戶 = u"林 記"_qs;

QString 客戶行(const QString& 名) { return u"\""_qs + 名 + u"\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs; }

// A line of the month file as the checkout writes it, or (改寫) as a
// rewrite leaves it.
QString 出售(const QString& 品名, const QString& 客, const QString& 金額, const QString& 量, const QString& 結帳,
            bool 改寫 = false) {
  return shoptest::出售行({u"B1"_qs, u"茶類"_qs, 品名, u"罐"_qs, u"10"_qs, 金額, 量, 改寫 ? QString() : u"t.bmp"_qs,
                          QString(), u"2024年3月5日"_qs, 客, 結帳, QString(), u"7"_qs, 改寫 ? u"50"_qs : u"43"_qs});
}
QString 商品(const QString& 品名, const QString& 賣出) {
  return shoptest::商品行({u"B1"_qs, u"茶類"_qs, 品名, u"罐"_qs, u"5"_qs, u"10"_qs, u"0"_qs, u"0"_qs, u"0"_qs,
                          u"0"_qs, u"0"_qs, 賣出, QString(), QString(), u"p.bmp"_qs, {u"茶類"_qs + 品名 + u"罐"_qs}});
}
QString 庫存(const QString& 品名, const QString& 數量) {
  return shoptest::庫存行({u"X"_qs, u"茶類"_qs, 品名, u"罐"_qs, u"2024年1月2日"_qs, u"5"_qs, 數量, u"1"_qs});
}

// March 2024: lines 0, 2, 3 and 4 are 林 記's (3 paid in cash), line 1
// another customer's.
const QString k三月 = 出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs) +
                     出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs) +
                     出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.5"_qs, u"未結帳"_qs) +
                     出售(u"麥茶"_qs, k客戶, u"30"_qs, u"1"_qs, QString()) +
                     出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs);
const QString k一月 = 出售(u"綠茶"_qs, k客戶, u"200"_qs, u"4"_qs, u"未結帳"_qs);
const QString k商品 = 商品(u"烏龍"_qs, u"9"_qs);
const QString k庫存 = 庫存(u"烏龍"_qs, u"10"_qs) + 庫存(u"綠茶"_qs, u"3"_qs);

// What the window shows of the list and the statement.
struct 所見 {
  QStringList 清單;
  std::vector<std::vector<QString>> 交易, 顯示;
  QStringList 對帳單;
};

QStringList 對帳單(月結視窗& w) {
  QStringList s;
  for (int k = 1; k <= 13; ++k)
    s << QStringList{QString::number(k), w.取量表(k).caption(), w.未結表(k).caption(), w.未結表(k).tag(),
                     w.已收表(k).text(), w.已收表(k).enabled() ? u"+"_qs : u"-"_qs,
                     QString::number(w.已收選(k).value()), QString::number(w.未收選(k).value()),
                     w.購買表(k).caption(), w.收現表(k).caption(), w.月共計(k).caption()}
             .join(u' ');
  s << w.未收次數.caption() << w.已收次數.caption();
  s << (w.結帳窗B.visible() ? u"B shown"_qs : u"B hidden"_qs) << (w.取或資料窗.visible() ? u"list shown"_qs : u"list hidden"_qs)
    << (w.儲存結帳.enabled() ? u"save on"_qs : u"save off"_qs);
  return s;
}

所見 看(月結視窗& w) {
  所見 v;
  for (int i = 0; i < w.取貨清單.listCount(); ++i) v.清單 << w.取貨清單.List(i);
  for (const 交易列& t : w.交易表)
    v.交易.push_back({t.條碼編號, t.物品類別, t.商品名稱, t.規格名稱, t.出售金額, t.數量, t.交易日期, t.結帳狀況, t.記錄序號});
  for (int r = 0; r < w.交易顯示筆數; ++r) {
    const 顯示列& d = w.交易顯示表[static_cast<size_t>(r)];
    v.顯示.emplace_back(d.begin(), d.end());
  }
  v.對帳單 = 對帳單(w);
  return v;
}

class 刪退後測試 : public shoptest::單窗測試基底<月結視窗, 400> {
 protected:
  const QString 三月 = ds::出售記錄檔名(2024, 3);
  const QString 一月 = ds::出售記錄檔名(2024, 1);

  void 寫檔(const QString& 三月檔, const QString& 商品檔) {
    shoptest::寫入(ds::月結客戶檔, 客戶行(k客戶));
    // January received in full; the others not.
    QString 結算;
    for (int m = 1; m <= 12; ++m)
      結算 += QStringLiteral("\"2024年\",\"%1\",\"%2\",\"%3\",\"\",42\r\n").arg(m).arg(m == 1).arg(m == 1 ? 200 : 0);
    shoptest::寫入(ds::客戶結算檔(k客戶), 結算);
    shoptest::寫入(一月, k一月);
    shoptest::寫入(三月, 三月檔);
    shoptest::寫入(ds::出售設定檔, 商品檔);
    shoptest::寫入(ds::庫存商品檔, k庫存);
    ASSERT_TRUE(ds::讀取出售設定());
    ASSERT_TRUE(ds::讀取庫存資料());
  }
  // 林 記's statement of 2024 with March's lines listed.
  月結視窗& 三月清單() {
    月結視窗& w = 開啟();
    shoptest::click(w.結帳設定);
    w.查詢選項(0).Text = k客戶;
    w.查詢選項(1).Text = u"2024年"_qs;
    w.查詢選項_Click(0);
    w.讀取交易資料(3);
    return w;
  }
  // The statement and the month read again from the files: they must show
  // what the window showed.
  void 應同重讀(月結視窗& w, const 所見& 後) {
    w.查詢選項_Click(0);
    EXPECT_EQ(後.對帳單, 對帳單(w));
    if (後.交易.empty()) return;
    w.讀取交易資料(3);
    const 所見 新 = 看(w);
    EXPECT_EQ(後.清單, 新.清單);
    EXPECT_EQ(後.交易, 新.交易);
    EXPECT_EQ(後.顯示, 新.顯示);
  }
};

// A listed line of 林 記 deleted or taken back (its list position clicked):
// the month file before and after, the goods file before and after, the
// stock file after.
struct 刪退案例 {
  const char* 名稱;
  bool 退回;
  QString 三月前, 商品前;
  int 位置;
  QString 三月後, 商品後, 庫存後;
  QString 三月共計;  // March's total on the statement afterwards
  std::vector<QString> 訊息;
};

const 刪退案例 k案例[] = {
    // An on-account line in the middle: the lines after it move up.
    {"delete_on_account", false, k三月, k商品, 3,
     出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs, true) +
         出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true) +
         出售(u"麥茶"_qs, k客戶, u"30"_qs, u"1"_qs, QString(), true) +
         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs, true),
     k商品, k庫存, u"150.5"_qs, {u"完成 : 交易資料刪除"_qs}},
    // The cash line: the month's cash column loses it.
    {"delete_cash", false, k三月, k商品, 2,
     出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs, true) +
         出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true) +
         出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.5"_qs, u"未結帳"_qs, true) +
         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs, true),
     k商品, k庫存, u"170.5"_qs, {u"完成 : 交易資料刪除"_qs}},
    // Taken back: its goods record sells 0.5 less.
    {"return", true, k三月, k商品, 3,
     出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs, true) +
         出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true) +
         出售(u"麥茶"_qs, k客戶, u"30"_qs, u"1"_qs, QString(), true) +
         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs, true),
     商品(u"烏龍"_qs, u"8.5"_qs), 庫存(u"烏龍"_qs, u"10.5"_qs) + 庫存(u"綠茶"_qs, u"3"_qs), u"150.5"_qs,
     {u"完成 商品退貨 工作"_qs}},
    // Taken back without a goods record (the first line): told, the month
    // file changed all the same.
    {"return_without_goods", true, k三月, k商品, 4,
     出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true) +
         出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.5"_qs, u"未結帳"_qs, true) +
         出售(u"麥茶"_qs, k客戶, u"30"_qs, u"1"_qs, QString(), true) +
         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs, true),
     k商品, 庫存(u"烏龍"_qs, u"10"_qs) + 庫存(u"綠茶"_qs, u"5"_qs), u"100.5"_qs,
     {u"查無相對印的 出售資料 無法完成 [出售數量] 退回動作"_qs, u"完成 商品退貨 工作"_qs}},
    // The customer's only line of the month: nothing is left to list.
    {"delete_only_line", false,
     出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs) + 出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.5"_qs, u"未結帳"_qs),
     k商品, 1, 出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true), k商品, k庫存, u"0"_qs,
     {u"完成 : 交易資料刪除"_qs}},
};

void PrintTo(const 刪退案例& c, std::ostream* os) { *os << c.名稱; }

class 刪退後案例 : public 刪退後測試, public ::testing::WithParamInterface<刪退案例> {};

TEST_P(刪退後案例, 清單與對帳單如重讀檔案) {
  const 刪退案例& c = GetParam();
  寫檔(c.三月前, c.商品前);
  月結視窗& w = 三月清單();
  // An unsaved tick goes with the recomputation, as with a fresh one.
  w.已收選(3).Value = 1;
  w.取貨清單.ListIndex = c.位置;
  ASSERT_TRUE(w.選中行.has_value());
  env.boxes.clear();
  env.answers({vbYes});
  if (c.退回) w.確定退貨_Click();
  else w.確定刪除_Click();
  shoptest::檔案應為(三月, c.三月後);
  shoptest::檔案應為(ds::出售設定檔, c.商品後);
  shoptest::檔案應為(ds::庫存商品檔, c.庫存後);
  ASSERT_EQ(env.boxes.size(), c.訊息.size() + 1);  // after the question
  for (size_t i = 0; i < c.訊息.size(); ++i) EXPECT_EQ(env.boxes[i + 1].text, c.訊息[i]) << i;
  EXPECT_FALSE(w.刪除或退貨.visible());
  EXPECT_FALSE(w.選中行.has_value());
  EXPECT_EQ(w.月共計(3).caption(), c.三月共計);
  EXPECT_EQ(w.月共計(1).caption(), u"200"_qs);
  const 所見 後 = 看(w);
  if (後.交易.empty()) {
    EXPECT_EQ(w.取貨清單.listCount(), 0);
    EXPECT_EQ(w.交易顯示筆數, 0);
  }
  應同重讀(w, 後);
}

INSTANTIATE_TEST_SUITE_P(, 刪退後案例, ::testing::ValuesIn(k案例),
                         [](const auto& i) { return std::string(i.param.名稱); });

// The statement switched to another year after the month was listed: the
// line clicked is the one in the file the list was read from.
TEST_F(刪退後測試, 換了年份_刪除清單所讀檔案的行) {
  寫檔(k三月, k商品);
  月結視窗& w = 三月清單();
  w.查詢選項(1).Text = u"2023年"_qs;
  w.查詢選項_Click(0);
  w.結帳設定_Click();
  ASSERT_TRUE(w.取或資料窗.visible());
  w.取貨清單.ListIndex = 3;
  ASSERT_TRUE(w.選中行.has_value());
  EXPECT_EQ(w.選中行->年, 2024);
  EXPECT_EQ(w.選中行->記錄.商品名稱, u"烏龍"_qs);
  env.answers({vbYes});
  w.確定刪除_Click();
  shoptest::檔案應為(三月, 出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs, true) +
                           出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs, true) +
                           出售(u"麥茶"_qs, k客戶, u"30"_qs, u"1"_qs, QString(), true) +
                           出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs, true));
  // The list holds the three lines left, numbered as the file numbers them.
  ASSERT_EQ(w.交易筆數, 3);
  EXPECT_EQ(w.交易表[1].商品名稱, u"麥茶"_qs);
  EXPECT_EQ(w.交易表[1].記錄序號, u"2"_qs);
  EXPECT_EQ(w.交易表[2].記錄序號, u"3"_qs);
  // The statement of 2023, as read.
  const QStringList 後 = 對帳單(w);
  w.查詢選項_Click(0);
  EXPECT_EQ(後, 對帳單(w));
}

// The files changed under the window after its statement was read (the
// line clicked is refused, the month read again): after the delete the
// statement is read from the files again, every month of it.
TEST_F(刪退後測試, 檔案在視窗下變更_對帳單重讀全部月份) {
  寫檔(k三月, k商品);
  月結視窗& w = 三月清單();
  shoptest::寫入(一月, k一月 + 出售(u"紅茶"_qs, k客戶, u"300"_qs, u"1"_qs, u"未結帳"_qs));
  shoptest::寫入(三月, 出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs) +
                         出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.5"_qs, u"未結帳"_qs) +
                         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs));
  w.取貨清單.ListIndex = 3;  // 烏龍, listed as line 2 of the file
  ASSERT_FALSE(w.選中行.has_value());
  ASSERT_EQ(w.交易筆數, 3);
  w.取貨清單.ListIndex = 2;  // 烏龍, line 1 now
  ASSERT_TRUE(w.選中行.has_value());
  env.answers({vbYes});
  w.確定刪除_Click();
  EXPECT_EQ(w.月共計(1).caption(), u"500"_qs);
  應同重讀(w, 看(w));
}

// Another program appends before the action (a line of the customer to
// January, to the end of the listed March, both, or nothing), then the
// listed 烏龍 is deleted or taken back: the window's list and statement are
// those of a window opened afresh on the files. March's numbers lie as no
// rewrite writes them (1e3, 0.50, 17 digits); they are listed as the
// rewrite wrote them, so the unchanged 17-digit line is chosen again.
struct 他寫案例 {
  const char* 名稱;
  bool 退回, 一月, 三月;
};

const 他寫案例 k他寫案例[] = {
    {"delete", false, false, false},          {"delete_january_appended", false, true, false},
    {"delete_march_appended", false, false, true}, {"delete_both_appended", false, true, true},
    {"return", true, false, false},           {"return_january_appended", true, true, false},
    {"return_march_appended", true, false, true},  {"return_both_appended", true, true, true},
};

void PrintTo(const 他寫案例& c, std::ostream* os) { *os << c.名稱; }

class 他寫後案例 : public 刪退後測試, public ::testing::WithParamInterface<他寫案例> {};

TEST_P(他寫後案例, 清單與對帳單如新開的視窗) {
  const 他寫案例& c = GetParam();
  寫檔(出售(u"綠茶"_qs, k客戶, u"1e3"_qs, u"2"_qs, u"未結帳"_qs) + 出售(u"紅茶"_qs, u"林"_qs, u"7"_qs, u"1"_qs, u"未結帳"_qs) +
           出售(u"烏龍"_qs, k客戶, u"50"_qs, u"0.50"_qs, u"未結帳"_qs) +
           出售(u"麥茶"_qs, k客戶, u"1234.5678901234567"_qs, u"1"_qs, QString()) +
           出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs),
       k商品);
  月結視窗& w = 三月清單();
  w.取貨清單.ListIndex = 3;
  ASSERT_TRUE(w.選中行.has_value());
  ASSERT_EQ(w.選中行->記錄.商品名稱, u"烏龍"_qs);
  if (c.一月) {
    ASSERT_TRUE(appendFile(一月, cp950::encode(出售(u"紅茶"_qs, k客戶, u"300"_qs, u"1"_qs, u"未結帳"_qs))));
  }
  if (c.三月) {
    ASSERT_TRUE(appendFile(三月, cp950::encode(出售(u"菊花"_qs, k客戶, u"40"_qs, u"1"_qs, u"未結帳"_qs))));
  }
  env.answers({vbYes});
  if (c.退回) w.確定退貨_Click();
  else w.確定刪除_Click();
  ASSERT_FALSE(w.選中行.has_value());
  const 所見 後 = 看(w);
  EXPECT_EQ(w.月共計(1).caption(), c.一月 ? u"500"_qs : u"200"_qs);
  // The 17-digit line, left as it was, is taken as listed.
  int 麥茶 = -1;
  for (int i = 1; i < w.取貨清單.listCount(); ++i)
    if (w.取貨清單.List(i).contains(u"麥茶"_qs)) 麥茶 = i;
  ASSERT_GT(麥茶, 0);
  w.取貨清單.ListIndex = 麥茶;
  EXPECT_TRUE(w.選中行.has_value()) << "the unchanged line is refused as changed";
  w.取貨清單.ListIndex = 0;

  // A window opened afresh: its statement, then March listed.
  Unload(w);
  shoptest::settle();
  月結視窗& 新 = 開啟();
  shoptest::click(新.結帳設定);
  新.查詢選項(0).Text = k客戶;
  新.查詢選項(1).Text = u"2024年"_qs;
  新.查詢選項_Click(0);
  EXPECT_EQ(後.對帳單, 對帳單(新));
  新.讀取交易資料(3);
  const 所見 重讀 = 看(新);
  EXPECT_EQ(後.清單, 重讀.清單);
  EXPECT_EQ(後.交易, 重讀.交易);
  EXPECT_EQ(後.顯示, 重讀.顯示);
  EXPECT_EQ(後.交易.size(), c.三月 ? 4u : 3u);
}

INSTANTIATE_TEST_SUITE_P(, 他寫後案例, ::testing::ValuesIn(k他寫案例),
                         [](const auto& i) { return std::string(i.param.名稱); });

// The statement switched to 2023 after March 2024 was listed, then March
// 2024 rewritten by another program: the line clicked is refused, and the
// list is read again from March 2024, the file it was read from.
TEST_F(刪退後測試, 換了年份後點選被拒_重讀清單所讀的檔案) {
  寫檔(k三月, k商品);
  shoptest::寫入(ds::出售記錄檔名(2023, 3), 出售(u"舊茶"_qs, k客戶, u"9"_qs, u"1"_qs, u"未結帳"_qs));
  月結視窗& w = 三月清單();
  w.查詢選項(1).Text = u"2023年"_qs;
  w.查詢選項_Click(0);
  w.結帳設定_Click();
  ASSERT_TRUE(w.取或資料窗.visible());
  shoptest::寫入(三月, 出售(u"綠茶"_qs, k客戶, u"100"_qs, u"2"_qs, u"未結帳"_qs) +
                         出售(u"奶茶"_qs, k客戶, u"20.5"_qs, u"1"_qs, u"未結帳"_qs));
  env.boxes.clear();
  w.取貨清單.ListIndex = 3;  // 烏龍, no longer there
  EXPECT_FALSE(w.選中行.has_value());
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, u"這筆交易記錄與檔案中的記錄不符，交易檔案已經變更，請重新查詢"_qs);
  EXPECT_EQ(w.交易年份, u"2024年"_qs);
  ASSERT_EQ(w.交易筆數, 2);
  EXPECT_EQ(w.交易表[0].商品名稱, u"綠茶"_qs);
  EXPECT_EQ(w.交易表[1].商品名稱, u"奶茶"_qs);
  EXPECT_EQ(w.取貨清單.listCount(), 3);
}

}  // namespace
}  // namespace monthly_accounts
