// Month sales files: appending a sale, reading, changing, splitting and
// removing a line by its record number.
#include "data_store/sales_files.h"
#include "fixture.h"

#include <QFile>

namespace data_store::testing {
namespace {

using platform::Currency;

// A line as the checkout writes it.
QString 出售行(const QString& code, const QString& amount, const QString& qty,
               const QString& serial = u"C12"_qs) {
  return shoptest::出售行({code, u"飲料"_qs, u"品"_qs + code, u"瓶"_qs, u"12.5"_qs, amount, qty, u"a.jpg"_qs,
                          QString(), u"2024年3月5日"_qs, QString(), QString(), QString(), serial});
}
// The same line after a rewrite.
QString 改寫行(const QString& code, const QString& amount, const QString& qty,
               const QString& serial = u"C12"_qs, const QString& name = QString()) {
  return shoptest::出售行({code, u"飲料"_qs, name.isEmpty() ? u"品"_qs + code : name, u"瓶"_qs, u"12.5"_qs, amount,
                          qty, QString(), QString(), u"2024年3月5日"_qs, QString(), QString(), QString(), serial,
                          u"50"_qs});
}

class 出售記錄測試 : public 資料夾測試 {
 protected:
  const QString 月檔 = 出售記錄檔名(2024, 3);
  void 五行() {
    寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs) +
                   出售行(u"C"_qs, u"300"_qs, u"3"_qs) + 出售行(u"D"_qs, u"400"_qs, u"4"_qs) +
                   出售行(u"E"_qs, u"500"_qs, u"5"_qs));
  }
  出售記錄 第(int n) { return 讀取出售記錄檔(2024, 3).記錄.at(static_cast<size_t>(n)); }
};

TEST_F(出售記錄測試, FileNameHasNoLeadingZeros) {
  EXPECT_EQ(出售記錄檔名(2024, 3), u"\\出售資料\\2024年3月出售記錄.bat"_qs);
  EXPECT_EQ(出售記錄檔名(2009, 10), u"\\出售資料\\2009年10月出售記錄.bat"_qs);
}

TEST_F(出售記錄測試, CheckoutAppendsItsLinesInOneGo) {
  出售記錄 r;
  r.條碼編號 = u"A"_qs;
  r.物品類別 = u"飲料"_qs;
  r.商品名稱 = u"品A"_qs;
  r.規格名稱 = u"瓶"_qs;
  r.進貨價 = u"12.50"_qs;
  r.出售金額 = u"100"_qs;
  r.數量 = u"1"_qs;
  r.圖檔名稱 = u"a.jpg"_qs;
  r.出售日期 = u"2024年3月5日"_qs;
  r.交易序號 = u"C12"_qs;
  出售記錄 s = r;
  s.條碼編號 = u"B"_qs;
  s.商品名稱 = u"品B"_qs;
  s.出售金額 = u"200"_qs;
  s.數量 = u"2"_qs;
  ASSERT_TRUE(新增出售記錄(2024, 3, {r, s}));
  檔案應為(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs));
  // A file whose last line lost its line end does not swallow the next sale.
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs).chopped(2));
  ASSERT_TRUE(新增出售記錄(2024, 3, {s}));
  檔案應為(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs));
}

// The bytes this process has read so far.
double 已讀位元組() {
  QFile f(u"/proc/self/io"_qs);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("rchar:")) return line.mid(6).trimmed().toDouble();
  return -1;
}

// A sale costs the same on the last day of a month as on the first: its
// append reads no more than the file's first and last few KB, whatever the
// month holds, and nothing of a file the program read or wrote itself.
TEST_F(出售記錄測試, AnAppendReadsOnlyTheLastBytesOfTheMonth) {
  QString 行們;
  for (int i = 0; i < 20000; ++i) 行們 += 出售行(QString::number(4710000 + i), u"100"_qs, u"1"_qs);
  寫入(月檔, 行們);
  ASSERT_GT(platform::fileSize(月檔), 1'500'000);
  ASSERT_GE(已讀位元組(), 0) << "no /proc/self/io";
  const std::vector<出售記錄> 一筆{第(0)};
  {
    // Another program's line after the program's read.
    QFile f(platform::path(月檔));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(platform::cp950::encode(出售行(u"X"_qs, u"1"_qs, u"1"_qs)));
  }
  double 前 = 已讀位元組();
  ASSERT_TRUE(新增出售記錄(2024, 3, 一筆));
  EXPECT_LT(已讀位元組() - 前, 64 * 1024) << "a month another program wrote: its first bytes and its end";
  for (int i = 0; i < 3; ++i) {
    前 = 已讀位元組();
    ASSERT_TRUE(新增出售記錄(2024, 3, 一筆));
    EXPECT_LT(已讀位元組() - 前, 16 * 1024) << "after the program's own append: its end only";
  }
  EXPECT_EQ(讀取出售記錄檔(2024, 3).記錄.size(), 20005u);
}

