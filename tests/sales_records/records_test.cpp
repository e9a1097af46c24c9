// The records window's work on the month files without the window: reads
// with their running totals, narrowing, the daily listing and its clipboard
// text, a day's transactions, and deleting or returning a listed line (the
// files byte for byte afterwards).
#include "sales_records/records.h"

#include "data_store/fixture.h"
#include "data_store/goods_stock.h"
#include "platform/core/values.h"

namespace sales_records {
namespace {

namespace ds = data_store;
using ds::testing::資料夾測試;
using platform::numberText;
using platform::Val;
using shoptest::出售欄;
using shoptest::出售行;
using shoptest::寫入;
using shoptest::檔案應為;

// A sales line: code, category, name, variant, amount, quantity, date,
// payment state, transaction number.
QString 行(const char* 條碼, const char* 類, const char* 名, const char* 規, const char* 金額, const char* 量,
          const char* 日期, const char* 狀況 = "", const char* 序號 = "A1", const char* 成本 = "5") {
  出售欄 f;
  f.條碼編號 = QString::fromUtf8(條碼);
  f.物品類別 = QString::fromUtf8(類);
  f.商品名稱 = QString::fromUtf8(名);
  f.規格名稱 = QString::fromUtf8(規);
  f.進貨價 = QString::fromUtf8(成本);
  f.出售金額 = QString::fromUtf8(金額);
  f.數量 = QString::fromUtf8(量);
  f.出售日期 = QString::fromUtf8(日期);
  f.結帳狀況 = QString::fromUtf8(狀況);
  f.交易序號 = QString::fromUtf8(序號);
  return 出售行(f);
}

// The same line as every rewrite of a month file writes it: #8, #9 empty,
// mark 50.
QString 改寫行(const QString& line) {
  QString s = line;
  s.chop(4);  // "43\r\n"
  return s + u"50\r\n"_qs;
}

QStringList 欄(const 查詢表& t, int k) {
  QStringList out;
  for (const 查詢列& r : t.列) out << r.格(k);
  return out;
}

class 記錄測試 : public 資料夾測試 {};

TEST_F(記錄測試, MonthReadRunningTotalsWithAndWithoutUnpaidLines) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "大", "100", "1", "2009年7月1日") +
                                   行("2", "零食", "洋芋片", "", "250.5", "2", "2009年7月2日") +
                                   行("3", "飲料", "綠茶", "", "300", "1", "2009年7月3日", "未結帳"));
  查詢表 t;
  for (bool 不列入 : {false, true}) {
    const 讀取狀態 st = 讀取月份(2009, 7, 不列入, t);
    ASSERT_TRUE(st.存在);
    EXPECT_FALSE(st.損壞);
    EXPECT_EQ(欄(t, 欄記錄序號), (QStringList{u"0"_qs, u"1"_qs, u"2"_qs}));
    EXPECT_EQ(t.表頭[欄成本價], u"成本價"_qs);
    EXPECT_EQ(t.表頭[欄累積金額], u"累積金額"_qs);
    if (不列入) {
      EXPECT_EQ(欄(t, 欄交易價).back(), u"未結款"_qs);
      EXPECT_EQ(欄(t, 欄累積金額), (QStringList{u"100"_qs, u"350.5"_qs, u"350.5"_qs}));
    } else {
      EXPECT_EQ(欄(t, 欄交易價).back(), u"300"_qs);
      EXPECT_EQ(欄(t, 欄累積金額), (QStringList{u"100"_qs, u"350.5"_qs, u"650.5"_qs}));
    }
    EXPECT_EQ(t.列[2].記錄序號, 2);
    EXPECT_EQ(t.列[2].年, 2009);
    EXPECT_EQ(t.列[2].月, 7);
  }
  // A missing month reads nothing and says so.
  EXPECT_FALSE(讀取月份(2009, 8, false, t).存在);
  EXPECT_TRUE(t.列.empty());
}

