// The stock window's table work without the window: the aligned list lines,
// the settings entries, the sold-out offer, storing a new lot (byte for byte)
// and the pick lists' texts.
#include "stock/lots.h"

#include <cerrno>
#include <functional>
#include <limits>
#include <random>
#include <optional>
#include <vector>

#include "data_store/fixture.h"
#include "data_store/goods_stock.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/values.h"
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

// The stock table holds just the lots of this file text, field for field.
void 表應為(const QString& 檔) {
  platform::RecordReader reader(platform::cp950::encode(檔));
  QStringList f;
  int i = 0;
  while (reader.next(f, 16) == platform::RecordReader::Status::Ok) {
    const ds::庫存批& b = std::as_const(ds::庫存商品表)[i++];
    EXPECT_EQ((QStringList{b.條碼編號, b.物品類別, b.商品名稱, b.規格名稱, b.進貨日期, b.進貨價, b.庫存數量, b.不足提示量,
                           b.生產日期, b.保質期, b.過期提醒, b.進貨廠商, b.備註}),
              f.mid(0, 12) + QStringList{f[14]})
        << i;
  }
  EXPECT_EQ(ds::庫存商品筆數, i);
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

// The rows' texts are shares of the lots' texts (and of the table's own
// amounts and slot numbers): they stay whole when the lots are read again
// or changed, a change of a row's text leaves the lot alone, and tables
// built one after another go in any order.
TEST_F(庫存測試, RowsKeepTheirTextsWhateverHappensToTheLots) {
  載入(批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"2"_qs, QString(), u"T1"_qs) +
       批行(u"零食"_qs, QString(), QString(), u"2.5"_qs, u"4"_qs));
  ds::庫存商品表[1].商品名稱 = u"洋芋片"_qs;  // a text of its own, not of the file's
  std::optional<顯示資料> 前 = 重新寫入表();
  const 顯示資料 再 = 重新寫入表();
  auto 應為 = [](const 顯示資料& d) {
    ASSERT_EQ(d.列.size(), 2u);
    EXPECT_EQ(d.列[0][欄條碼編號], u"T1"_qs);
    EXPECT_EQ(d.列[0][欄商品名稱], u"紅茶"_qs);
    EXPECT_EQ(d.列[1][欄商品名稱], u"洋芋片"_qs);
    EXPECT_TRUE(d.列[1][欄規格名稱].isEmpty());
    EXPECT_EQ(d.列[0][欄累積金額], u"20"_qs);
    EXPECT_EQ(d.列[1][欄累積金額], u"30"_qs);
    EXPECT_EQ(d.列[1][欄庫存序號], u"1"_qs);
    for (const 顯示列& r : d.列)
      for (const QString& c : r) EXPECT_EQ(c.utf16()[c.size()], 0) << c.toStdString();
  };
  應為(*前);
  載入(批行(u"A"_qs, u"B"_qs, QString(), u"1"_qs, u"1"_qs));
  ds::庫存商品表[1].商品名稱 = u"改"_qs;
  應為(*前);
  應為(再);
  std::vector<顯示列>& 改 = 前->列.改();
  改[0][欄商品名稱][0] = u'綠';
  改[0][欄累積金額][0] = u'9';
  EXPECT_EQ(再.列[0][欄商品名稱], u"紅茶"_qs);
  EXPECT_EQ(再.列[0][欄累積金額], u"20"_qs);
  前.reset();
  應為(再);
  const 顯示資料 新 = 重新寫入表();
  ASSERT_EQ(新.列.size(), 1u);
  EXPECT_EQ(新.列[0][欄物品類別], u"A"_qs);
}

// The widths that come with the table are each column's widest byte
// length, whatever the texts: plain, Chinese, mixed, and characters the
// code page lacks (one byte each, as "?").
TEST_F(庫存測試, WidthsMeasuredWhileBuildingAreTheWidestByteLengths) {
  const QString 片段[] = {u"A1"_qs, u"紅茶"_qs, u"2024年5月1日"_qs, u"é"_qs, u"😀"_qs, u"12.5"_qs, u"洋芋片x"_qs, QString()};
  QString file;
  for (int i = 0; i < 60; ++i) file += 批行(u"類"_qs, u"名"_qs, QString(), u"1"_qs, u"1"_qs);
  載入(file);
  std::mt19937 rng(7);
  for (int i = 0; i < 60; ++i) {
    ds::庫存批& r = ds::庫存商品表[i];
    for (QString* t : {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.進貨日期, &r.生產日期, &r.保質期,
                       &r.備註, &r.進貨廠商}) {
      QString x;
      for (int k = static_cast<int>(rng() % 4); k > 0; --k) x += 片段[rng() % std::size(片段)];
      *t = x;
    }
  }
  const 顯示資料 d = 重新寫入表();
  const std::optional<顯示欄寬> 寬 = d.列.已知欄寬();
  ASSERT_TRUE(寬.has_value());
  for (size_t c = 0; c < 顯示欄數; ++c) {
    int 最寬 = 0;
    for (const 顯示列& r : d.列) 最寬 = std::max(最寬, platform::cp950::byteLength(r[c]));
    EXPECT_EQ((*寬)[c], 最寬) << c;
  }
}

