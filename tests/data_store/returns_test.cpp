// Giving a sale back: the month file, the goods file's sold counts and the
// stock, changed together, byte for byte.
#include "data_store/returns.h"

#include "data_store/goods_stock.h"
#include "fixture.h"

#include <QFile>
#include <cerrno>
#include <malloc.h>

namespace data_store::testing {
namespace {

using platform::Currency;

// A goods record as the goods writer writes it: 30 quoted fields.
QString 商品行(const QString& 條碼, const QString& 品名, const QString& 成本, const QString& 賣出,
              const QStringList& 鍵) {
  return shoptest::商品行({條碼, u"飲料"_qs, 品名, u"瓶"_qs, 成本, u"100"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs,
                          u"0"_qs, 賣出, u"30"_qs, QString(), u"p.bmp"_qs, 鍵});
}

// A stock lot of product 飲料<品名>瓶 as the stock writer writes it.
QString 庫存行(const QString& 批號, const QString& 品名, const QString& 數量) {
  return shoptest::庫存行({批號, u"飲料"_qs, 品名, u"瓶"_qs, u"2024年1月2日"_qs, u"8"_qs, 數量, u"1"_qs, QString(),
                          QString(), u"0"_qs, u"甲商行"_qs});
}

// A sales line as the checkout writes it (mark 43) and as a rewrite leaves
// it (mark 50, #8 and #9 empty).
QString 出售行(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量,
              const QString& 日期 = u"2024年5月10日"_qs, const QString& 成本 = u"60"_qs) {
  return shoptest::出售行({條碼, u"飲料"_qs, 品名, u"瓶"_qs, 成本, 金額, 數量, u"p.bmp"_qs, QString(), 日期,
                          u"王記"_qs, u"未結帳"_qs, u"2020年1月1日小明"_qs, u"E7"_qs});
}
QString 改寫行(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量,
              const QString& 日期 = u"2024年5月10日"_qs, const QString& 成本 = u"60"_qs) {
  return shoptest::出售行({條碼, u"飲料"_qs, 品名, u"瓶"_qs, 成本, 金額, 數量, QString(), QString(), 日期,
                          u"王記"_qs, u"未結帳"_qs, u"2020年1月1日小明"_qs, u"E7"_qs, u"50"_qs});
}

class 退貨測試 : public 資料夾測試 {
 protected:
  const QString 五月 = 出售記錄檔名(2024, 5);
  const QString 四月 = 出售記錄檔名(2024, 4);

  // Goods 茶 (made of 茶葉 and 杯), 水 (its own stock product) and 糖 (no
  // lot anywhere); two lots of 茶葉.
  void SetUp() override {
    資料夾測試::SetUp();
    訊息記錄.clear();
    寫入(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) +
                         商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs}) +
                         商品行(u"S1"_qs, u"糖"_qs, u"3"_qs, u"1"_qs, {u"飲料糖粉瓶"_qs}));
    寫入(庫存商品檔, 庫存行(u"A"_qs, u"茶葉"_qs, u"20"_qs) + 庫存行(u"B"_qs, u"杯"_qs, u"50"_qs) +
                         庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) + 庫存行(u"D"_qs, u"水"_qs, u"4"_qs) +
                         庫存行(u"E"_qs, u"茶"_qs, u"9"_qs));
    ASSERT_TRUE(讀取庫存資料());
  }

  // The month file's line n, as a window lists it.
  列出出售記錄 列出(int 年, int 月, int n) {
    列出出售記錄 l{年, 月, n, 讀取出售記錄檔(年, 月).記錄.at(static_cast<size_t>(n))};
    return l;
  }
  退貨結果 退回(const 列出出售記錄& l, double q, double r, std::optional<換出商品> 換 = std::nullopt) {
    退貨內容 c;
    c.行 = l;
    c.退貨數量 = q;
    c.退款金額 = Currency::fromDouble(r);
    c.換貨 = std::move(換);
    return 退回出售記錄(c);
  }
};