TEST_F(記錄測試, DamagedRecordKeepsTheLinesBeforeItAndANonDateIsNoDamage) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "", "10", "1", "不是日期") +
                                   u"\"2\",\"短\",3\r\n"_qs + 行("3", "飲料", "綠茶", "", "20", "1", "2009年7月3日"));
  查詢表 t;
  const 讀取狀態 st = 讀取月份(2009, 7, false, t);
  EXPECT_TRUE(st.損壞);
  EXPECT_EQ(st.損壞行, 1);
  ASSERT_EQ(t.列.size(), 1u);
  EXPECT_EQ(t.列[0].格(欄出售日期), u"不是日期"_qs);
}

TEST_F(記錄測試, YearReadMonthsInOrderWithYearHeadsAndNoLineNumbers) {
  寫入(ds::出售記錄檔名(2010, 11), 行("11", "飲料", "紅茶", "", "5", "1", "2010年11月1日"));
  寫入(ds::出售記錄檔名(2010, 3), 行("3", "飲料", "綠茶", "", "7", "1", "2010年3月1日"));
  EXPECT_TRUE(有出售記錄(2010));
  EXPECT_FALSE(有出售記錄(2011));
  查詢表 t;
  ASSERT_TRUE(讀取整年(2010, false, t).存在);
  EXPECT_EQ(欄(t, 欄條碼), (QStringList{u"3"_qs, u"11"_qs}));
  EXPECT_EQ(欄(t, 欄累積金額), (QStringList{u"7"_qs, u"12"_qs}));
  EXPECT_EQ(欄(t, 欄記錄序號), (QStringList{QString(), QString()}));
  EXPECT_EQ(t.列[1].記錄序號, -1) << "a year read keeps no line number: nothing to delete";
  EXPECT_EQ(t.表頭[欄成本價], u"進貨價"_qs);
  EXPECT_EQ(t.表頭[欄累積金額], u"累加金額"_qs);
}

TEST_F(記錄測試, NarrowingKeepsMatchingSalesLinesWithTheirOwnTotal) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "品名", "", "10", "1", "2009年7月1日") +
                                   行("2", "零食", "洋芋片", "", "20", "1", "2009年7月2日") +
                                   行("3", "飲料", "品名", "罐", "30", "1", "2009年7月2日", "未結帳") +
                                   行("4", "飲料", "品名", "", "40", "2", "2009年7月5日"));
  查詢表 t;
  讀取月份(2009, 7, true, t);
  // A goods named like the head text: the heads are never a sales line.
  const 查詢表 n = 查詢篩選(t, 欄品名, u"品名"_qs);
  EXPECT_EQ(欄(n, 欄條碼), (QStringList{u"1"_qs, u"3"_qs, u"4"_qs}));
  EXPECT_EQ(欄(n, 欄累積金額), (QStringList{u"10"_qs, u"10"_qs, u"50"_qs})) << "未結款 adds nothing";
  EXPECT_EQ(欄(n, 欄記錄序號), (QStringList{u"0"_qs, u"2"_qs, u"3"_qs}));
  // A second button narrows the narrowed list; the lines keep where they came from.
  const 查詢表 n2 = 查詢篩選(n, 欄出售日期, u"2009年7月2日"_qs);
  ASSERT_EQ(n2.列.size(), 1u);
  EXPECT_EQ(n2.列[0].記錄序號, 2);
  EXPECT_EQ(n2.列[0].格(欄累積金額), u"0"_qs);
  EXPECT_TRUE(查詢篩選(t, 欄規格, u"規格"_qs).列.empty());
}

// The running total is written into each line as the list shows it: whole
// sums as digits, others as numberText of the sum so far (fractions that add
// up to noise, sums of 15 digits and more, negative amounts).
TEST_F(記錄測試, RunningTotalTextsOfFractionsLargeAndNegativeSums) {
  struct 例 {
    std::vector<const char*> 金額;
    QStringList 累積;
  };
  const 例 例們[] = {
      {{"0.1", "0.2", "0.7"}, {u"0.1"_qs, u"0.3"_qs, u"1"_qs}},
      {{"999999999999999", "1", "-1"}, {u"999999999999999"_qs, u"1E+15"_qs, u"999999999999999"_qs}},
      {{"-5", "2.25", "-0.25"}, {u"-5"_qs, u"-2.75"_qs, u"-3"_qs}},
      {{"12abc", "", "3"}, {u"12"_qs, u"12"_qs, u"15"_qs}},
  };
  for (const 例& e : 例們) {
    QString text;
    for (const char* a : e.金額) text += 行("1", "飲料", "茶", "", a, "1", "2009年7月1日");
    寫入(ds::出售記錄檔名(2009, 7), text);
    查詢表 t;
    讀取月份(2009, 7, false, t);
    EXPECT_EQ(欄(t, 欄累積金額), e.累積) << e.金額[0];
    EXPECT_EQ(t.合計, e.累積.back());
    const 每日清單 d = 讀取本月出售資料(2009, 7, {});
    QStringList 日;
    for (const 查詢列& r : d.列) 日 << r.每日格(日累計);
    EXPECT_EQ(日, e.累積) << e.金額[0];
  }
}