// The layout builds each line when asked: the same lines as building them
// all, the widest line the one of the longest running amount, and its own
// cells, so that rows changed afterwards do not change its lines.
TEST(庫存清單版面, LinesOnRequestAsTheWholeListAndKeptFromTheRows) {
  std::vector<顯示列> 列(3);
  const char* 名[] = {"紅茶", "洋芋片", ""};
  const char* 額[] = {"20", "123456.75", "30"};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 15; ++c) 列[r][c] = QString::number(r * 7 + c);
    列[r][欄商品名稱] = QString::fromUtf8(名[r]);
    列[r][欄累積金額] = QString::fromUtf8(額[r]);
  }
  欄選項 全{};
  全.fill(true);
  for (const 欄選項& 勾 : {全, 欄選項{}}) {
    const 排列版面 版面(列, 勾);
    const QStringList 整批 = 排列行(列, 勾);
    ASSERT_EQ(版面.行數(), 4);
    for (int i : {2, 0, 3, 1}) EXPECT_EQ(版面.行(i), 整批[i]) << i;
    EXPECT_EQ(版面.最寬行(), 2) << "123456.75 is the longest amount";
    std::vector<顯示列> 改 = 列;
    const 排列版面 留(改, 勾);
    改[0][欄累積金額] = u"999999999999"_qs;
    改[1][欄商品名稱] = u"改名"_qs;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(留.行(i), 整批[i]) << i;
  }
  const 排列版面 空表({}, 全);
  EXPECT_EQ(空表.行數(), 1);
  EXPECT_EQ(空表.最寬行(), 0);
  EXPECT_EQ(空表.行(0), 排列行({}, 全)[0]);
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
  書.讀取.outcome = platform::ReadOutcome::Read;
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



// ---- Reminders and totals ------------------------------------------------------------

ds::庫存批 提醒批(const char* 名, const char* 量, const char* 價 = "1", const char* 生產 = "", const char* 保質 = "") {
  ds::庫存批 b;
  b.物品類別 = u"類"_qs;
  b.商品名稱 = QString::fromUtf8(名);
  b.庫存數量 = QString::fromUtf8(量);
  b.進貨價 = QString::fromUtf8(價);
  b.生產日期 = QString::fromUtf8(生產);
  b.保質期 = QString::fromUtf8(保質);
  return b;
}

void 放入(std::initializer_list<ds::庫存批> 批們) {
  ds::庫存商品筆數 = 0;
  for (const ds::庫存批& b : 批們) ds::庫存商品表[ds::庫存商品筆數++] = b;
}

std::vector<int> 槽們(const std::vector<提醒列>& 列) {
  std::vector<int> out;
  for (const 提醒列& r : 列) out.push_back(r.序號);
  return out;
}

TEST_F(庫存測試, LowStockRowsByExactValueTiesInSlotOrder) {
  struct 例 {
    std::vector<const char*> 量;
    std::vector<int> 槽;
  };
  const 例 表[] = {
      {{"5", "0", "3", "0", "9"}, {1, 3, 2, 0, 4}},
      {{"0", "-2", "1"}, {1, 0, 2}},
      {{"40000", "1"}, {1, 0}},          // no 32767 cap
      {{"0.6", "0.4", "1"}, {1, 0, 2}},  // no rounding
      {{"abc", "-0.5"}, {1, 0}},         // a text that is no number counts 0
  };
  for (const 例& c : 表) {
    ds::庫存商品筆數 = 0;
    for (const char* q : c.量) ds::庫存商品表[ds::庫存商品筆數++] = 提醒批("名", q);
    EXPECT_EQ(槽們(計算提醒({2024, 6, 1}).數量), c.槽) << c.量.size();
  }
  // Twenty equal lots: the first 16 in slot order; an unnamed lot is skipped.
  ds::庫存商品筆數 = 0;
  ds::庫存商品表[ds::庫存商品筆數++] = 提醒批("", "0");
  for (int i = 0; i < 20; ++i) ds::庫存商品表[ds::庫存商品筆數++] = 提醒批("名", "1");
  const std::vector<int> 槽 = 槽們(計算提醒({2024, 6, 1}).數量);
  ASSERT_EQ(槽.size(), 16u);
  EXPECT_EQ(槽.front(), 1);
  EXPECT_EQ(槽.back(), 16);
}