// A return of line 1 (茶, quantity 2, amount 200) in its variations: what
// stays on the line, the sold count and the two stock products of 茶.
TEST_F(退貨測試, ReturnChangesLineSoldCountAndLinkedStock) {
  struct 例 {
    double q, r;
    QString 行;  // line 1 afterwards ("" = removed)
    QString 賣出, 茶葉, 杯;
  };
  const std::vector<例> 例們 = {
      {2, 200, u""_qs, u"8"_qs, u"22"_qs, u"52"_qs},                          // all back: removed
      {1, 100, 改寫行(u"T1"_qs, u"茶"_qs, u"100"_qs, u"1"_qs), u"9"_qs, u"21"_qs, u"51"_qs},
      {2, 150, 改寫行(u"T1"_qs, u"茶"_qs, u"50"_qs, u"0"_qs), u"8"_qs, u"22"_qs, u"52"_qs},
      {1, 200, 改寫行(u"T1"_qs, u"茶"_qs, u"0"_qs, u"1"_qs), u"9"_qs, u"21"_qs, u"51"_qs},
      {0.5, 50, 改寫行(u"T1"_qs, u"茶"_qs, u"150"_qs, u"1.5"_qs), u"9.5"_qs, u"20.5"_qs, u"50.5"_qs},
      {0, 30, 改寫行(u"T1"_qs, u"茶"_qs, u"170"_qs, u"2"_qs), u"10"_qs, u"20"_qs, u"50"_qs},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(::testing::Message() << "q=" << e.q << " r=" << e.r);
    SetUp();
    寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"16"_qs, u"2"_qs) + 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs) +
                   出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs));
    const 退貨結果 res = 退回(列出(2024, 5, 1), e.q, e.r);
    EXPECT_EQ(res.狀態, 退貨狀態::完成);
    EXPECT_EQ(res.刪除記錄, e.行.isEmpty());
    EXPECT_TRUE(res.找到商品);
    EXPECT_TRUE(res.未退回.isEmpty());
    檔案應為(五月, 改寫行(u"W1"_qs, u"水"_qs, u"16"_qs, u"2"_qs) + e.行 + 改寫行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs));
    檔案應為(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, e.賣出, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) +
                           商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs}) +
                           商品行(u"S1"_qs, u"糖"_qs, u"3"_qs, u"1"_qs, {u"飲料糖粉瓶"_qs}));
    // The first lot of each linked product; the second 茶葉 lot and the lot
    // with the goods' own key stay.
    檔案應為(庫存商品檔, 庫存行(u"A"_qs, u"茶葉"_qs, e.茶葉) + 庫存行(u"B"_qs, u"杯"_qs, e.杯) +
                           庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) + 庫存行(u"D"_qs, u"水"_qs, u"4"_qs) +
                           庫存行(u"E"_qs, u"茶"_qs, u"9"_qs));
    EXPECT_EQ(庫存商品表[0].庫存數量, e.茶葉);
    EXPECT_TRUE(訊息記錄.empty());
    EXPECT_FALSE(platform::fileExists(出售暫存檔));
    TearDown();
  }
}

// A return rewrites the whole goods file record by record: with the goods
// found at its start, the rest of a large file is not decoded into fresh
// memory (its bytes are read and written, no more).
TEST_F(退貨測試, AReturnRewritesALargeGoodsFileWithoutItsWholeText) {
  auto resident = [] {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return qint64(-1);
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
  };
  QString goods = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs});
  const QString filler = 商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs});
  goods.reserve(filler.size() * 40001);
  for (int i = 0; i < 40000; ++i) goods += filler;
  寫入(出售設定檔, goods);
  const qint64 bytes = platform::readAll(出售設定檔).size();
  goods.clear();
  goods.squeeze();
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs));
  const 列出出售記錄 line = 列出(2024, 5, 0);
  malloc_trim(0);  // the file's text made above is given back: not counted as room reused
  const qint64 before = resident();
  if (before < 0) GTEST_SKIP() << "no /proc/self/statm";
  ASSERT_EQ(退回(line, 1, 100).狀態, 退貨狀態::完成);
  // Read and written: twice the bytes; the rest of the file's text decoded
  // would take more than a third as much again.
  EXPECT_LT(resident() - before, bytes * 47 / 20) << bytes;
}