// Listed lines are pieces of their file's text as read: they keep it while
// the file is rewritten and other reads come and go, and a narrowed list
// keeps it after the list it came from is gone.
TEST_F(記錄測試, ListedLinesOutliveTheirFileAndTheirRead) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "大", "10", "1", "2009年7月1日") +
                                   行("2", "零食", "洋芋片", "", "20", "2", "2009年7月2日"));
  auto t = std::make_unique<查詢表>();
  讀取月份(2009, 7, false, *t);
  const 每日清單 d = 讀取本月出售資料(2009, 7, {});
  const 查詢表 n = 查詢篩選(*t, 欄分類, u"零食"_qs);
  寫入(ds::出售記錄檔名(2009, 7), 行("9", "文具", "筆", "", "5", "1", "2009年7月9日"));
  查詢表 other;
  讀取月份(2009, 7, false, other);
  t.reset();
  ASSERT_EQ(n.列.size(), 1u);
  EXPECT_EQ(n.列[0].格(欄品名), u"洋芋片"_qs);
  EXPECT_EQ(n.列[0].列出().記錄.商品名稱, u"洋芋片"_qs);
  EXPECT_EQ(n.列[0].列出().記錄.數量, u"2"_qs);
  ASSERT_EQ(d.列.size(), 2u);
  EXPECT_EQ(d.列[0].每日格(日規格), u"大"_qs);
  EXPECT_EQ(欄(other, 欄品名), QStringList{u"筆"_qs});
}