TEST_F(庫存測試, ExpiryRowsAndDates) {
  struct 例 {
    const char* 生產;
    const char* 保質;
    platform::Date 到期;
  };
  const 例 期[] = {{"2023年8月31日", "6個月", {2024, 2, 29}}, {"2024年1月31日", "1年", {2025, 1, 31}},
                   {"2024年2月29日", "1年", {2025, 2, 28}},  {"2024年1月1日", "45天", {2024, 2, 15}},
                   {"2024年1月1日", "6月", {2024, 1, 7}},    {"2024年1月1日", "1個月", {2024, 1, 2}},
                   {"2024年1月1日", "180天", {2024, 6, 29}}, {"2024年1月1日", "x", {2024, 1, 1}}};
  for (const 例& c : 期)
    EXPECT_EQ(到期日(*platform::parseDate(QString::fromUtf8(c.生產)), QString::fromUtf8(c.保質)), c.到期) << c.保質;

  放入({提醒批("今天", "1", "1", "2024年5月25日", "7天"), 提醒批("無限", "1", "1", "2024年1月1日", "無限"),
        提醒批("過期", "1", "1", "2024年5月1日", "7天"), 提醒批("沒日", "1", "1", "2024/5/1", "7天"),
        提醒批("空", "1", "1", "", "7天"), 提醒批("遠", "1", "1", "2024年6月1日", "1年")});
  const 提醒資料 r = 計算提醒({2024, 6, 1});
  ASSERT_EQ(槽們(r.保質), (std::vector<int>{2, 0, 5}));
  EXPECT_EQ(r.保質[0].值, u"-24天"_qs);
  EXPECT_EQ(r.保質[1].值, u"0天"_qs);
  EXPECT_EQ(r.保質[2].值, u"365天"_qs);
  EXPECT_EQ(r.保質[0].種類, u"類"_qs);
}

TEST_F(庫存測試, TotalsOfQuantityAndValue) {
  放入({提醒批("a", "2", "10.5"), 提醒批("b", "3", "1"), 提醒批("c", "x", "9")});
  const 提醒資料 r = 計算提醒({2024, 6, 1});
  EXPECT_EQ(r.總數量, u"5"_qs);
  EXPECT_EQ(r.總進貨, u"24"_qs);
  放入({});
  const 提醒資料 空 = 計算提醒({2024, 6, 1});
  EXPECT_EQ(空.總數量, u"0"_qs);
  EXPECT_TRUE(空.數量.empty());
}

// ---- Sorting and export ------------------------------------------------------------------

顯示資料 排序表(std::initializer_list<std::pair<const char*, const char*>> 列) {
  // Each row: its name and the key text put in every key column.
  顯示資料 t;
  for (auto [名, 鍵] : 列) {
    顯示列 r;
    r[欄商品名稱] = QString::fromUtf8(名);
    for (int c : {欄進貨日期, 欄進貨價, 欄庫存數量, 欄條碼編號, 欄物品類別}) r[static_cast<size_t>(c)] = QString::fromUtf8(鍵);
    t.列.push_back(r);
  }
  return t;
}

QString 名們(const 顯示資料& t) {
  QString s;
  for (const 顯示列& r : t.列) s += r[欄商品名稱];
  return s;
}

TEST(庫存排序, GreatestKeyFirstWithThePicksTieOrder) {
  struct 例 {
    int Index;
    std::initializer_list<std::pair<const char*, const char*>> 列;
    const char* 結果;
  };
  const 例 表[] = {
      {2, {{"a", "5"}, {"b", "3"}, {"c", "5"}, {"d", "1"}}, "cabd"},
      {3, {{"a", "2"}, {"b", "2"}, {"c", "2"}}, "cba"},
      {3, {{"a", "-1"}, {"b", "0"}, {"c", "-5"}, {"d", "4"}}, "dbac"},
      {4, {{"a", "x9"}, {"b", "12"}, {"c", "3"}}, "bca"},
      {2, {{"a", "0.00004"}, {"b", "0.00001"}}, "ab"},  // no four-place rounding
      {1, {{"九月", "2024年9月5日"}, {"十月", "2024年10月1日"}, {"無", ""}, {"二三", "2023年12月31日"}}, "十月九月二三無"},
      {1, {{"a", "x"}, {"b", "2024年1月1日"}, {"c", "y"}}, "bca"},
      {1, {{"a", "x"}, {"b", "x"}, {"c", "2024年1月1日"}, {"d", "2024年1月1日"}, {"e", "y"}}, "dceba"},
      {2, {{"a", "1"}}, "a"},
  };
  for (const 例& c : 表) {
    顯示資料 t = 排序表(c.列);
    排序(t, c.Index, {});
    EXPECT_EQ(名們(t), QString::fromUtf8(c.結果)) << c.Index << ' ' << c.結果;
  }
}

TEST(庫存排序, MatchesTheStepByStepPickOnRandomKeys) {
  // The pick as the list's own description gives it, step by step.
  auto 逐步 = [](std::vector<double> 鍵) {
    std::vector<int> 位(鍵.size()), out;
    for (size_t i = 0; i < 位.size(); ++i) 位[i] = static_cast<int>(i);
    for (int c = static_cast<int>(位.size()) - 1; c >= 1; --c) {
      int 選 = 0;
      for (int p = 1; p <= c; ++p)
        if (鍵[static_cast<size_t>(位[static_cast<size_t>(p)])] >= 鍵[static_cast<size_t>(位[static_cast<size_t>(選)])]) 選 = p;
      out.push_back(位[static_cast<size_t>(選)]);
      位[static_cast<size_t>(選)] = 位[static_cast<size_t>(c)];
    }
    if (!位.empty()) out.push_back(位[0]);
    return out;
  };
  unsigned seed = 7;
  for (int n : {0, 1, 2, 3, 5, 17, 64, 200, 1500}) {
    std::vector<double> 鍵;
    顯示資料 t;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      鍵.push_back(static_cast<double>((seed >> 16) % 6));
      顯示列 r;
      r[欄進貨價] = QString::number(鍵.back());
      r[欄庫存序號] = QString::number(i);
      t.列.push_back(r);
    }
    排序(t, 2, {});
    std::vector<int> 得;
    for (const 顯示列& r : t.列) {
      得.push_back(r[欄庫存序號].toInt());
      // Each row moved whole: its price is still its own key.
      EXPECT_EQ(r[欄進貨價], QString::number(鍵[static_cast<size_t>(得.back())]));
    }
    EXPECT_EQ(得, 逐步(鍵)) << n;
  }
}