// Where the returned pieces go when the goods record cannot say.
TEST_F(退貨測試, StockFallsBackToTheLineOwnKeyOrTellsNothingWasCredited) {
  struct 例 {
    const char* 說明;
    QString 商品檔;        // "" = no goods file
    bool 找到商品;
    QString 茶批;          // lot E (the line's own key) afterwards
    bool 未退回;
  };
  const QString 無鏈結 = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"0"_qs, u""_qs});
  const std::vector<例> 例們 = {
      {"goods record missing", 商品行(u"X"_qs, u"別"_qs, u"1"_qs, u"1"_qs, {u"飲料別瓶"_qs}), false, u"12"_qs, false},
      {"no goods file", u""_qs, false, u"12"_qs, false},
      {"goods record without links", 無鏈結, true, u"12"_qs, false},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    SetUp();
    if (e.商品檔.isEmpty()) platform::deleteFile(出售設定檔);
    else 寫入(出售設定檔, e.商品檔);
    const QByteArray 商品前 = 位元組(出售設定檔);
    寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs));
    const 退貨結果 res = 退回(列出(2024, 5, 0), 3, 300);
    EXPECT_EQ(res.狀態, 退貨狀態::完成);
    EXPECT_EQ(res.找到商品, e.找到商品);
    EXPECT_EQ(位元組(五月), QByteArray());
    if (e.找到商品)
      檔案應為(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"7"_qs, {u"0"_qs, u""_qs}));
    else
      EXPECT_EQ(位元組(出售設定檔), 商品前);  // nothing to lower: not rewritten, not made
    EXPECT_EQ(platform::fileExists(出售設定檔), !e.商品檔.isEmpty());
    檔案應為(庫存商品檔, 庫存行(u"A"_qs, u"茶葉"_qs, u"20"_qs) + 庫存行(u"B"_qs, u"杯"_qs, u"50"_qs) +
                           庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) + 庫存行(u"D"_qs, u"水"_qs, u"4"_qs) +
                           庫存行(u"E"_qs, u"茶"_qs, e.茶批));
    EXPECT_TRUE(訊息記錄.empty());
    TearDown();
  }
}

// The goods file rewritten by a return keeps a link written bare with a
// double quote in it as it stood (quoted, it would read as "0": no link).
TEST_F(退貨測試, AReturnKeepsABareLinkWithAQuote) {
  auto 茶行 = [](const QString& 賣出) {
    QString line = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, 賣出, {u"0@"_qs, u"飲料杯瓶"_qs});
    return line.replace(u"\"0@\""_qs, u"0\""_qs);
  };
  寫入(出售設定檔, 茶行(u"10"_qs));
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs));
  EXPECT_EQ(退回(列出(2024, 5, 0), 3, 300).狀態, 退貨狀態::完成);
  檔案應為(出售設定檔, 茶行(u"7"_qs));
}

// The goods records a return does not change come out as the goods writer
// writes them however they lay (bare, with blanks), those lying so already
// as they stood (a byte that reads as no character kept as it is).
TEST_F(退貨測試, AReturnWritesTheOtherGoodsRecordsAsTheGoodsWriterWritesThem) {
  const QString 水 = 商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs});
  const QString 茶 = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs});
  const QString 糖 = 商品行(u"S1"_qs, u"糖"_qs, u"@@"_qs, u"1"_qs, {u"飲料糖粉瓶"_qs});
  QString 散 = 水;
  散.remove(u'"').replace(u","_qs, u" , "_qs);
  寫入位元組(出售設定檔, platform::cp950::encode(散) + platform::cp950::encode(糖).replace("@@", "\xff") +
                           platform::cp950::encode(茶 + 水));
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs));
  ASSERT_EQ(退回(列出(2024, 5, 0), 3, 300).狀態, 退貨狀態::完成);
  檔案應為(出售設定檔, 水 + 商品行(u"S1"_qs, u"糖"_qs, QString(QChar(0xF8FF)), u"1"_qs, {u"飲料糖粉瓶"_qs}) +
                         商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"7"_qs, {u"飲料茶葉瓶"_qs}) + 水);
}