TEST_F(出售記錄測試, ReadingGivesEveryLineUntilDamage) {
  EXPECT_TRUE(讀取出售記錄檔(2024, 3).讀取.absent());
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + u"\"cut\",\"short\"\r\n"_qs +
                 出售行(u"B"_qs, u"200"_qs, u"2"_qs));
  出售記錄檔 f = 讀取出售記錄檔(2024, 3);
  EXPECT_TRUE(f.讀取.read());
  EXPECT_TRUE(f.損壞);
  ASSERT_EQ(f.記錄.size(), 1u);
  EXPECT_EQ(f.記錄[0].進貨價, u"12.5"_qs);
  EXPECT_EQ(f.記錄[0].交易序號, u"C12"_qs);
  EXPECT_EQ(f.記錄[0].格式碼, u"43"_qs);

  // Line by line, and into the memory of an earlier read.
  QStringList seen;
  出售記錄檔 g = 逐筆讀取出售記錄檔(2024, 3, [&](const 出售記錄& r, int n) {
    seen << QString::number(n) + r.條碼編號 + r.出售金額;
  });
  EXPECT_TRUE(g.損壞);
  EXPECT_EQ(seen, QStringList{u"0A100"_qs});
  寫入(月檔, 出售行(u"B"_qs, u"200"_qs, u"2"_qs));
  讀取出售記錄檔(2024, 3, f);
  EXPECT_FALSE(f.損壞);
  ASSERT_EQ(f.記錄.size(), 1u);
  EXPECT_EQ(f.記錄[0].條碼編號, u"B"_qs);
}

// Lines read with their fields found but not decoded: each field reads as
// the full read reads it, with the same record numbers, damage and line
// count; the reader first tells of the whole file, when it is there.
TEST_F(出售記錄測試, SlicedLinesReadAsTheFullReadReadsThem) {
  EXPECT_FALSE(切片讀取出售記錄檔(2024, 3, [](const platform::RecordReader&) { ADD_FAILURE(); },
                                 [](const platform::RecordSlices&, int) { ADD_FAILURE(); }).讀取.read());
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs, QString()) +
                 u"\"C\",\"飲料\",\"品\"C\",\"瓶\",12.5,300,3,\"\",\"\",\"2024年3月5日\",\"\",\"\",\"\",\"C12\",43\r\n"_qs +
                 出售行(u"D"_qs, u"400"_qs, u"4"_qs));
  const 出售記錄檔 full = 讀取出售記錄檔(2024, 3);
  ASSERT_EQ(full.記錄.size(), 2u);
  qsizetype 行數 = -1;
  std::vector<int> 序號;
  const 出售記錄檔 f = 切片讀取出售記錄檔(
      2024, 3, [&](const platform::RecordReader& r) { 行數 = r.lineCount(); },
      [&](const platform::RecordSlices& 欄, int n) {
        序號.push_back(n);
        const 出售記錄& r = full.記錄.at(static_cast<size_t>(n));
        const QString* 應為[] = {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.進貨價,
                                 &r.出售金額, &r.數量,     &r.圖檔名稱, &r.備用,     &r.出售日期,
                                 &r.月結客戶名稱, &r.結帳狀況, &r.會員鍵, &r.交易序號, &r.格式碼};
        ASSERT_EQ(欄.size(), 15);
        for (int k = 0; k < 15; ++k) EXPECT_EQ(欄.text(k), *應為[k]) << n << " field " << k;
      });
  EXPECT_TRUE(f.讀取.read());
  EXPECT_TRUE(f.損壞) << "a quote inside a field is damage";
  EXPECT_EQ(行數, 4);
  EXPECT_EQ(序號, (std::vector<int>{0, 1}));
}