// Lines keep only where their records lie; every text a list shows, a
// narrowing compares or a deletion hands on is made from the file's bytes
// as the store's own reader reads the record: fields of several bytes a
// character, empty ones, bare fields with blanks around them, quoted ones
// with commas, a last line without a line end before an end-of-file mark.
TEST_F(記錄測試, CellsReadAsTheStoreReadsTheirRecords) {
  const QString 檔 = ds::出售記錄檔名(2009, 7);
  寫入(檔, 行("4710001", "飲料類別甲", "紅茶，大杯", "", "35", "1", "2009年7月1日", "", "A1", "12.5") +
               u"\"9\",\"零食\",\"洋芋片, 原味\",\"大包\", 5 ,\t12.25 , 2 ,\"P9.jpg\",\"\",\"2009年7月2日\","
               u"\"長期客戶公司\",\"未結帳\",\"2023年5月1日王小明\",\"A2\",43\r\n"_qs +
               u"\"\",\"\",\"\",\"\",,,,\"\",\"\",\"\",\"\",\"\",\"\",\"\",43\r\n"_qs +
               u"\"3\",\"文具\",\"筆\",\"藍\",1,-7.5,1,\"\",\"\",\"2009年7月3日\",\"\",\"\",\"\",\"A3\",43\x1a"_qs);
  const ds::出售記錄檔 store = ds::讀取出售記錄檔(2009, 7);
  ASSERT_EQ(store.記錄.size(), 4u);
  auto 應為 = [&](const ds::出售記錄& r, int k) -> QString {
    switch (k) {
      case 欄條碼: return r.條碼編號;
      case 欄分類: return r.物品類別;
      case 欄品名: return r.商品名稱;
      case 欄規格: return r.規格名稱;
      case 欄成本價: return r.進貨價;
      case 欄交易價: return r.出售金額;
      case 欄數量: return r.數量;
      case 欄出售日期: return r.出售日期;
      case 欄月結客戶名稱: return r.月結客戶名稱;
      case 欄結帳狀況: return r.結帳狀況;
      default: return QString();
    }
  };
  查詢表 t;
  讀取月份(2009, 7, false, t);
  ASSERT_EQ(t.列.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const ds::出售記錄& r = store.記錄[i];
    for (int k : {欄條碼, 欄分類, 欄品名, 欄規格, 欄成本價, 欄交易價, 欄數量, 欄出售日期, 欄月結客戶名稱, 欄結帳狀況})
      EXPECT_EQ(t.列[i].格(k), 應為(r, k)) << i << " column " << k;
    const ds::出售記錄 listed = t.列[i].列出().記錄;
    EXPECT_TRUE(ds::同一出售記錄(listed, r)) << i;
    EXPECT_EQ(listed.月結客戶名稱, r.月結客戶名稱);
    EXPECT_EQ(listed.結帳狀況, r.結帳狀況);
  }
  EXPECT_EQ(t.列[1].格(欄品名), u"洋芋片, 原味"_qs);
  EXPECT_EQ(t.列[1].格(欄交易價), u"12.25"_qs) << "a bare field without its blanks";
  EXPECT_EQ(t.列[3].格(欄交易價), u"-7.5"_qs) << "the last line, before the end-of-file mark";
  EXPECT_EQ(欄(t, 欄累積金額), (QStringList{u"35"_qs, u"47.25"_qs, u"47.25"_qs, u"39.75"_qs}));
  // Narrowed by a text of several bytes a character, and by an empty cell.
  EXPECT_EQ(欄(查詢篩選(t, 欄品名, u"洋芋片, 原味"_qs), 欄條碼), QStringList{u"9"_qs});
  EXPECT_EQ(欄(查詢篩選(t, 欄規格, QString()), 欄條碼), (QStringList{u"4710001"_qs, QString()}));
  // The daily list's cells and its clipboard text.
  const 每日清單 d = 讀取本月出售資料(2009, 7, {});
  ASSERT_EQ(d.列.size(), 4u);
  EXPECT_EQ(d.列[1].每日格(日交易價), u"12.25 (月結)"_qs);
  EXPECT_EQ(d.列[0].每日格(日品名), u"紅茶，大杯"_qs);
  EXPECT_EQ(d.種類, (std::set<QString>{u"飲料類別甲"_qs, u"零食"_qs, u"文具"_qs}));
}

// The widths of the aligned lines are found while the lines are read (and
// narrowed): the lines are those of every cell measured afresh, with cells
// wider in bytes than in characters, an "未結款" amount and the daily
// list's " (月結)" after one.
TEST_F(記錄測試, AlignedLinesOfWidthsFoundWhileReadingAreThoseMeasuredAfresh) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "", "5", "1", "2009年7月1日") +
                                   行("22", "零食類別", "洋芋片", "大包裝", "1234.5", "12", "2009年7月1日", "未結帳") +
                                   行("333", "a", "b", "c", "-1", "1", "2009年7月2日"));
  auto 行們 = [](const 對齊清單& l) {
    QStringList out;
    for (int i = 0; i < l.行數(); ++i) out << l.行(i);
    return out;
  };
  for (bool 不列入 : {false, true}) {
    auto t = std::make_shared<查詢表>();
    讀取月份(2009, 7, 不列入, *t);
    for (const 查詢表& x : {*t, 查詢篩選(*t, 欄出售日期, u"2009年7月1日"_qs)}) {
      auto rows = std::make_shared<const std::vector<查詢列>>(x.列);
      const QStringList 頭 = x.表頭.mid(0, 10);
      EXPECT_EQ(行們(對齊清單(頭, rows, 查詢格文, -1, x.寬.data())), 行們(對齊清單(頭, rows, 查詢格文)));
    }
    EXPECT_EQ(對齊清單(t->表頭.mid(0, 10), std::make_shared<const std::vector<查詢列>>(t->列), 查詢格文, -1, t->寬.data()).行(2),
              不列入 ? u"22    零食類別  洋芋片  大包裝  5       未結款  12    2009年7月1日  5         "_qs
                     : u"22    零食類別  洋芋片  大包裝  5       1234.5  12    2009年7月1日  1239.5    "_qs);
  }
  const auto d = std::make_shared<const 每日清單>(讀取本月出售資料(2009, 7, {}));
  const auto rows = std::shared_ptr<const std::vector<查詢列>>(d, &d->列);
  EXPECT_EQ(行們(對齊清單(每日表頭(), rows, 每日格文, 日累計, d->寬.data())), 行們(對齊清單(每日表頭(), rows, 每日格文, 日累計)));
}