TEST_F(退貨測試, NothingCreditableIsToldAndTheStockFileStays) {
  // 糖 links to 糖粉, which has no lot; a goods item linked to 杯 and to a
  // missing product credits 杯 and names the other.
  寫入(出售設定檔, 商品行(u"S1"_qs, u"糖"_qs, u"3"_qs, u"1"_qs, {u"飲料糖粉瓶"_qs}) +
                       商品行(u"K1"_qs, u"組"_qs, u"3"_qs, u"4"_qs, {u"飲料杯瓶"_qs, u"飲料蓋瓶"_qs}));
  寫入(五月, 出售行(u"S1"_qs, u"糖"_qs, u"30"_qs, u"2"_qs) + 出售行(u"K1"_qs, u"組"_qs, u"30"_qs, u"1"_qs));
  const QByteArray 庫存前 = 位元組(庫存商品檔);

  退貨結果 res = 退回(列出(2024, 5, 0), 2, 30);
  EXPECT_EQ(res.狀態, 退貨狀態::完成);
  EXPECT_EQ(res.未退回, QStringList{u"飲料糖粉瓶"_qs});
  EXPECT_EQ(位元組(庫存商品檔), 庫存前);
  檔案應為(五月, 改寫行(u"K1"_qs, u"組"_qs, u"30"_qs, u"1"_qs));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].標題, u"無法退回 庫存數量提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbExclamation);
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"(飲料糖粉瓶)"_qs));
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"退貨數量 2 沒有退回庫存"_qs));

  訊息記錄.clear();
  res = 退回(列出(2024, 5, 0), 1, 30);
  EXPECT_EQ(res.未退回, QStringList{u"飲料蓋瓶"_qs});
  EXPECT_EQ(庫存商品表[1].庫存數量, u"51"_qs);
  EXPECT_EQ(訊息記錄.size(), 1u);
}

TEST_F(退貨測試, ExchangeSplitsOrReplacesTheLineWithTheNewGoodsCost) {
  struct 例 {
    const char* 說明;
    double q, r;
    QString 月檔後;
  };
  const QString 首 = 改寫行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs);
  // The exchange goods with their own cost and the earlier line's date.
  const QString 換行 = 改寫行(u"W1"_qs, u"水"_qs, u"150"_qs, u"1"_qs, u"2024年5月3日"_qs, u"8"_qs);
  const std::vector<例> 例們 = {
      // Part kept: the earlier line keeps what was not exchanged, the
      // exchange line follows with the date, customer, member and serial.
      {"part", 1, 100, 首 + 改寫行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs, u"2024年5月3日"_qs) + 換行},
      // All of it: the line becomes the exchange line in place.
      {"whole", 3, 300, 首 + 換行},
      // All pieces but not all money: the kept money stays on a line.
      {"pieces whole, money kept", 3, 250,
       首 + 改寫行(u"T1"_qs, u"茶"_qs, u"50"_qs, u"0"_qs, u"2024年5月3日"_qs) + 換行},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    SetUp();
    寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs) +
                   出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs, u"2024年5月3日"_qs));
    換出商品 x{u"W1"_qs, u"飲料"_qs, u"水"_qs, u"瓶"_qs, Currency::fromDouble(8), Currency::fromDouble(150), 1};
    const 退貨結果 res = 退回(列出(2024, 5, 1), e.q, e.r, x);
    EXPECT_EQ(res.狀態, 退貨狀態::完成);
    EXPECT_FALSE(res.刪除記錄);
    檔案應為(五月, e.月檔後);
    const QString 賣出 = platform::numberText(10 - e.q);
    檔案應為(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, 賣出, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) +
                           商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"6"_qs, {u"飲料水瓶"_qs}) +
                           商品行(u"S1"_qs, u"糖"_qs, u"3"_qs, u"1"_qs, {u"飲料糖粉瓶"_qs}));
    const QString 茶葉 = platform::numberText(20 + e.q), 杯 = platform::numberText(50 + e.q);
    檔案應為(庫存商品檔, 庫存行(u"A"_qs, u"茶葉"_qs, 茶葉) + 庫存行(u"B"_qs, u"杯"_qs, 杯) +
                           庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) + 庫存行(u"D"_qs, u"水"_qs, u"3"_qs) +
                           庫存行(u"E"_qs, u"茶"_qs, u"9"_qs));
    EXPECT_TRUE(訊息記錄.empty());
    TearDown();
  }
}

