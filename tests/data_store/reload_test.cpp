// The reload of the goods and stock after a save (every sale saves them and
// reads them back): a file that reads as the tables already hold them keeps
// the tables' texts, so that no second text of the whole file is made; any
// other file loads as a load of it always did.
#include "data_store/goods_stock.h"
#include "fixture.h"
#include "platform/core/values.h"
#include "support/store_tables.h"

#include <functional>
#include <set>

namespace data_store::testing {
namespace {

using shoptest::商品欄;
using shoptest::庫存欄;

QString 商品(const QString& code, const QString& sold, const QStringList& keys = {u"茶綠茶瓶"_qs}) {
  return shoptest::商品行({.條碼編號 = code, .物品類別 = u"茶"_qs, .商品名稱 = u"綠茶"_qs, .規格名稱 = u"瓶"_qs,
                           .定價 = u"20"_qs, .賣出數量 = sold, .材料鍵 = keys});
}
QString 庫存(const QString& code, const QString& qty, const QString& mark = u"42"_qs) {
  return shoptest::庫存行({.條碼編號 = code, .物品類別 = u"茶"_qs, .商品名稱 = u"綠茶"_qs, .規格名稱 = u"瓶"_qs,
                           .庫存數量 = qty, .格式碼 = mark});
}

// The buffers the tables' texts lie in.
std::set<const void*> 文字緩衝() {
  std::set<const void*> out;
  auto add = [&](const QString& s) {
    if (!s.isEmpty()) out.insert(s.data_ptr().d);
  };
  for (int i = 0; i < 出售商品筆數; ++i) {
    const 出售商品& r = std::as_const(出售商品表)[i];
    for (const QString* s : {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.定價, &r.賣出數量})
      add(*s);
    add(r.材料鍵.文字());
    add(std::as_const(出售品名表)[i].商品名稱);
  }
  for (int i = 0; i < 庫存商品筆數; ++i) {
    const 庫存批& r = std::as_const(庫存商品表)[i];
    for (const QString* s : {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.庫存數量}) add(*s);
    add(std::as_const(庫存品名表)[i].商品名稱);
  }
  return out;
}

using 重載測試 = 資料夾測試;

// A sale's save and the reload after it: the texts stay in the buffers
// they were in (the sale's own texts besides), none is made anew.
TEST_F(重載測試, 存檔後重載沿用表格的文字) {
  寫入(出售設定檔, 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs) + 商品(u"A3"_qs, u"9"_qs));
  寫入(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"6"_qs));
  ASSERT_TRUE(讀取出售設定());
  ASSERT_TRUE(讀取庫存資料());
  for (int sale = 0; sale < 3; ++sale) {
    SCOPED_TRACE(sale);
    出售商品表[1].賣出數量 = QString::number(9 + sale);
    庫存商品表[0].庫存數量 = QString::number(4 - sale);
    ASSERT_TRUE(儲存出售設定());
    ASSERT_TRUE(儲存庫存資料());
    const std::set<const void*> 之前 = 文字緩衝();
    const QStringList 內容 = shoptest::商品與庫存表格();
    ASSERT_TRUE(讀取庫存資料());
    ASSERT_TRUE(讀取出售設定());
    EXPECT_EQ(文字緩衝(), 之前);
    EXPECT_EQ(shoptest::商品與庫存表格(), 內容);
  }
}