// The column boxes follow the columns that hold a text in some listed line.
TEST_F(記錄測試, ColumnsWithDataAreThoseOfTheListedLines) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "", "5", "1", "2009年7月1日", "", "A1", "") +
                                   行("2", "飲料", "綠茶", "大", "", "", "2009年7月1日", "未結帳", "A1", ""));
  auto 有 = [](const 查詢表& t, int k) { return ((t.有資料欄 >> k) & 1) != 0; };
  查詢表 t;
  讀取月份(2009, 7, false, t);
  EXPECT_TRUE(有(t, 欄規格));
  EXPECT_FALSE(有(t, 欄成本價));
  EXPECT_TRUE(有(t, 欄交易價));
  EXPECT_TRUE(有(t, 欄累積金額));
  const 查詢表 n = 查詢篩選(t, 欄品名, u"綠茶"_qs);
  EXPECT_TRUE(有(n, 欄規格));
  EXPECT_FALSE(有(n, 欄交易價));
  讀取月份(2009, 7, true, t);
  EXPECT_TRUE(有(查詢篩選(t, 欄品名, u"綠茶"_qs), 欄交易價)) << "未結款 is a text";
  EXPECT_FALSE(有(查詢篩選(t, 欄品名, u"紅茶"_qs), 欄規格));
  EXPECT_EQ(查詢篩選(t, 欄品名, u"咖啡"_qs).有資料欄, 0u) << "no line: no column";
}

// A year's running total goes on from month to month as the list shows it
// line by line: each sum from the text shown before it.
TEST_F(記錄測試, RunningTotalOverAYear) {
  QStringList 應為;
  double 值 = 0;
  for (int m = 1; m <= 12; ++m) {
    QString text;
    for (int i = 0; i < 3; ++i) {
      const QString 金額 = QString::number(m) + u'.' + QString::number(i * 3 + 1);
      text += 行("1", "飲料", "茶", "", 金額.toUtf8().constData(), "1", "2010年1月1日");
      應為 << numberText(值 + Val(金額));
      值 = Val(應為.back());
    }
    寫入(ds::出售記錄檔名(2010, m), text);
  }
  查詢表 t;
  ASSERT_FALSE(讀取整年(2010, false, t).損壞);
  EXPECT_EQ(欄(t, 欄累積金額), 應為);
  EXPECT_EQ(t.合計, 應為.back());
  EXPECT_EQ(t.合計, u"248.4"_qs);
}

// A quote inside a quoted field is damage: the lines before it are listed
// with their texts, the damaged line and the rest are not.
TEST_F(記錄測試, QuoteInsideAFieldEndsTheListBeforeIt) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "", "10", "1", "2009年7月1日") +
                                   u"\"2\",\"飲料\",\"王\"小明\",\"\",1,5,1,\"\",\"\",\"2009年7月1日\",\"\",\"\",\"\",\"A1\",43\r\n"_qs +
                                   行("3", "飲料", "綠茶", "", "20", "1", "2009年7月3日"));
  查詢表 t;
  const 讀取狀態 st = 讀取月份(2009, 7, false, t);
  EXPECT_TRUE(st.損壞);
  EXPECT_EQ(st.損壞行, 1);
  EXPECT_EQ(欄(t, 欄品名), QStringList{u"紅茶"_qs});
  const 每日清單 d = 讀取本月出售資料(2009, 7, {});
  EXPECT_TRUE(d.損壞);
  EXPECT_EQ(d.列.size(), 1u);
}