TEST_F(退貨測試, ExchangeForTheSameGoodsAndExchangeOutOfShortStock) {
  // Same goods: one record sells 1 less and 2 more; 茶葉 gets 1 back, then
  // gives 2.
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs));
  換出商品 same{u"T1"_qs, u"飲料"_qs, u"茶"_qs, u"瓶"_qs, Currency::fromDouble(60), Currency::fromDouble(200), 2};
  ASSERT_EQ(退回(列出(2024, 5, 0), 1, 100, same).狀態, 退貨狀態::完成);
  EXPECT_TRUE(platform::readAll(出售設定檔).startsWith(
      platform::cp950::encode(商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"11"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}))));
  EXPECT_EQ(庫存商品表[0].庫存數量, u"19"_qs);
  EXPECT_EQ(庫存商品表[1].庫存數量, u"49"_qs);

  // 水 has 4 in its one lot: 6 are given out, 4 taken, the rest told.
  SetUp();
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"300"_qs, u"3"_qs));
  換出商品 water{u"W1"_qs, u"飲料"_qs, u"水"_qs, u"瓶"_qs, Currency::fromDouble(8), Currency::fromDouble(48), 6};
  const 退貨結果 res = 退回(列出(2024, 5, 0), 3, 300, water);
  EXPECT_EQ(res.狀態, 退貨狀態::完成);
  EXPECT_EQ(res.未扣除, QStringList{u"飲料水瓶"_qs});
  EXPECT_EQ(庫存商品表[3].庫存數量, u"0"_qs);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].標題, u"無法扣除 庫存數量提示"_qs);
}

TEST_F(退貨測試, TheLineOfTheFileItWasReadFromIsChanged) {
  // A sale paid after midnight on April's last day lies in May's file with
  // April's date; April's file has another line at the same number.
  寫入(四月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs, u"2024年4月30日"_qs));
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"100"_qs, u"1"_qs, u"2024年4月30日"_qs) +
                 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs));
  const QByteArray 四月前 = 位元組(四月);
  ASSERT_EQ(退回(列出(2024, 5, 0), 1, 100).狀態, 退貨狀態::完成);
  檔案應為(五月, 改寫行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs));
  EXPECT_EQ(位元組(四月), 四月前);
}

