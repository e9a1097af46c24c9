// The stock window's table work without the window: the aligned list lines,
// the settings entries, the sold-out offer, storing a new lot (byte for byte)
// and the pick lists' texts.
#include "stock/lots.h"

#include "data_store/fixture.h"
#include "data_store/goods_stock.h"
#include "support/data_files.h"

namespace stock {
namespace {

namespace ds = data_store;
using ds::testing::資料夾測試;
using shoptest::寫入;
using shoptest::檔案應為;

// A stock line as the store writes it.
QString 批行(const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 價, const QString& 量,
             const QString& 提示 = QString(), const QString& 條碼 = QString()) {
  return shoptest::庫存行({條碼, 類別, 名稱, 規格, u"2024年1月2日"_qs, 價, 量, 提示, QString(), QString(), u"0"_qs});
}

ds::庫存批 新批(const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 價, const QString& 量,
               const QString& 提示) {
  ds::庫存批 b;
  b.條碼編號 = u"A1"_qs;
  b.物品類別 = 類別;
  b.商品名稱 = 名稱;
  b.規格名稱 = 規格;
  b.進貨日期 = u"2024年5月15日"_qs;
  b.進貨價 = 價;
  b.庫存數量 = 量;
  b.不足提示量 = 提示;
  b.生產日期 = u"2024年5月1日"_qs;
  b.保質期 = u"6個月"_qs;
  b.過期提醒 = u"1"_qs;
  b.進貨廠商 = u"甲商"_qs;
  b.備註 = u"冷藏"_qs;
  return b;
}

class 庫存測試 : public 資料夾測試 {
 protected:
  void 載入(const QString& 內容) {
    寫入(ds::庫存商品檔, 內容);
    ASSERT_TRUE(ds::讀取庫存資料());
  }
};

TEST_F(庫存測試, ListLinesHeaderFirstLastRowNextRunningAmounts) {
  載入(批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs) + 批行(u"零食"_qs, u"洋芋片"_qs, QString(), u"2.5"_qs, u"4"_qs) +
       批行(u"飲料"_qs, u"可樂"_qs, u"罐"_qs, u"1"_qs, u"0"_qs));
  const 顯示資料 d = 重新寫入表();
  EXPECT_EQ(d.花費共計, u"30"_qs);
  EXPECT_EQ(d.數量共計, u"6"_qs);
  ASSERT_EQ(d.列.size(), 3u);
  EXPECT_EQ(d.列[0][欄累積金額], u"20"_qs) << "the first lot's line shows its own amount";
  EXPECT_EQ(d.列[2][欄累積金額], u"30"_qs);
  EXPECT_EQ(d.列[1][欄庫存序號], u"1"_qs);

  欄選項 none{};
  EXPECT_EQ(排列行(d.列, none), (QStringList{u"累積金額"_qs, u"30"_qs, u"30"_qs, u"20"_qs}));