TEST_F(記錄測試, FileListNewestFirstAndYearAndEntryTexts) {
  寫入(ds::出售記錄檔名(2009, 3), QString());
  寫入(ds::出售記錄檔名(2010, 7), QString());
  寫入(ds::出售記錄檔名(2010, 10), QString());
  EXPECT_EQ(月份項目清單(2024),
            (QStringList{u"2010年10月出售記錄"_qs, u"2010年7月出售記錄"_qs, u"2009年3月出售記錄"_qs}));
  struct {
    QString text;
    int 年, 月;
  } const 項[] = {{u"2009年10月出售記錄"_qs, 2009, 10}, {u"2009年1月出售記錄"_qs, 2009, 1}, {u"2009年13月出售記錄"_qs, 0, 0},
                  {u"09年1月出售記錄"_qs, 0, 0},       {QString(), 0, 0}};
  for (const auto& c : 項) {
    int y = 0, m = 0;
    const bool ok = 解析月份項目(c.text, y, m);
    EXPECT_EQ(ok, c.年 != 0) << c.text.toStdString();
    if (ok) {
      EXPECT_EQ(std::make_pair(y, m), std::make_pair(c.年, c.月));
    }
  }
  EXPECT_EQ(年份文字(u"2009年"_qs), 2009);
  for (const QString& bad : {u"請選擇年份"_qs, u"209年"_qs, u"2009"_qs, u"20090年"_qs, u" 2009年"_qs})
    EXPECT_EQ(年份文字(bad), 0) << bad.toStdString();
}

TEST_F(記錄測試, DailyListingViewsDaysCategoriesAndTheClipboardText) {
  寫入(ds::出售記錄檔名(2009, 7), 行("1", "飲料", "紅茶", "大", "50", "1", "2009年7月1日") +
                                   行("2", "零食", "洋芋片", "", "100", "2", "2009年7月1日", "未結帳") +
                                   行("3", "文具", "筆", "", "7", "1", "不是日期") +
                                   行("4", "", "袋", "", "1", "1", "2009年7月2日"));
  每日條件 c;
  每日清單 d = 讀取本月出售資料(2009, 7, c);
  ASSERT_TRUE(d.讀取.read());
  EXPECT_EQ(d.種類, (std::set<QString>{u"飲料"_qs, u"零食"_qs, u"文具"_qs}));
  ASSERT_EQ(d.列.size(), 4u);
  EXPECT_EQ(d.列[1].每日格(日交易價), u"100 (月結)"_qs);
  EXPECT_EQ(d.列[1].每日格(日累計), u"150"_qs);
  c.查法 = 1;
  d = 讀取本月出售資料(2009, 7, c);
  EXPECT_EQ(d.列.size(), 3u);
  c.查法 = 2;
  d = 讀取本月出售資料(2009, 7, c);
  ASSERT_EQ(d.列.size(), 1u);
  EXPECT_EQ(d.列[0].每日格(日交易價), u"100"_qs);
  EXPECT_EQ(d.列[0].每日格(日累計), u"100"_qs);
  // A day: the line without a date is on no day; a category narrows too.
  c = 每日條件{};
  c.日 = 1;
  EXPECT_EQ(讀取本月出售資料(2009, 7, c).列.size(), 2u);
  c.種類 = u"飲料"_qs;
  d = 讀取本月出售資料(2009, 7, c);
  ASSERT_EQ(d.列.size(), 1u);
  EXPECT_EQ(d.種類.size(), 3u) << "the categories are the whole month's";

  // The clipboard: newest first, a TAB after every shown cell, CR LF.
  c = 每日條件{};
  c.日 = 1;
  d = 讀取本月出售資料(2009, 7, c);
  std::array<bool, 每日欄數> 顯示{};
  顯示[日品名] = 顯示[日交易價] = 顯示[日累計] = true;
  EXPECT_EQ(每日匯出文字(d, 顯示), u"名稱\t交易價\t累積金額\t\r\n洋芋片\t100 (月結)\t150\t\r\n紅茶\t50\t50\t\r\n"_qs);
  std::array<bool, 每日欄數> 無{};
  EXPECT_EQ(每日匯出文字(d, 無), u"\r\n\r\n\r\n"_qs);
  c.日 = 31;
  EXPECT_EQ(每日匯出文字(讀取本月出售資料(2009, 7, c), 顯示), QString()) << "no sales line: nothing";
}