TEST_F(退貨測試, ChangedLineRefusalsAndDamageChangeNothing) {
  寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs) + 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs));
  const 列出出售記錄 listed = 列出(2024, 5, 1);
  struct 例 {
    const char* 說明;
    std::function<void()> 準備;
    列出出售記錄 行;
    double q, r, x;
    退貨狀態 狀態;
    int 訊息數;
  };
  列出出售記錄 moved = listed;
  moved.記錄序號 = 0;
  列出出售記錄 gone = listed;
  gone.記錄序號 = 2;
  const std::vector<例> 例們 = {
      {"more pieces than bought", [] {}, listed, 2.5, 200, 0, 退貨狀態::數量不符, 0},
      {"more money than paid", [] {}, listed, 2, 200.01, 0, 退貨狀態::金額不符, 0},
      {"negative pieces", [] {}, listed, -1, 0, 0, 退貨狀態::數量不符, 0},
      {"negative exchange pieces", [] {}, listed, 1, 100, -1, 退貨狀態::數量不符, 0},
      {"another line at that number", [] {}, moved, 1, 8, 0, 退貨狀態::記錄已變更, 1},
      {"number beyond the file", [] {}, gone, 1, 100, 0, 退貨狀態::記錄已變更, 1},
      {"line changed meanwhile",
       [this] {
         寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs) + 出售行(u"T1"_qs, u"茶"_qs, u"180"_qs, u"2"_qs));
       },
       listed, 1, 100, 0, 退貨狀態::記錄已變更, 1},
      {"damaged goods file",
       [this] { 寫入(出售設定檔, u"\"T1\",\"飲料\"\r\n"_qs); }, listed, 1, 100, 0, 退貨狀態::檔案損壞, 1},
      {"damaged month file",
       [this] {
         寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs) + 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs) +
                        u"\"cut\"\r\n"_qs);
       },
       listed, 1, 100, 0, 退貨狀態::檔案損壞, 1},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    SetUp();
    寫入(五月, 出售行(u"W1"_qs, u"水"_qs, u"8"_qs, u"1"_qs) + 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs));
    e.準備();
    const QByteArray 月前 = 位元組(五月), 商品前 = 位元組(出售設定檔), 庫存前 = 位元組(庫存商品檔);
    std::optional<換出商品> x;
    if (e.x != 0) x = 換出商品{u"W1"_qs, u"飲料"_qs, u"水"_qs, u"瓶"_qs, Currency(), Currency(), e.x};
    EXPECT_EQ(退回(e.行, e.q, e.r, x).狀態, e.狀態);
    EXPECT_EQ(位元組(五月), 月前);
    EXPECT_EQ(位元組(出售設定檔), 商品前);
    EXPECT_EQ(位元組(庫存商品檔), 庫存前);
    EXPECT_EQ(庫存商品表[0].庫存數量, u"20"_qs);
    EXPECT_EQ(static_cast<int>(訊息記錄.size()), e.訊息數);
    for (const 訊息& m : 訊息記錄) EXPECT_EQ(m.標題, u"錯誤提示"_qs);
    TearDown();
  }
}

TEST_F(退貨測試, AFileThatCannotBeWrittenPutsTheOthersBack) {
  const QString 會員檔 = u"\\出售資料\\會員.txt"_qs;
  for (const QString& 唯讀 : {QString(u"\\出售資料\\2024年5月出售記錄.bat"_qs), 出售設定檔, 庫存商品檔, 會員檔}) {
    SCOPED_TRACE(唯讀.toStdString());
    SetUp();
    寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs));
    寫入(會員檔, u"old\r\n"_qs);
    const QByteArray 月前 = 位元組(五月), 商品前 = 位元組(出售設定檔), 庫存前 = 位元組(庫存商品檔);
    設為唯讀(唯讀);
    退貨內容 c;
    c.行 = 列出(2024, 5, 0);
    c.退貨數量 = 2;
    c.退款金額 = Currency::fromDouble(200);
    c.附帶改寫.push_back({會員檔, "new\r\n", QString()});
    EXPECT_EQ(退回出售記錄(c).狀態, 退貨狀態::寫入失敗);
    EXPECT_EQ(位元組(五月), 月前);
    EXPECT_EQ(位元組(出售設定檔), 商品前);
    EXPECT_EQ(位元組(庫存商品檔), 庫存前);
    EXPECT_EQ(位元組(會員檔), QByteArray("old\r\n"));
    EXPECT_EQ(庫存商品表[0].庫存數量, u"20"_qs);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
    QFile::setPermissions(platform::path(唯讀), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TearDown();
  }
}