TEST(庫存排序, CategoriesInThePlacedOrderOthersAfterNoneLost) {
  顯示資料 t = 排序表({{"a", "乙"}, {"b", "甲"}, {"c", "丙"}, {"d", "乙"}, {"e", "丁"}});
  排序(t, 0, {u"甲"_qs, u"乙"_qs, u"全部種類"_qs});
  EXPECT_EQ(名們(t), u"badce"_qs);
}

TEST(庫存排序, RunningAmountsRebuilt) {
  顯示資料 t;
  for (auto [價, 量] : {std::pair{"2", "3"}, std::pair{"10", "1"}, std::pair{"0.5", "4"}}) {
    顯示列 r;
    r[欄進貨價] = QString::fromUtf8(價);
    r[欄庫存數量] = QString::fromUtf8(量);
    t.列.push_back(r);
  }
  排序(t, 2, {});
  EXPECT_EQ(t.列[0][欄累積金額], u"10"_qs);
  EXPECT_EQ(t.列[1][欄累積金額], u"16"_qs);
  EXPECT_EQ(t.列[2][欄累積金額], u"18"_qs);
  EXPECT_EQ(t.花費共計, u"18"_qs);
}

TEST(庫存匯出, TicksInBoxOrderRowsLastFirstAmountLast) {
  std::vector<顯示列> 列(2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 15; ++c) 列[static_cast<size_t>(r)][static_cast<size_t>(c)] = QString::number(r) + u'_' + QString::number(c);
  欄選項 勾{};
  EXPECT_EQ(匯出文字(列, 勾), u"累積金額\r\n1_12\r\n0_12\r\n"_qs);
  勾[11] = 勾[9] = 勾[0] = true;
  EXPECT_EQ(匯出文字(列, 勾), u"條碼號\t保質期限\t過期提醒\t進貨廠商\t累積金額\r\n"
                              u"1_0\t1_9\t1_10\t1_14\t1_12\r\n0_0\t0_9\t0_10\t0_14\t0_12\r\n"_qs);
  // A remark of two lines or with a quote stays one cell when pasted.
  欄選項 備{};
  備[10] = true;
  列[0][欄備註] = u"兩\r\n行"_qs;
  列[1][欄備註] = u"說\"明"_qs;
  EXPECT_EQ(匯出文字(列, 備), u"備註\t累積金額\r\n\"說\"\"明\"\t1_12\r\n\"兩\r\n行\"\t0_12\r\n"_qs);
}

// ---- Queries -------------------------------------------------------------------------------

顯示資料 查詢表() {
  // Rows: category, name, price, quantity, purchase date, production date.
  const char* 列[][6] = {{"甲", "a", "5", "2", "2024年9月5日", ""},
                         {"乙", "b", "100", "1", "2024年10月1日", "2024年1月1日"},
                         {"甲", "c", "200", "3", "x", "2023年5月5日"},
                         {"甲", "a", "abc", "4", "2024年1月1日", "bad"}};
  顯示資料 t;
  int slot = 0;
  for (auto& r : 列) {
    顯示列 x;
    x[欄物品類別] = QString::fromUtf8(r[0]);
    x[欄商品名稱] = QString::fromUtf8(r[1]);
    x[欄進貨價] = QString::fromUtf8(r[2]);
    x[欄庫存數量] = QString::fromUtf8(r[3]);
    x[欄進貨日期] = QString::fromUtf8(r[4]);
    x[欄生產日期] = QString::fromUtf8(r[5]);
    x[欄庫存序號] = QString::number(slot++);
    t.列.push_back(x);
  }
  return t;
}

QString 序們(const 顯示資料& t) {
  QString s;
  for (const 顯示列& r : t.列) s += r[欄庫存序號];
  return s;
}

TEST(庫存查詢, OtherKindsNarrowTheSameKindReplacesItsFilter) {
  顯示資料 t = 查詢表();
  查詢狀態 q;  // a window just opened: both markers empty
  auto 類 = [](const char* c) { return [c](const 顯示列& r) { return r[欄物品類別] == QString::fromUtf8(c); }; };
  auto 名 = [](const char* c) { return [c](const 顯示列& r) { return r[欄商品名稱] == QString::fromUtf8(c); }; };
  執行查詢(q, t, u"◆"_qs, 類("甲"));
  EXPECT_EQ(序們(t), u"023"_qs);
  執行查詢(q, t, u"●"_qs, 名("a"));
  EXPECT_EQ(序們(t), u"03"_qs);
  EXPECT_EQ(t.列[1][欄累積金額], u"10"_qs) << "abc counts 0";
  EXPECT_EQ(t.數量共計, u"6"_qs);
  執行查詢(q, t, u"●"_qs, 名("c"));
  EXPECT_EQ(序們(t), u"2"_qs) << "the same kind filters the category result again";
  執行查詢(q, t, u"◆"_qs, 類("乙"));
  EXPECT_EQ(序們(t), QString()) << "another kind narrows what is listed";
  EXPECT_EQ(t.花費共計, u"0"_qs);

  t = 查詢表();
  q.預設();
  執行查詢(q, t, u"◆"_qs, 類("甲"));
  執行查詢(q, t, u"◆"_qs, 類("乙"));
  EXPECT_EQ(序們(t), u"1"_qs);
}