// Files that do not read as the tables hold them: the reload gives what a
// load of the file into empty tables gives, and that is what the load's
// rules make of the file.
TEST_F(重載測試, 與表格不同的檔案照樣載入) {
  struct 例 {
    const char* 名稱;
    QString 商品檔, 庫存檔;
    std::function<void()> 存檔前;  // a window's change, then both files saved
    std::function<void()> 存檔後;  // another program's write
    std::function<void()> 載入後;  // what the load makes of the file
  };
  const QString 商品檔 = 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"8"_qs);
  const QString 庫存檔 = 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"0"_qs);
  auto 條碼們 = [] {
    QStringList out;
    for (int i = 0; i < 出售商品筆數; ++i) out << std::as_const(出售商品表)[i].條碼編號;
    out << u"|"_qs;
    for (int i = 0; i < 庫存商品筆數; ++i) out << std::as_const(庫存商品表)[i].條碼編號;
    return out;
  };
  const QStringList 原樣 = {u"A1"_qs, u"A2"_qs, u"|"_qs, u"S1"_qs, u"S2"_qs};
  const 例 cases[] = {
      {"nothing changed", 商品檔, 庫存檔, [] {}, [] {}, [&] { EXPECT_EQ(條碼們(), 原樣); }},
      {"a field written by another program", 商品檔, 庫存檔, [] {},
       [&] { 寫入(出售設定檔, 商品(u"A1"_qs, u"7"_qs) + 商品(u"A2"_qs, u"80"_qs)); },
       [] { EXPECT_EQ(出售商品表[1].賣出數量, u"80"_qs); }},
      {"a record appended by another program", 商品檔, 庫存檔, [] {},
       [&] { 寫入(庫存商品檔, 庫存檔 + 庫存(u"S3"_qs, u"2"_qs)); },
       [&] { EXPECT_EQ(條碼們(), 原樣 + QStringList{u"S3"_qs}); }},
      {"a record of the older layout", 商品檔, 庫存檔, [] {},
       [&] { 寫入(庫存商品檔, 庫存(u"S1"_qs, u"5"_qs) + 庫存(u"S2"_qs, u"0"_qs, u"33"_qs)); },
       [] {
         EXPECT_TRUE(舊版庫存旗標);
         EXPECT_EQ(庫存格式碼, u"33"_qs);
       }},
      {"a quote the file cannot carry", 商品檔, 庫存檔,
       [] {
         出售商品表[0].備註 = u"大\"瓶"_qs;
         庫存商品表[1].進貨廠商 = u"\"甲\""_qs;
       },
       [] {},
       [] {
         EXPECT_EQ(出售商品表[0].備註, u"大瓶"_qs);
         EXPECT_EQ(庫存商品表[1].進貨廠商, u"甲"_qs);
       }},
      {"a link written as 0", 商品檔, 庫存檔, [] { 出售商品表[1].材料鍵.設(2, u"0"_qs); }, [] {},
       [&] {
         EXPECT_EQ(條碼們(), 原樣);
         EXPECT_TRUE(出售商品表[1].材料鍵.空(2));
       }},
      {"a link added by another program", 商品檔, 庫存檔, [] {},
       [&] { 寫入(出售設定檔, 商品(u"A1"_qs, u"7"_qs, {u"茶綠茶瓶"_qs, u"茶紅茶瓶"_qs}) + 商品(u"A2"_qs, u"8"_qs)); },
       [] { EXPECT_EQ(出售商品表[0].材料鍵[1], u"茶紅茶瓶"_qs); }},
      {"an item left without links", 商品檔, 庫存檔, [] { 出售商品表[0].材料鍵.設(0, QString()); }, [] {},
       [&] { EXPECT_EQ(條碼們(), (QStringList{u"A2"_qs, u"|"_qs, u"S1"_qs, u"S2"_qs})); }},
      {"an item deleted by another program", 商品檔, 庫存檔, [] {},
       [&] {
         寫入(出售設定檔, 商品檔 + shoptest::商品行({.定價 = u"9"_qs, .材料鍵 = {u"茶綠茶瓶"_qs}}) +
                              商品(u"A3"_qs, u"1"_qs));
       },
       [&] { EXPECT_EQ(條碼們(), (QStringList{u"A1"_qs, u"A2"_qs, u"A3"_qs, u"|"_qs, u"S1"_qs, u"S2"_qs})); }},
      {"a lot sold out, the option on at the save", 商品檔, 庫存檔, [] { 售完設定旗標 = true; }, [] {},
       [&] { EXPECT_EQ(條碼們(), (QStringList{u"A1"_qs, u"A2"_qs, u"|"_qs, u"S1"_qs})); }},
      {"a lot sold out, the option turned on after the save", 商品檔, 庫存檔, [] {}, [] { 售完設定旗標 = true; },
       [&] { EXPECT_EQ(條碼們(), (QStringList{u"A1"_qs, u"A2"_qs, u"|"_qs, u"S1"_qs})); }},
      {"a lot's code the save leaves out", 商品檔, 庫存檔, [] { 庫存商品表[0].商品代號 = u"X9"_qs; }, [] {},
       [] { EXPECT_EQ(庫存商品表[0].商品代號, QString()); }},
      {"a pick row out of step with its item", 商品檔, 庫存檔,
       [] {
         出售商品表[0].商品名稱 = u"紅茶"_qs;
         庫存商品表[1].規格名稱 = u"罐"_qs;
       },
       [] {},
       [] {
         EXPECT_EQ(出售品名表[0].商品名稱, u"紅茶"_qs);
         EXPECT_EQ(庫存品名表[1].規格名稱, u"罐"_qs);
       }},
  };
  for (const 例& c : cases) {
    SCOPED_TRACE(c.名稱);
    售完設定旗標 = false;
    寫入(出售設定檔, c.商品檔);
    寫入(庫存商品檔, c.庫存檔);
    出售商品筆數 = 庫存商品筆數 = 0;
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(讀取庫存資料());
    c.存檔前();
    ASSERT_TRUE(儲存出售設定());
    ASSERT_TRUE(儲存庫存資料());
    c.存檔後();
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(讀取庫存資料());
    const QStringList 重載 = shoptest::商品與庫存表格();
    c.載入後();
    出售商品筆數 = 庫存商品筆數 = 0;  // a load into empty tables
    ASSERT_TRUE(讀取出售設定());
    ASSERT_TRUE(讀取庫存資料());
    EXPECT_EQ(重載, shoptest::商品與庫存表格());
  }
}

}  // namespace
}  // namespace data_store::testing