// Only the lines whose field holds the value come back, with their record
// numbers; a broken line among the others still stops the reading.
TEST_F(出售記錄測試, LinesOfOneValueComeWithTheirNumbersAndDamageStillStops) {
  QStringList seen;
  auto 讀 = [&] {
    seen.clear();
    return 逐筆讀取出售記錄檔(2024, 3, 13, u"S1"_qs, [&](const 出售記錄& r, int n) {
      seen << QString::number(n) + r.條碼編號 + r.出售金額;
    });
  };
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs, u"S2"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs, u"S1"_qs) +
                 出售行(u"C"_qs, u"300"_qs, u"3"_qs, u"S11"_qs) + 出售行(u"D"_qs, u"400"_qs, u"4"_qs, u"S1"_qs));
  出售記錄檔 g = 讀();
  EXPECT_FALSE(g.損壞);
  EXPECT_EQ(seen, (QStringList{u"1B200"_qs, u"3D400"_qs}));
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs, u"S1"_qs) + u"\"X\",\"飲料\",\"S2\"\r\n"_qs +
                 出售行(u"B"_qs, u"200"_qs, u"2"_qs, u"S1"_qs));
  g = 讀();
  EXPECT_TRUE(g.損壞);
  EXPECT_EQ(seen, QStringList{u"0A100"_qs});
}

TEST_F(出售記錄測試, RemovingRecordZeroMovesTheOthersUp) {
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"\"200\""_qs, u"2"_qs) +
                 出售行(u"C"_qs, u"300"_qs, u"3"_qs));
  EXPECT_EQ(刪除出售記錄(2024, 3, 0), 改寫結果::完成);
  // Every rewrite: numbers bare, #8 and #9 empty, mark 50.
  檔案應為(月檔, 改寫行(u"B"_qs, u"200"_qs, u"2"_qs) + 改寫行(u"C"_qs, u"300"_qs, u"3"_qs));
  EXPECT_FALSE(platform::fileExists(出售暫存檔));
  EXPECT_TRUE(訊息記錄.empty());
}

// Kept lines are written as a rewrite writes them however they lay in the
// file (blanks, bare texts, quoted or untidy numbers, a tab), and those
// already lying so (a character of a user-defined area too, and a byte that
// reads as no character, kept as it is) come out as they stood; both in the
// common form and in the
// member window's, which keeps #8 and #9.
TEST_F(出售記錄測試, KeptLinesAreWrittenAsTheRewriteWritesThemHoweverTheyLay) {
  auto cp = [](const QString& s) { return platform::cp950::encode(s); };
  const QByteArray 尾 = cp(u",\"a.jpg\",\"x\",\"2024年3月5日\",\"\",\"\",\"\",\"C12\",43\r\n"_qs);
  const QByteArray 罕字 = QByteArray("\xFA\x40", 2);  // first user-defined character
  QByteArray 檔;
  檔 += cp(u" \"A\" ,\"飲料\", \"品A\",\"瓶\",12.5,100,1"_qs) + 尾;
  檔 += cp(u"B,飲料,品B,瓶,\"12.5\", 0200 ,1.50"_qs) + 尾;
  檔 += cp(u"\"C\",\"飲料\",\"品\tC\",\"瓶\",12.5,300,abc"_qs) + 尾;
  檔 += "\"D\",\"" + cp(u"飲料"_qs) + "\",\"\xFF\",\"" + cp(u"瓶"_qs) + "\",12.5,400,4" + 尾;
  檔 += cp(u"\"X\",\"飲料\",\"品X\",\"瓶\",12.5,1,1"_qs) + 尾;
  檔 += "\"E\",\"" + cp(u"飲料"_qs) + "\",\"" + 罕字 + "\",\"" + cp(u"瓶"_qs) + "\",12.5,500,5" + 尾;
  const QList<QByteArray> 欄前 = {"\"A\",\"" + cp(u"飲料"_qs) + "\",\"" + cp(u"品A"_qs) + "\",\"" + cp(u"瓶"_qs) + "\",12.5,100,1",
                                 "\"B\",\"" + cp(u"飲料"_qs) + "\",\"" + cp(u"品B"_qs) + "\",\"" + cp(u"瓶"_qs) + "\",12.5,200,1.5",
                                 "\"C\",\"" + cp(u"飲料"_qs) + "\",\"" + cp(u"品\tC"_qs) + "\",\"" + cp(u"瓶"_qs) + "\",12.5,300,0",
                                 "\"D\",\"" + cp(u"飲料"_qs) + "\",\"\xFF\",\"" + cp(u"瓶"_qs) + "\",12.5,400,4",
                                 "\"E\",\"" + cp(u"飲料"_qs) + "\",\"" + 罕字 + "\",\"" + cp(u"瓶"_qs) + "\",12.5,500,5"};
  const QByteArray 日期後 = cp(u",\"2024年3月5日\",\"\",\"\",\"\",\"C12\","_qs);
  for (const 出售改寫格式 格式 : {出售改寫格式::一般, 出售改寫格式::會員視窗}) {
    const bool 會員 = 格式 == 出售改寫格式::會員視窗;
    SCOPED_TRACE(會員);
    寫入位元組(月檔, 檔);
    檔案改寫 改寫;
    ASSERT_EQ(準備刪除出售記錄(2024, 3, 4, nullptr, 改寫, 格式), 改寫結果::完成);
    QByteArray 應為;
    for (const QByteArray& 欄 : 欄前) 應為 += 欄 + (會員 ? ",\"a.jpg\",\"x\"" : ",\"\",\"\"") + 日期後 + (會員 ? "42" : "50") + "\r\n";
    EXPECT_EQ(改寫.內容.toHex(' ').toStdString(), 應為.toHex(' ').toStdString());
  }
}