TEST(庫存查詢, TheSameResultAgainStaysASortedTableTakesTheBaseOrderAgain) {
  顯示資料 t = 查詢表();
  查詢狀態 q;
  q.預設();
  const auto 一元以上 = [](const 顯示列& r) { return 金額在內(r, 1, 0); };
  執行查詢(q, t, u"▲"_qs, 一元以上);
  const 顯示資料 首 = t;
  auto 累積們 = [](const 顯示資料& x) {
    QStringList s;
    for (const 顯示列& r : x.列) s << r[欄累積金額];
    return s.join(u' ');
  };
  EXPECT_EQ(序們(t), u"012"_qs);
  EXPECT_EQ(累積們(t), u"10 110 710"_qs);
  執行查詢(q, t, u"▲"_qs, 一元以上);
  EXPECT_EQ(t.列, 首.列);
  EXPECT_EQ(t.花費共計, u"710"_qs);
  EXPECT_EQ(t.數量共計, u"6"_qs);
  排序(t, 2, {});
  EXPECT_EQ(序們(t), u"210"_qs);
  EXPECT_EQ(累積們(t), u"600 700 710"_qs);
  執行查詢(q, t, u"▲"_qs, 一元以上);
  EXPECT_EQ(t.列, 首.列) << "the base order and its amounts again";
  EXPECT_EQ(t.花費共計, u"710"_qs);
  EXPECT_EQ(t.數量共計, u"6"_qs);
  執行查詢(q, t, u"▲"_qs, [](const 顯示列& r) { return 金額在內(r, 50, 0); });
  EXPECT_EQ(序們(t), u"12"_qs);
  EXPECT_EQ(累積們(t), u"100 700"_qs);
  EXPECT_EQ(t.數量共計, u"4"_qs);
}

TEST(庫存查詢, PriceAndDateRanges) {
  struct 價 {
    double 下, 上;
    const char* 結果;
  };
  const 價 價表[] = {{100, 0, "12"}, {0, 100, "013"}, {100, 200, "12"}, {200, 100, ""}, {5, 5, "0"}};
  for (const 價& c : 價表) {
    顯示資料 t = 查詢表();
    查詢狀態 q;
    執行查詢(q, t, u"▲"_qs, [&](const 顯示列& r) { return 金額在內(r, c.下, c.上); });
    EXPECT_EQ(序們(t), QString::fromUtf8(c.結果)) << c.下 << ' ' << c.上;
  }
  using D = std::optional<platform::Date>;
  struct 期 {
    int 欄;
    D 起, 迄;
    const char* 結果;
  };
  const 期 期表[] = {{欄進貨日期, platform::Date{2024, 9, 5}, std::nullopt, "01"},
                     {欄進貨日期, std::nullopt, platform::Date{2024, 9, 30}, "03"},
                     {欄進貨日期, platform::Date{2024, 1, 1}, platform::Date{2024, 9, 5}, "03"},
                     {欄生產日期, std::nullopt, std::nullopt, "12"}};
  for (const 期& c : 期表) {
    顯示資料 t = 查詢表();
    查詢狀態 q;
    執行查詢(q, t, u"★"_qs, [&](const 顯示列& r) { return 日期在內(r, c.欄, c.起, c.迄); });
    EXPECT_EQ(序們(t), QString::fromUtf8(c.結果));
  }
  EXPECT_EQ(組合日期(u"2009年"_qs, u"5月"_qs, u"3日"_qs), (platform::Date{2009, 5, 3}));
  EXPECT_FALSE(組合日期(u"2009年"_qs, u"2月"_qs, u"31日"_qs));
}