// After a return the goods table is the goods file: it takes the sold count
// the return wrote when it held just the file the return read, and is read
// again at the next need when another program had written the file since.
TEST_F(退貨測試, TheGoodsTableIsTheGoodsFileAfterAReturn) {
  const QString 茶 = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs});
  const QString 水 = 商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs});
  const QString 無鏈茶 = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"4"_qs, {u"0"_qs});
  struct 例 {
    const char* 說明;
    QString 讀取時, 退貨前;  // the goods file when the table was read, and when the return reads it
    bool 重讀;              // the table is read again at the next need
    QString 茶賣出, 水成本;  // the table's slots 0 and 1 then
    QString 檔後;
  };
  const QString 水改 = 商品行(u"W1"_qs, u"水"_qs, u"9"_qs, u"5"_qs, {u"飲料水瓶"_qs});
  const std::vector<例> 例們 = {
      {"the table holds the file read", 茶 + 水, 茶 + 水, false, u"9"_qs, u"8"_qs,
       商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"9"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) + 水},
      {"another program wrote the file since", 茶 + 水, 茶 + 水改, true, u"9"_qs, u"9"_qs,
       商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"9"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) + 水改},
      // The first record with the line's texts has no stock link: it sells
      // one less, and the table (which does not hold it) stays.
      {"a record without links first", 無鏈茶 + 茶 + 水, 無鏈茶 + 茶 + 水, false, u"10"_qs, u"8"_qs,
       商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"3"_qs, {u"0"_qs}) + 茶 + 水},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    SetUp();
    寫入(出售設定檔, e.讀取時);
    ASSERT_TRUE(讀取出售設定());
    if (e.退貨前 != e.讀取時) 寫入(出售設定檔, e.退貨前);
    寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"100"_qs, u"1"_qs));
    ASSERT_EQ(退回(列出(2024, 5, 0), 1, 100).狀態, 退貨狀態::完成);
    檔案應為(出售設定檔, e.檔後);
    std::vector<platform::ReadStatus> 失敗;
    bool 重讀 = false;
    ASSERT_TRUE(讀取最新共用檔({出售設定檔}, 失敗, &重讀));
    EXPECT_EQ(重讀, e.重讀);
    EXPECT_EQ(出售商品筆數, 2);
    EXPECT_EQ(std::as_const(出售商品表)[0].賣出數量, e.茶賣出);
    EXPECT_EQ(std::as_const(出售商品表)[1].出售成本, e.水成本);
    TearDown();
  }
}

// The reload after a return reads nothing where the return left the goods
// table holding the file it wrote, and that file is the base of the goods
// window's next save: another program's sale of the returned good after
// the return is kept, not taken for a change of the user's (a conflict).
TEST_F(退貨測試, AfterAReturnTheNextGoodsSaveMergesOverTheFileTheReturnWrote) {
  const QString 水 = 商品行(u"W1"_qs, u"水"_qs, u"8"_qs, u"5"_qs, {u"飲料水瓶"_qs});
  寫入(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}) + 水);
  ASSERT_TRUE(讀取出售設定());
  寫入(五月, 出售行(u"T1"_qs, u"茶"_qs, u"100"_qs, u"1"_qs));
  ASSERT_EQ(退回(列出(2024, 5, 0), 1, 100).狀態, 退貨狀態::完成);
  const platform::ReadStatus 退貨後 = 出售設定狀態.上次讀取;
  讀取不同的商品與庫存();
  EXPECT_EQ(出售設定狀態.上次讀取.stamp, 退貨後.stamp);  // not read again
  EXPECT_EQ(std::as_const(出售商品表)[0].賣出數量, u"9"_qs);
  const QString 茶20 = 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"20"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs});
  寫入(出售設定檔, 茶20 + 水);
  出售商品表[1].出售成本 = u"9"_qs;
  訊息記錄.clear();
  EXPECT_TRUE(儲存出售設定());
  EXPECT_TRUE(訊息記錄.empty()) << 訊息記錄.front().文字.toStdString();
  檔案應為(出售設定檔, 茶20 + 商品行(u"W1"_qs, u"水"_qs, u"9"_qs, u"5"_qs, {u"飲料水瓶"_qs}));
}