TEST_F(出售記錄測試, SplitChangeWritesTheKeptPartThenTheChangedLine) {
  五行();
  QString flag = u"YES"_qs;
  ASSERT_EQ(修改出售記錄(flag, 2024, 3, 2, u"X"_qs, u"飲料"_qs, u"換品"_qs, u"瓶"_qs,
                        Currency::fromDouble(150), 1, Currency::fromDouble(200), 2),
            改寫結果::完成);
  EXPECT_EQ(flag, QString());
  檔案應為(月檔, 改寫行(u"A"_qs, u"100"_qs, u"1"_qs) + 改寫行(u"B"_qs, u"200"_qs, u"2"_qs) +
                     改寫行(u"C"_qs, u"200"_qs, u"2"_qs) +
                     改寫行(u"X"_qs, u"150"_qs, u"1"_qs, u"C12"_qs, u"換品"_qs) +
                     改寫行(u"D"_qs, u"400"_qs, u"4"_qs) + 改寫行(u"E"_qs, u"500"_qs, u"5"_qs));
}

TEST_F(出售記錄測試, ChangeInPlaceKeepsCostDateAndSerialAndDecimalQuantity) {
  五行();
  QString flag = u"NO"_qs;
  ASSERT_EQ(修改出售記錄(flag, 2024, 3, 1, u"B"_qs, u"飲料"_qs, u"品B"_qs, u"瓶"_qs,
                        Currency::fromDouble(12.5), 1.5, Currency(), 0),
            改寫結果::完成);
  EXPECT_EQ(flag, u"NO"_qs);
  出售記錄 r = 第(1);
  EXPECT_EQ(r.出售金額, u"12.5"_qs);
  EXPECT_EQ(r.數量, u"1.5"_qs);
  EXPECT_EQ(r.進貨價, u"12.5"_qs);
  EXPECT_EQ(r.出售日期, u"2024年3月5日"_qs);
  EXPECT_EQ(讀取出售記錄檔(2024, 3).記錄.size(), 5u);
}

TEST_F(出售記錄測試, NothingChangesWhenTheRecordIsNotTheListedOne) {
  五行();
  const QByteArray before = 位元組(月檔);
  出售記錄 listed = 第(3);

  // Beyond the last record: not found, the file untouched.
  EXPECT_EQ(刪除出售記錄(2024, 3, 5, &listed), 改寫結果::找不到記錄);
  // The line at that number is another one now.
  EXPECT_EQ(刪除出售記錄(2024, 3, 2, &listed), 改寫結果::記錄不符);
  QString flag = u"YES"_qs;
  出售記錄 changedQty = listed;
  changedQty.數量 = u"3"_qs;
  EXPECT_EQ(修改出售記錄(flag, 2024, 3, 3, u"X"_qs, u"飲料"_qs, u"換品"_qs, u"瓶"_qs,
                        Currency::fromDouble(1), 1, Currency(), 0, &changedQty),
            改寫結果::記錄不符);
  EXPECT_EQ(flag, u"YES"_qs);
  EXPECT_EQ(刪除出售記錄(2023, 3, 0), 改寫結果::找不到記錄);  // no such file
  EXPECT_EQ(位元組(月檔), before);
  ASSERT_EQ(訊息記錄.size(), 4u);
  for (const 訊息& m : 訊息記錄) EXPECT_EQ(m.標題, u"錯誤提示"_qs);

  // The listed line itself, quoted numbers and all, matches.
  listed.出售金額 = u"400.0"_qs;
  EXPECT_EQ(刪除出售記錄(2024, 3, 3, &listed), 改寫結果::完成);
  EXPECT_EQ(讀取出售記錄檔(2024, 3).記錄.size(), 4u);
}