  欄選項 some{};
  some[1] = some[2] = some[6] = true;
  // 分類 4 bytes wide (header and values), 名稱 6 (洋芋片), 庫存量 6 (header).
  EXPECT_EQ(排列行(d.列, some), (QStringList{u"分類  名稱    庫存量  累積金額"_qs, u"飲料  可樂    0       30"_qs,
                                             u"零食  洋芋片  4       30"_qs, u"飲料  紅茶    2       20"_qs}));
}

TEST_F(庫存測試, SupplierColumnFollowsThePurchaseDateAndShelfLifeShowsTwoColumns) {
  QString line = 批行(u"A"_qs, u"B"_qs, QString(), u"1"_qs, u"1"_qs);
  line.replace(u"\"0\",\"\""_qs, u"\"1\",\"甲商\""_qs);
  載入(line);
  const 顯示資料 d = 重新寫入表();
  欄選項 s{};
  s[4] = s[11] = s[9] = true;
  const QStringList l = 排列行(d.列, s);
  EXPECT_EQ(l[0], u"進貨日期      進貨廠商  保質期限  過期提醒  累積金額"_qs);
  EXPECT_EQ(l[1], u"2024年1月2日  甲商      "_qs + QString(10, u' ') + u"開        1"_qs);
}

TEST_F(庫存測試, ALongRemarkIsMeasuredWhole) {
  const QString 長 = QString(300, u'備');
  QString line = 批行(u"A"_qs, u"B"_qs, QString(), u"1"_qs, u"1"_qs);
  line.replace(u"\"\",\"\",\"\",42"_qs, u"\"\",\"\",\""_qs + 長 + u"\",42"_qs);
  載入(line);
  欄選項 s{};
  s[10] = true;
  const QStringList l = 排列行(重新寫入表().列, s);
  EXPECT_EQ(l[1], 長 + u"  1"_qs) << "600 bytes and two blanks, no 255 limit";
  EXPECT_EQ(l[0], u"備註"_qs + QString(600 - 4 + 2, u' ') + u"累積金額"_qs);
}

TEST(庫存設定, Entry7OnlyWhenElevenCharactersOnlyOneTicks) {
  EXPECT_FALSE(項7可用(QString()));
  EXPECT_FALSE(項7可用(u"1111111111"_qs));
  EXPECT_FALSE(項7可用(u"111111111111"_qs));
  EXPECT_TRUE(項7可用(u"1021a110000"_qs));
  const bool 期望[] = {true, false, false, true, false, true, true, false, false, false, false};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(項7勾選(u"1021a110000"_qs, k), 期望[k]) << k;
  欄選項 s{};
  s[0] = s[10] = s[11] = true;
  EXPECT_EQ(組合項7(s), u"10000000001"_qs) << "box 11 is not stored";
}

TEST(庫存設定, Entry13RebuiltAsElevenDigits) {
  struct 例 {
    const char *舊;
    bool 最大化;
    const char* 新;
  };
  const 例 表[] = {{"", true, "20000000000"},           {"20000000000", false, "00000000000"},
                   {"02120000001", true, "22120000001"}, {"2x1", true, "20100000000"},
                   {"0000000000099", false, "00000000000"}};
  for (const 例& c : 表) EXPECT_EQ(組合項13(QString::fromUtf8(c.舊), c.最大化), QString::fromUtf8(c.新)) << c.舊;
}

TEST_F(庫存測試, SoldOutOfferNeedsALaterLotOfTheSameProduct) {
  載入(批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"0"_qs) + 批行(u"B"_qs, u"y"_qs, QString(), u"1"_qs, u"-1"_qs) +
       批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"5"_qs) + 批行(u"B"_qs, u"y"_qs, QString(), u"1"_qs, u"3"_qs) +
       批行(u"C"_qs, u"z"_qs, QString(), u"1"_qs, u"0"_qs));
  售完提議 p = 找售完提議();
  EXPECT_EQ(p.售完序號, 0);
  EXPECT_EQ(p.後批序號, 2);
  // After a "no" the scan goes on at the later lot with nothing remembered:
  // B's sold-out lot came before it and is not offered in this load.
  p = 找售完提議(p.後批序號);
  EXPECT_EQ(p.售完序號, -1);
  // A sold-out lot with no later lot is never offered.
  載入(批行(u"C"_qs, u"z"_qs, QString(), u"1"_qs, u"0"_qs) + 批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"1"_qs));
  EXPECT_EQ(找售完提議().售完序號, -1);
}

const QString 新批行 =
    u"\"A1\",\"飲料\",\"紅茶\",\"大\",\"2024年5月15日\",\"12.5\",\"7\",\"5\",\"2024年5月1日\",\"6個月\",\"1\",\"甲商\",\"\",\"\",\"冷藏\",42\r\n"_qs;

TEST_F(庫存測試, SavingIntoAnEmptyFile) {
  EXPECT_EQ(存入新批(新批(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"12.5"_qs, u"7"_qs, u"5"_qs)), 存檔結果::完成);
  EXPECT_EQ(ds::庫存商品筆數, 1);
  檔案應為(ds::庫存商品檔, 新批行);
  EXPECT_TRUE(訊息記錄.empty());
}