// A return refused because another program keeps writing the stock file
// (three tries), or because the stock file cannot be read any more when it is
// stored, leaves the stock table just as the file; one that another program
// came between once is read again and done over what it wrote.
TEST_F(退貨測試, AStockFileWrittenMeanwhileIsReadAgainAndNeverUndoneOver) {
  const QString 月前 = 出售行(u"T1"_qs, u"茶"_qs, u"200"_qs, u"2"_qs);
  // The other program sold 3 茶 (its 茶葉 and 杯) and added a lot.
  auto 他方 = [](int 次) {
    return 庫存行(u"A"_qs, u"茶葉"_qs, u"17"_qs) + 庫存行(u"B"_qs, u"杯"_qs, u"47"_qs) +
           庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) + 庫存行(u"D"_qs, u"水"_qs, u"4"_qs) +
           庫存行(u"E"_qs, u"茶"_qs, u"9"_qs) + 庫存行(u"F"_qs, u"糖"_qs, QString::number(次));
  };
  struct 例 {
    const char* 說明;
    int 他方次數;  // how many times the other program writes (at each read of the month file)
    bool 無法讀取;
    退貨狀態 狀態;
    QString 庫存後;
  };
  const std::vector<例> 例們 = {
      {"written once", 1, false, 退貨狀態::完成,
       庫存行(u"A"_qs, u"茶葉"_qs, u"18"_qs) + 庫存行(u"B"_qs, u"杯"_qs, u"48"_qs) + 庫存行(u"C"_qs, u"茶葉"_qs, u"7"_qs) +
           庫存行(u"D"_qs, u"水"_qs, u"4"_qs) + 庫存行(u"E"_qs, u"茶"_qs, u"9"_qs) + 庫存行(u"F"_qs, u"糖"_qs, u"1"_qs)},
      {"written at every try", 1000, false, 退貨狀態::寫入失敗, QString()},
      {"cannot be read when stored", 0, true, 退貨狀態::檔案無法讀取, QString()},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    SetUp();
    寫入(出售設定檔, 商品行(u"T1"_qs, u"茶"_qs, u"60"_qs, u"10"_qs, {u"飲料茶葉瓶"_qs, u"飲料杯瓶"_qs}));
    寫入(五月, 月前);
    const 列出出售記錄 line = 列出(2024, 5, 0);
    const QByteArray 庫存原 = 位元組(庫存商品檔);
    const QString 月檔 = platform::path(五月), 庫存 = platform::path(庫存商品檔);
    int 次 = 0;
    QString 最後;
    platform::setReadHook([&](const QString& p) {
      if (p != 月檔) return;
      if (e.無法讀取) {
        platform::rememberUnreadable(庫存商品檔, u"磁碟讀取錯誤"_qs);
        platform::setReadFaultHook([庫存](const QString& f) {
          return f == 庫存 ? platform::ReadFault{EIO, -1, -1, false} : platform::ReadFault{};
        });
      } else if (次 < e.他方次數) {
        最後 = 他方(++次);
        寫入(庫存商品檔, 最後);
      }
    });
    EXPECT_EQ(退回(line, 1, 100).狀態, e.狀態);
    platform::setReadHook(nullptr);
    platform::setReadFaultHook(nullptr);
    platform::forgetFailedReads();
    if (e.狀態 == 退貨狀態::完成) {
      檔案應為(庫存商品檔, e.庫存後);
      EXPECT_TRUE(訊息記錄.empty());
    } else {
      // Nothing stored; told once.
      EXPECT_EQ(位元組(五月), platform::cp950::encode(月前));
      if (e.無法讀取) EXPECT_EQ(位元組(庫存商品檔), 庫存原);
      else 檔案應為(庫存商品檔, 最後);
      ASSERT_EQ(訊息記錄.size(), 1u);
      EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
    }
    if (e.無法讀取) {
      // The table as the file was read (and is).
      EXPECT_EQ(庫存商品筆數, 5);
      EXPECT_EQ(庫存商品表[0].庫存數量, u"20"_qs);
      EXPECT_EQ(庫存商品表[1].庫存數量, u"50"_qs);
    } else {
      // The table holds the stock file: written from it, the file stays as it is.
      const QByteArray 檔 = 位元組(庫存商品檔);
      const std::optional<檔案改寫> w = 庫存資料改寫(-1, false);
      ASSERT_TRUE(w);
      EXPECT_EQ(w->內容, 檔);
    }
    TearDown();
  }
}

}  // namespace
}  // namespace data_store::testing