TEST_F(記錄測試, TransactionsAreRunsOfTheSameNumberOnTheDay) {
  寫入(ds::出售記錄檔名(2009, 7), 行("0", "飲料", "茶", "", "1", "1", "2009年7月5日", "", "") +
                                   行("1", "飲料", "紅茶", "", "10", "1", "2009年7月5日", "", "B12") +
                                   行("x", "飲料", "別天", "", "10", "1", "2009年7月6日", "", "B12") +
                                   行("2", "飲料", "綠茶", "", "20", "2", "2009年7月5日", "未結帳", "B12") +
                                   行("3", "飲料", "奶茶", "", "30", "1", "2009年7月5日", "", "B13") +
                                   行("4", "飲料", "咖啡", "", "40", "1", "2009年7月5日", "", "B12"));
  const 每日交易 t = 讀取每日交易(2009, 7, 5, true);
  EXPECT_EQ(t.交易數, 4);
  std::vector<int> 編號, 序號;
  for (const 交易行& l : t.行) {
    編號.push_back(l.交易編號);
    序號.push_back(l.記錄序號);
  }
  EXPECT_EQ(編號, (std::vector<int>{1, 2, 2, 3, 4})) << "empty numbers at the start form a transaction of their own";
  EXPECT_EQ(序號, (std::vector<int>{0, 1, 3, 4, 5}));
  std::vector<int> 行號;
  const auto 格 = 交易表格(t, 2, &行號);
  ASSERT_EQ(格.size(), 3u);
  EXPECT_EQ(格[0], (QStringList{u"續號"_qs, u"條碼"_qs, u"品名"_qs, u"規格"_qs, u"數量"_qs, u"金額"_qs}));
  EXPECT_EQ(格[2], (QStringList{u"2"_qs, u"2"_qs, u"綠茶"_qs, QString(), u"2"_qs, u"月結"_qs}));
  EXPECT_EQ(行號, (std::vector<int>{1, 2}));
  EXPECT_EQ(讀取每日交易(2009, 7, 5, false).行[2].金額, u"20"_qs);
  EXPECT_EQ(讀取每日交易(2009, 7, 7, false).交易數, 0);
}

// ---- Deleting and returning ---------------------------------------------------------------

class 刪退測試 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    第一 = 行("1", "飲料", "紅茶", "大", "30", "1", "2009年7月1日");
    第二 = 行("2", "飲料", "綠茶", "中", "50", "2.5", "2009年7月1日");
    第三 = 行("3", "零食", "餅", "", "9", "1", "2009年7月2日");
    寫入(ds::出售記錄檔名(2009, 7), 第一 + 第二 + 第三);
  }
  ds::列出出售記錄 列出(int i) {
    查詢表 t;
    讀取月份(2009, 7, false, t);
    const 查詢列& r = t.列.at(static_cast<size_t>(i));
    return r.列出();
  }
  QString 第一, 第二, 第三;
};

TEST_F(刪退測試, DeletionRewritesTheMonthAndRefusesAStaleLine) {
  const ds::列出出售記錄 listed = 列出(1);
  const ds::列出出售記錄 stale = 列出(2);
  EXPECT_EQ(刪除記錄(listed), 動作結果::完成);
  檔案應為(ds::出售記錄檔名(2009, 7), 改寫行(第一) + 改寫行(第三));
  EXPECT_TRUE(訊息記錄.empty()) << "no done message";
  // The third line moved up: its old number now names nothing.
  EXPECT_EQ(刪除記錄(stale), 動作結果::記錄已變更);
  EXPECT_EQ(訊息記錄.size(), 1u);
  檔案應為(ds::出售記錄檔名(2009, 7), 改寫行(第一) + 改寫行(第三));
}