// The list's column widths travel with the rows through queries and sorts
// (measured once per table): every step lays out exactly the lines of the
// same rows measured afresh, a cell wider than 65535 bytes included; and a
// layout keeps its lines when the table it shows is sorted or queried.
TEST(庫存查詢, WidthsAfterQueriesAndSortsAsTheRowsMeasuredAfresh) {
  顯示資料 t;
  const char* 名[] = {"茶", "abcdefghij", "洋芋片洋芋片", "x", "可樂"};
  const char* 價[] = {"5", "100", "200", "50", "7"};
  for (int r = 0; r < 5; ++r) {
    顯示列 x;
    for (int c = 0; c < 15; ++c) x[static_cast<size_t>(c)] = QString::number(r);
    x[欄商品名稱] = QString::fromUtf8(名[r]);
    x[欄進貨價] = QString::fromUtf8(價[r]);
    x[欄庫存數量] = QString::number(r + 1);
    x[欄備註] = r == 3 ? QString(33000, QChar(u'備')) : QString::fromUtf8(名[4 - r]);
    x[欄庫存序號] = QString::number(r);
    t.列.push_back(x);
  }
  欄選項 全{};
  全.fill(true);
  auto 應同 = [&](const char* 步) {
    const QStringList 行們 = 排列行(t.列, 全);
    EXPECT_EQ(行們, 排列行(顯示列表(t.列.全部()), 全)) << 步;
    return 行們;
  };
  應同("the rows as built");
  查詢狀態 q;
  q.預設();
  auto 價於 = [&](double 下, double 上) {
    執行查詢(q, t, u"▲"_qs, [=](const 顯示列& r) { return 金額在內(r, 下, 上); });
  };
  價於(10, 0);
  EXPECT_EQ(序們(t), u"123"_qs);
  應同("the Chinese names and the short prices gone");
  const 排列版面 查後(t.列, 全);
  const QStringList 查後行 = 應同("laid out");
  排序(t, 2, {});
  EXPECT_EQ(序們(t), u"213"_qs);
  應同("sorted while a layout shares the rows");
  for (int i = 0; i < 查後.行數(); ++i) EXPECT_EQ(查後.行(i), 查後行[i]) << "the layout keeps its rows " << i;
  價於(60, 0);
  EXPECT_EQ(序們(t), u"12"_qs);
  應同("the widest remark gone");
  價於(1, 60);
  EXPECT_EQ(序們(t), u"034"_qs);
  const QStringList 長 = 應同("the widest remark back");
  EXPECT_GT(長[0].size(), 66000) << "the header filled to the 66,000-byte remark";
  for (int k = 0; k < 5; ++k) {
    排序(t, k, {u"1"_qs});
    應同("sorted again");
  }
  價於(1, 60);
  應同("the base order again");
}

// ---- Quick-select lists ---------------------------------------------------------------------

TEST(庫存快選, CategoriesOncePerTextIgnoringCaseAscending) {
  放入({提醒批("a", "1"), 提醒批("b", "1"), 提醒批("c", "1"), 提醒批("d", "1")});
  const char* 類[] = {"b", "A", "a", ""};
  for (int i = 0; i < 4; ++i) ds::庫存商品表[i].物品類別 = QString::fromUtf8(類[i]);
  EXPECT_EQ(快選種類項目(false), (QStringList{u"A"_qs, u"b"_qs}));
  EXPECT_TRUE(快選種類項目(true).isEmpty()) << "no barcode, no entry";
  // Texts repeated exactly, and a case variant met after its first form.
  放入({提醒批("a", "1"), 提醒批("b", "1"), 提醒批("c", "1"), 提醒批("d", "1"), 提醒批("e", "1")});
  const char* 碼[] = {"茶x", "B", "茶x", "b", "茶X"};
  for (int i = 0; i < 5; ++i) ds::庫存商品表[i].條碼編號 = QString::fromUtf8(碼[i]);
  EXPECT_EQ(快選種類項目(true), (QStringList{u"B"_qs, u"茶x"_qs}));
}