TEST_F(出售記錄測試, DamagedFileIsNotRewritten) {
  寫入(月檔, 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + u"\"cut\",\"short\"\r\n"_qs);
  const QByteArray before = 位元組(月檔);
  EXPECT_EQ(刪除出售記錄(2024, 3, 0), 改寫結果::檔案損壞);
  EXPECT_EQ(位元組(月檔), before);
  QString flag;
  EXPECT_EQ(修改出售記錄(flag, 2024, 3, 0, u"X"_qs, u"飲料"_qs, u"換品"_qs, u"瓶"_qs,
                        Currency::fromDouble(150), 1, Currency(), 0),
            改寫結果::檔案損壞);
  EXPECT_EQ(位元組(月檔), before);
  // Both tell the user, naming the file, as every refused rewrite does.
  ASSERT_EQ(訊息記錄.size(), 2u);
  for (const auto& m : 訊息記錄) {
    EXPECT_EQ(m.旗標, platform::vbCritical);
    EXPECT_TRUE(m.文字.contains(u"2024年3月出售記錄.bat"_qs)) << m.文字.toStdString();
  }
}

TEST_F(出售記錄測試, FailedRewriteLeavesTheFile) {
  五行();
  const QByteArray before = 位元組(月檔);
  設為唯讀(月檔);
  EXPECT_EQ(刪除出售記錄(2024, 3, 0), 改寫結果::寫入失敗);
  EXPECT_EQ(位元組(月檔), before);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
}

// A change of a line prepared from a read of the month file goes only over
// that file: another program's append after the read is not written over,
// the user is told the file changed, and a change prepared afresh keeps the
// appended line.
TEST_F(出售記錄測試, ARewriteGoesOnlyOverTheFileItWasMadeFrom) {
  五行();
  for (const bool 刪除 : {true, false}) {
    SCOPED_TRACE(刪除 ? "removal" : "change");
    auto 準備 = [&](檔案改寫& w) {
      const 出售記錄 原 = 第(1);
      return 刪除 ? 準備刪除出售記錄(2024, 3, 1, &原, w)
                  : 準備修改出售記錄(u"NO"_qs, 2024, 3, 1, u"B"_qs, u"飲料"_qs, u"品B"_qs, u"瓶"_qs,
                                     Currency::fromText(u"150"_qs), 1, Currency(), 0, &原, w);
    };
    檔案改寫 w;
    ASSERT_EQ(準備(w), 改寫結果::完成);
    ASSERT_TRUE(w.讀取戳記.has_value());
    // Another program's sale after the read.
    const QString 五 = 出售行(u"A"_qs, u"100"_qs, u"1"_qs) + 出售行(u"B"_qs, u"200"_qs, u"2"_qs) +
                      出售行(u"C"_qs, u"300"_qs, u"3"_qs) + 出售行(u"D"_qs, u"400"_qs, u"4"_qs) +
                      出售行(u"E"_qs, u"500"_qs, u"5"_qs);
    寫入(月檔, 五 + 出售行(u"F"_qs, u"600"_qs, u"6"_qs));
    const QByteArray 他寫 = platform::readAll(月檔);
    訊息記錄.clear();
    EXPECT_FALSE(寫入檔案(w));
    EXPECT_EQ(platform::readAll(月檔), 他寫);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(訊息記錄[0].文字.contains(u"已經被其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
    // Prepared again from what is there now, the change keeps F.
    檔案改寫 again;
    ASSERT_EQ(準備(again), 改寫結果::完成);
    EXPECT_TRUE(寫入檔案(again));
    const 出售記錄檔 f = 讀取出售記錄檔(2024, 3);
    ASSERT_EQ(f.記錄.size(), 刪除 ? 5u : 6u);
    EXPECT_EQ(f.記錄.back().條碼編號, u"F"_qs);
    五行();
  }
}

}  // namespace
}  // namespace data_store::testing