TEST_F(刪退測試, ReturnLowersTheSoldCountAndCreditsTheLinkedLots) {
  using shoptest::商品行;
  using shoptest::庫存行;
  const QString 商品 = 商品行({u"2"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"5"_qs, u"20"_qs, {}, {}, {}, {}, {},
                               u"10"_qs, {}, {}, {}, {u"茶葉綠茶中"_qs, u"杯子紙杯"_qs}});
  寫入(ds::出售設定檔, 商品);
  寫入(ds::庫存商品檔, 庫存行({u"A"_qs, u"茶葉"_qs, u"綠茶"_qs, u"中"_qs, {}, {}, u"4"_qs}) +
                           庫存行({u"B"_qs, u"杯子"_qs, u"紙杯"_qs, {}, {}, {}, u"1"_qs}) +
                           庫存行({u"C"_qs, u"茶葉"_qs, u"綠茶"_qs, u"中"_qs, {}, {}, u"9"_qs}));
  ASSERT_TRUE(ds::讀取出售設定());
  ASSERT_TRUE(ds::讀取庫存資料());
  EXPECT_EQ(退回記錄(列出(1)), 動作結果::完成);
  檔案應為(ds::出售記錄檔名(2009, 7), 改寫行(第一) + 改寫行(第三));
  檔案應為(ds::出售設定檔, 商品行({u"2"_qs, u"飲料"_qs, u"綠茶"_qs, u"中"_qs, u"5"_qs, u"20"_qs, {}, {}, {}, {}, {},
                                  u"7.5"_qs, {}, {}, {}, {u"茶葉綠茶中"_qs, u"杯子紙杯"_qs}}));
  檔案應為(ds::庫存商品檔, 庫存行({u"A"_qs, u"茶葉"_qs, u"綠茶"_qs, u"中"_qs, {}, {}, u"6.5"_qs}) +
                               庫存行({u"B"_qs, u"杯子"_qs, u"紙杯"_qs, {}, {}, {}, u"3.5"_qs}) +
                               庫存行({u"C"_qs, u"茶葉"_qs, u"綠茶"_qs, u"中"_qs, {}, {}, u"9"_qs}));
  ASSERT_EQ(標題(), QStringList{u"完成提示"_qs});
  EXPECT_EQ(訊息記錄.back().文字, u"完成出售退貨紀錄"_qs);
}

TEST_F(刪退測試, ReturnWithoutAGoodsRecordSaysTheSoldCountStaysBeforeDone) {
  using shoptest::庫存行;
  寫入(ds::出售設定檔, QString());
  寫入(ds::庫存商品檔, 庫存行({u"A"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, {}, {}, u"4"_qs}));
  ASSERT_TRUE(ds::讀取庫存資料());
  EXPECT_EQ(退回記錄(列出(0)), 動作結果::完成);
  檔案應為(ds::出售記錄檔名(2009, 7), 改寫行(第二) + 改寫行(第三));
  檔案應為(ds::庫存商品檔, 庫存行({u"A"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, {}, {}, u"5"_qs}));
  ASSERT_EQ(標題(), (QStringList{u"錯誤提示"_qs, u"完成提示"_qs}));
  EXPECT_EQ(訊息記錄[0].文字, u"查無相對印的 出售資料 無法完成 [出售數量] 退回動作"_qs);
}

TEST_F(刪退測試, AStaleReturnChangesNoFile) {
  using shoptest::庫存行;
  寫入(ds::出售設定檔, QString());
  寫入(ds::庫存商品檔, 庫存行({u"A"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, {}, {}, u"4"_qs}));
  ASSERT_TRUE(ds::讀取庫存資料());
  ds::列出出售記錄 listed = 列出(0);
  listed.記錄.數量 = u"3"_qs;  // the file says 1
  EXPECT_EQ(退回記錄(listed), 動作結果::記錄已變更);
  檔案應為(ds::出售記錄檔名(2009, 7), 第一 + 第二 + 第三);
  檔案應為(ds::庫存商品檔, 庫存行({u"A"_qs, u"飲料"_qs, u"紅茶"_qs, u"大"_qs, {}, {}, u"4"_qs}));
  EXPECT_FALSE(標題().contains(u"完成提示"_qs));
  // A year line has no line number: nothing happens.
  listed.記錄序號 = -1;
  EXPECT_EQ(刪除記錄(listed), 動作結果::失敗);
}

}  // namespace
}  // namespace sales_records