TEST_F(庫存測試, SavingCarriesTheLowStockLevelToTheProductsLots) {
  // AB + C and A + BC join to one key: they share the level.
  const QString 原 = 批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs, u"9"_qs) +
                     批行(u"AB"_qs, u"C"_qs, QString(), u"1"_qs, u"1"_qs, u"3"_qs) +
                     批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs, u"9"_qs);
  載入(原);
  ASSERT_EQ(存入新批(新批(u"A"_qs, u"BC"_qs, QString(), u"1"_qs, u"1"_qs, QString())), 存檔結果::完成);
  ASSERT_EQ(存入新批(新批(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"12.5"_qs, u"7"_qs, u"5"_qs)), 存檔結果::完成);
  檔案應為(ds::庫存商品檔,
           批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs, u"5"_qs) +
               批行(u"AB"_qs, u"C"_qs, QString(), u"1"_qs, u"1"_qs, QString()) +
               批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs, u"9"_qs) +
               u"\"A1\",\"A\",\"BC\",\"\",\"2024年5月15日\",\"1\",\"1\",\"\",\"2024年5月1日\",\"6個月\",\"1\",\"甲商\",\"\",\"\",\"冷藏\",42\r\n"_qs +
               新批行);
}

TEST_F(庫存測試, SoldOutOptionLeavesAZeroLotOut) {
  ds::售完設定旗標 = true;
  載入(批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"1"_qs));
  EXPECT_EQ(存入新批(新批(u"B"_qs, u"y"_qs, QString(), u"1"_qs, u"0"_qs, QString())), 存檔結果::完成);
  檔案應為(ds::庫存商品檔, 批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"1"_qs));
}

TEST_F(庫存測試, AReadOnlyFileIsLeftAsItWasAndReported) {
  const QString 原 = 批行(u"A"_qs, u"x"_qs, QString(), u"1"_qs, u"1"_qs);
  載入(原);
  設為唯讀(ds::庫存商品檔);
  EXPECT_EQ(存入新批(新批(u"B"_qs, u"y"_qs, QString(), u"1"_qs, u"2"_qs, QString())), 存檔結果::寫入失敗);
  檔案應為(ds::庫存商品檔, 原);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
}

TEST_F(庫存測試, CapacityRefusedBeforeAnythingChanges) {
  QString 原;
  for (int i = 0; i < ds::商品容量; ++i) 原 += 批行(u"A"_qs, QString::number(i), QString(), u"1"_qs, u"1"_qs);
  const QString 多一筆 = 原 + 批行(u"Z"_qs, u"z"_qs, QString(), u"1"_qs, u"1"_qs);
  for (const QString& 檔 : {原, 多一筆}) {
    SCOPED_TRACE(檔.size());
    訊息記錄.clear();
    ds::重設共用資料();
    寫入(ds::庫存商品檔, 檔);
    ds::讀取庫存資料();
    訊息記錄.clear();  // the reader's own note about the records kept beyond
    const QByteArray before = 位元組(ds::庫存商品檔);
    EXPECT_EQ(存入新批(新批(u"B"_qs, u"y"_qs, QString(), u"1"_qs, u"2"_qs, QString())), 存檔結果::容量已滿);
    EXPECT_EQ(ds::庫存商品筆數, ds::商品容量);
    EXPECT_TRUE(位元組(ds::庫存商品檔) == before);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(訊息記錄[0].文字.contains(u"10000"_qs));
  }
}

TEST(庫存挑選, SupplierNamesOfOneKindInFileOrder) {
  ds::通訊簿內容 書;
  書.存在 = true;
  auto 加 = [&](const char* 分類, const char* 公司) {
    ds::通訊記錄 r;
    r.欄[0] = QString::fromUtf8(分類);
    r.欄[9] = QString::fromUtf8(公司);
    書.記錄.push_back(r);
  };
  加("廠商", "乙");
  加("客戶", "丙");
  加("廠商", "甲");
  加("廠商", "乙");
  加("服務業", "丁");
  EXPECT_EQ(廠商名稱(書, u"廠商"_qs), (QStringList{u"乙"_qs, u"甲"_qs, u"乙"_qs}));
  EXPECT_EQ(廠商名稱(書, u"客戶"_qs), (QStringList{u"丙"_qs}));
  EXPECT_EQ(廠商名稱(書, u"服務業"_qs), (QStringList{u"丁"_qs}));
  EXPECT_TRUE(廠商名稱(書, QString()).isEmpty());
}

}  // namespace
}  // namespace stock