TEST(庫存快選, CaseFoldingOrderAsTheComparisonIgnoringCase) {
  // Texts whose letters fold in less usual ways (final sigma, title case,
  // capital sharp s, full-width and supplementary letters), against the
  // list as its description gives it: the first met of each text ignoring
  // case, then a stable sort comparing ignoring case.
  const char16_t* 文[] = {u"ς", u"Σa", u"σA", u"ǅ", u"ǆx", u"ǄX", u"ẞ", u"ß", u"ss", u"İ", u"i", u"ｂ", u"Ｂ",
                          u"ａ", u"𐐀", u"𐐨", u"𐐨b", u"Z", u"z", u"茶", u"Ω", u"ω", u"K", u"k", u"Å", u"å",
                          u"S-00Ab", u"s-00aB", u"S-00A", u"[x]", u"@Y_", u"@y_", u"s-00ab茶", u"\u212A"};  // the last: the kelvin sign
  std::vector<ds::庫存批> 批們;
  for (const char16_t* t : 文) {
    批們.push_back(提醒批("名", "1"));
    批們.back().條碼編號 = QString::fromUtf16(t);
  }
  ds::庫存商品筆數 = 0;
  for (const ds::庫存批& b : 批們) ds::庫存商品表[ds::庫存商品筆數++] = b;
  QStringList 參考;
  QStringList 已有;
  for (const char16_t* t : 文) {
    const QString s = QString::fromUtf16(t);
    if (已有.contains(s.toCaseFolded())) continue;
    已有 << s.toCaseFolded();
    參考 << s;
  }
  std::stable_sort(參考.begin(), 參考.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(快選種類項目(true), 參考);
}

TEST(庫存快選, NameListOrdersAndAlignsWithoutLimits) {
  struct 例 {
    int 排法;
    std::vector<int> 序號;
    const char* 首行;
  };
  放入({提醒批("乙", "5", "3", "2024年10月1日"), 提醒批("甲", "2", "3", "2024年9月5日"), 提醒批("丙", "9", "1", ""),
        提醒批("丁", "2", "7", "2024年9月5日")});
  ds::庫存商品表[2].物品類別 = u"別"_qs;
  const 例 表[] = {{0, {-1, 0, 1, 3}, "名稱  規格  日期           進價額  數量  "},
                   {1, {-1, 1, 3, 0}, "日期           名稱  規格  進價額  數量  "},
                   {2, {-1, 0, 1, 3}, "進價額  名稱  規格  日期           數量  "},
                   {3, {-1, 1, 3, 0}, "數量  名稱  規格  日期           進價額  "}};
  for (const 例& c : 表) {
    const 名稱清單 n = 快選名稱行(u"類"_qs, false, c.排法);
    EXPECT_EQ(n.序號, c.序號) << c.排法;
    EXPECT_EQ(n.行[0], QString::fromUtf8(c.首行)) << c.排法;
  }
  // Each cell filled to its column's widest code-page-950 length + 2, the
  // last column too.
  EXPECT_EQ(快選名稱行(u"類"_qs, false, 1).行[1],
            u"2024年9月5日"_qs + QString(3, u' ') + u"甲"_qs + QString(4 + 6, u' ') + u"3"_qs + QString(7, u' ') + u"2"_qs +
                QString(5, u' '));
  // More than 1,500 lots and a cell beyond 255 bytes are listed whole.
  ds::庫存商品筆數 = 0;
  for (int i = 0; i < 1600; ++i) ds::庫存商品表[ds::庫存商品筆數++] = 提醒批("名", "1");
  ds::庫存商品表[0].商品名稱 = QString(300, u'長');
  const 名稱清單 n = 快選名稱行(u"類"_qs, false, 0);
  EXPECT_EQ(n.行.size(), 1601);
  EXPECT_TRUE(n.行[1].startsWith(QString(300, u'長') + u"  "_qs));
}

// ---- Yearly analysis ---------------------------------------------------------------------------

TEST(庫存年分析, MonthSumsTotalsAndBars) {
  auto 批 = [](const char* 日, const char* 價, const char* 量) {
    ds::庫存批 b = 提醒批("名", 量, 價);
    b.進貨日期 = QString::fromUtf8(日);
    return b;
  };
  放入({批("2024年3月1日", "10", "3"), 批("2024年3月9日", "2.5", "4"), 批("2024年5月2日", "20", "1"),
        批("2024年7月2日", "5", "0"), 批("", "9", "9"), 批("2023年3月1日", "9", "9"), 批("2024/3/1", "9", "9"),
        批("2024年8月1日", "0.00001", "1")});
  const 年分析資料 r = 年分析(2024);
  EXPECT_EQ(r.數量[3], 7);
  EXPECT_EQ(r.金額[3], 40);
  EXPECT_EQ(r.金額[5], 20);
  EXPECT_EQ(r.數量[7], 0);
  EXPECT_EQ(r.數量[0], 9);
  EXPECT_EQ(r.金額[0], 60);
  EXPECT_EQ(r.柱高[3], 1875);
  EXPECT_EQ(r.柱高[5], 938) << "1875 / 2, the half to the even number";
  EXPECT_EQ(r.柱高[8], 0) << "below four places";
  EXPECT_EQ(r.柱高[1], 0);
  const 年分析資料 空 = 年分析(0);
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(空.柱高[static_cast<size_t>(m)], 0);
}

// A restock, a lot modified and a new lot, each stored, over a stock file
// another program wrote since the table was read (refused where it changed
// the same lot, stored over it otherwise), refused for one that cannot be
// read, or failed on a write: the table afterwards is the file, and nothing
// of what the other program wrote is lost.
TEST_F(庫存測試, ALotChangeChangesTheTableOnlyWithItsFile) {
  const QString 原 = 批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"7"_qs) +
                     批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"4"_qs);
  // The other program sold 3 紅茶 and added a lot.
  const QString 他方 = 批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"4"_qs) +
                       批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"4"_qs) +
                       批行(u"零食"_qs, u"洋芋片"_qs, QString(), u"2"_qs, u"6"_qs);
  // A new lot of a product of its own (chips, 6 at 3).
  const QString 新行 = shoptest::庫存行({u"A1"_qs, u"零食"_qs, u"餅乾"_qs, QString(), u"2024年5月15日"_qs, u"3"_qs, u"6"_qs,
                                         QString(), u"2024年5月1日"_qs, u"6個月"_qs, u"1"_qs, u"甲商"_qs, QString(),
                                         QString(), u"冷藏"_qs});
  struct 動作 {
    const char* 名;
    std::function<bool()> 做;
    QString 存後;  // the stock file once stored
    // Over the other program's write: what the file holds once stored (the
    // change is none of what it changed), or empty: refused (it is).
    QString 他方存後 = QString();
  };
  const 動作 動作們[] = {
      {"restock of 5", [] { return 調整數量(0, u"5"_qs, true); },
       批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"10"_qs, u"12"_qs) + 批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"4"_qs)},
      {"lot modified",
       [] {
         ds::庫存批 b = std::as_const(ds::庫存商品表)[0];
         b.進貨價 = u"11"_qs;
         b.庫存數量 = u"9"_qs;
         return 修改批(0, b);
       },
       批行(u"飲料"_qs, u"紅茶"_qs, u"大"_qs, u"11"_qs, u"9"_qs) + 批行(u"飲料"_qs, u"綠茶"_qs, u"大"_qs, u"10"_qs, u"4"_qs)},
      {"new lot",
       [] { return 存入新批(新批(u"零食"_qs, u"餅乾"_qs, QString(), u"3"_qs, u"6"_qs, QString())) == 存檔結果::完成; },
       原 + 新行, 他方 + 新行},
  };
  enum class 情形 { 已儲存, 他方寫入, 無法讀取, 寫入失敗 };
  const std::pair<情形, const char*> 情形們[] = {{情形::已儲存, "stored"},
                                                {情形::他方寫入, "refused: another program wrote the file"},
                                                {情形::無法讀取, "refused: the file cannot be read"},
                                                {情形::寫入失敗, "the write failed"}};
  for (const 動作& a : 動作們)
    for (const auto& [c, 說明] : 情形們) {
      SCOPED_TRACE(std::string(a.名) + ", " + 說明);
      TearDown();
      SetUp();
      訊息記錄.clear();
      載入(原);
      const QString 檔 = platform::path(ds::庫存商品檔);
      if (c == 情形::他方寫入) 寫入(ds::庫存商品檔, 他方);
      if (c == 情形::無法讀取) {
        platform::rememberUnreadable(ds::庫存商品檔, u"磁碟讀取錯誤"_qs);
        platform::setReadFaultHook([檔](const QString& p) {
          return p == 檔 ? platform::ReadFault{EIO, -1, -1, false} : platform::ReadFault{};
        });
      }
      if (c == 情形::寫入失敗)
        platform::setWriteFaultHook([檔](const QString& p) { return p.startsWith(檔) ? ENOSPC : 0; });
      const bool 存入 = c == 情形::已儲存 || (c == 情形::他方寫入 && !a.他方存後.isEmpty());
      EXPECT_EQ(a.做(), 存入);
      platform::setReadFaultHook(nullptr);
      platform::setWriteFaultHook(nullptr);
      platform::forgetFailedReads();
      const QString 檔後 = c == 情形::已儲存   ? a.存後
                           : c == 情形::他方寫入 ? (存入 ? a.他方存後 : 他方)
                                                 : 原;
      檔案應為(ds::庫存商品檔, 檔後);
      EXPECT_EQ(訊息記錄.size(), 存入 ? 0u : 1u);
      表應為(檔後);
    }
}

// Between a write that left a slot out (a lot sold out under the sold-out
// option) and the next read, the table's slots are not the file's places:
// a rename of a product of two lots after them is still an edit of each of
// those lots, stored over another till's sale from one of them.
TEST_F(庫存測試, ARenameAfterAWriteThatLeftASlotOutEditsTheLotsOfItsSlots) {
  const auto 丙 = [](const QString& 名, const QString& 日, const QString& 量) {
    return 批行(u"茶"_qs, 名, u"罐"_qs, u"10"_qs, 量).replace(u"2024年1月2日"_qs, 日);
  };
  ds::售完設定旗標 = true;
  載入(批行(u"飲料"_qs, u"甲"_qs, QString(), u"10"_qs, u"5"_qs) + 批行(u"飲料"_qs, u"乙"_qs, QString(), u"10"_qs, u"1"_qs) +
       丙(u"丙"_qs, u"2024年1月2日"_qs, u"4"_qs) + 丙(u"丙"_qs, u"2024年2月3日"_qs, u"6"_qs));
  // 乙 sold out: written without it, the table not read again.
  ASSERT_TRUE(調整數量(1, u"1"_qs, false));
  檔案應為(ds::庫存商品檔, 批行(u"飲料"_qs, u"甲"_qs, QString(), u"10"_qs, u"5"_qs) +
                             丙(u"丙"_qs, u"2024年1月2日"_qs, u"4"_qs) + 丙(u"丙"_qs, u"2024年2月3日"_qs, u"6"_qs));
  ASSERT_EQ(ds::庫存商品筆數, 4);
  // Another till sells 2 of the second lot of 丙.
  寫入(ds::庫存商品檔, 批行(u"飲料"_qs, u"甲"_qs, QString(), u"10"_qs, u"5"_qs) +
                         丙(u"丙"_qs, u"2024年1月2日"_qs, u"4"_qs) + 丙(u"丙"_qs, u"2024年2月3日"_qs, u"4"_qs));
  ds::庫存批 b = std::as_const(ds::庫存商品表)[2];
  b.商品名稱 = u"丁"_qs;
  訊息記錄.clear();
  ASSERT_TRUE(修改批(2, b));
  EXPECT_TRUE(訊息記錄.empty());
  檔案應為(ds::庫存商品檔, 批行(u"飲料"_qs, u"甲"_qs, QString(), u"10"_qs, u"5"_qs) +
                             丙(u"丁"_qs, u"2024年1月2日"_qs, u"4"_qs) + 丙(u"丁"_qs, u"2024年2月3日"_qs, u"4"_qs));
}

}  // namespace
}  // namespace stock
