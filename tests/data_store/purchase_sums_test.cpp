// The month file's summary for the purchases tables: read straight from the
// bytes, it must give what the record reader gives for every file, the
// plain ones the writers make and the odd ones hand edits leave.
#include "data_store/purchase_sums.h"
#include "fixture.h"
#include "targets.h"

namespace data_store::testing {
namespace {

// A line of quoted fields #1 to #11 and the bare mark, as the writers put it.
QByteArray 行(const QString& 廠商, const QString& 名稱, const QString& 量, const QString& 金額, const QString& 方式) {
  return platform::cp950::encode(u"\""_qs + 廠商 + u"\",\"2026年3月5日\",\"飲料\",\""_qs + 名稱 + u"\",\"瓶\",\"10\",\""_qs +
                                 量 + u"\",\""_qs + 金額 + u"\",\""_qs + 方式 + u"\",\"\",\"\",35\r\n"_qs);
}

QByteArray 位元組(const char* s) { return platform::cp950::encode(QString::fromUtf8(s)); }

// The summary and the record reader agree on the bytes (the fuzz target's
// rule, which compares every record).
void 同讀(const QByteArray& 檔) { EXPECT_EQ(fuzz::試讀(u"purchases"_qs, 檔), QString()); }

TEST(進貨摘要, PlainAndOddFilesReadAsTheRecordReaderReadsThem) {
  const QByteArray 甲 = 行(u"甲商"_qs, u"茶"_qs, u"2"_qs, u"20"_qs, u"月結"_qs);
  const QByteArray 乙 = 行(u"乙商"_qs, u"水"_qs, u"1.5"_qs, u"7.25"_qs, u"現金"_qs);
  const struct {
    const char* 名;
    QByteArray 檔;
  } 表[] = {
      {"empty", {}},
      {"plain", 甲 + 乙 + 甲},
      {"blank lines, bare CR and LF ends, end marks", "\r\n  \r\n" + 甲.chopped(2) + "\r" + 乙.chopped(2) + "\n\x1a" + 甲 + "\x1a\x1a"},
      {"last line without its end", 甲 + 乙.chopped(2)},
      {"bare fields with blanks", 位元組(" 甲商 ,x,y,z,w,10, 2 , 20 ,月結 ,,,35\r\n甲商,x,y,z,w,10,002,1e1,月結,,,35\r\n")},
      {"same supplier quoted and bare", 甲 + 位元組("甲商,x,y,z,w,10,1,1,其他,,,35\r\n")},
      {"comma inside quotes, text after a closing quote", 位元組("\"甲,商\",x,y,z,w,10,1,1,\"月結\"x,,,35\r\n")},
      {"quote inside a bare field", 位元組("甲\"商,x,y,z,w,10,1,1,月結,,,35\r\n")},
      {"quote inside a quoted field, records after it", 甲 + 位元組("\"王\"小明\",x,y,z,w,10,1,1,\"月\"結\",,,35\r\n") + 乙},
      {"blanks before quotes", 位元組(" \"甲商\", \"x\",y,z,w,10, \"2\",\t\"20\", \"月結\",,,35\r\n")},
      {"numbers Val reads its own way", 位元組("甲,x,y,z,w,1,-5,\"1 234\",現金,,,35\r\n甲,x,y,z,w,1,1234567890123456789,&H10,現金,,,35\r\n")},
      {"ways that are not quite the two", 位元組("甲,x,y,z,w,1,1,1,\"月結 \",,,35\r\n甲,x,y,z,w,1,1,1,月結  ,,,35\r\n甲,x,y,z,w,1,1,1,,,,35\r\n")},
      {"a lone high byte before a quote", "\"\xa4\",x,y,z,w,1,1,1,\"\xa4\",,,35\r\n" + 甲},
      {"eleven fields on line 2", 甲 + 位元組("甲,x,y,z,w,1,1,1,月結,,35\r\n") + 乙},
      {"thirteen fields on line 3", 甲 + 乙 + 位元組("甲,x,y,z,w,1,1,1,月結,,,35,\r\n")},
      {"quote open at the end", 甲 + 位元組("\"甲,x")},
      {"line end inside quotes", 甲 + 位元組("\"甲\r\n商\",x,y,z,w,1,1,1,月結,,,35\r\n")},
      {"blank line inside a record's quotes", 位元組("\"甲\r\n\r\n\",x,y,z,w,1,1,1,月結,,,35\r\n")},
  };
  for (const auto& c : 表) {
    SCOPED_TRACE(c.名);
    同讀(c.檔);
  }
}

// Fields and quotes at every place against the 64-byte blocks the summary
// reads in: a padded name moves every later byte one place at a time.
TEST(進貨摘要, EveryByteOffsetOfTheFieldsReadsAlike) {
  for (int 長 = 0; 長 < 140; ++長) {
    SCOPED_TRACE(長);
    const QString 名 = QString(長, u'名');
    QByteArray 檔 = 行(u"甲商"_qs, 名, u"3"_qs, u"12.5"_qs, u"月結"_qs) + 行(u"乙"_qs, QString(長, u'x'), u"1"_qs, u"1"_qs, u"現金"_qs);
    同讀(檔);
    同讀(檔 + 位元組("\"甲,x,y,z,w,1,1,1,月結,,,35\r\n"));  // damage after the shifted lines
    同讀(檔.chopped(2));
  }
}

TEST(進貨摘要, SuppliersOnceInOrderOfFirstAppearanceWithTheirNumbers) {
  const 進貨摘要 s = 解讀進貨摘要(行(u"乙商"_qs, u"a"_qs, u"2"_qs, u"10"_qs, u"月結"_qs) +
                                  行(u""_qs, u"b"_qs, u"1"_qs, u"3.5"_qs, u"現金"_qs) +
                                  位元組("乙商,x,y,z,w,1,4,0.25,其他,,,35\r\n"));
  EXPECT_TRUE(s.讀取.read());
  EXPECT_FALSE(s.損壞);
  ASSERT_EQ(s.廠商們, (std::vector<QString>{u"乙商"_qs, u""_qs}));
  ASSERT_EQ(s.記錄.size(), 3u);
  EXPECT_EQ(s.記錄[0].廠商, 0);
  EXPECT_EQ(s.記錄[1].廠商, 1);
  EXPECT_EQ(s.記錄[2].廠商, 0);
  EXPECT_EQ(s.記錄[1].金額, 3.5);
  EXPECT_EQ(s.記錄[2].進貨量, 4);
  EXPECT_EQ(s.記錄[0].方式, 進貨摘要::月結);
  EXPECT_EQ(s.記錄[1].方式, 進貨摘要::現金);
  EXPECT_EQ(s.記錄[2].方式, 進貨摘要::其他);
}

// A hand-edited quote inside a field: the summary tells the damage at its
// line, as the month file's reader does, yet reads the record whole and
// every record after it.
TEST(進貨摘要, AQuoteInsideAFieldIsDamageYetTheRecordIsWhole) {
  const 進貨摘要 s = 解讀進貨摘要(行(u"甲商"_qs, u"a"_qs, u"2"_qs, u"10"_qs, u"月結"_qs) +
                                  位元組("\"王\"小明\",x,y,z,w,1,4,0.25,\"月\"結\",,,35\r\n") +
                                  行(u"乙商"_qs, u"b"_qs, u"1"_qs, u"3.5"_qs, u"現金"_qs));
  EXPECT_TRUE(s.損壞);
  EXPECT_EQ(s.損壞行, 2);
  EXPECT_EQ(s.廠商們, (std::vector<QString>{u"甲商"_qs, u"王小明"_qs, u"乙商"_qs}));
  ASSERT_EQ(s.記錄.size(), 3u);
  EXPECT_EQ(s.記錄[1].方式, 進貨摘要::月結);
  EXPECT_EQ(s.記錄[1].進貨量, 4);
}

class 進貨摘要檔 : public 資料夾測試 {
 protected:
  void SetUp() override {
    資料夾測試::SetUp();
    platform::makeFolder(進貨資料夾);
  }
};

// A summary is still the file's only while the file holds the bytes it was
// read from: any change (in place to the same size too, an append, a new
// or removed file) shows.
TEST_F(進貨摘要檔, StillTheFilesOnlyWhileItHoldsTheSameBytes) {
  const QString 檔 = 進貨記錄檔名(2026, 3);
  const QByteArray 原 = 行(u"甲"_qs, u"茶"_qs, u"1"_qs, u"1"_qs, u"月結"_qs);
  const 進貨摘要 無 = 讀取進貨摘要(2026, 3);
  EXPECT_TRUE(無.讀取.absent());
  EXPECT_TRUE(仍是(無, 2026, 3));
  ASSERT_TRUE(platform::replaceFile(檔, 原).ok);
  EXPECT_FALSE(仍是(無, 2026, 3));
  const 進貨摘要 讀 = 讀取進貨摘要(2026, 3);
  EXPECT_TRUE(讀.讀取.read());
  EXPECT_TRUE(仍是(讀, 2026, 3));
  ASSERT_TRUE(platform::replaceFile(檔, 原).ok);  // another file, the same bytes
  EXPECT_TRUE(仍是(讀, 2026, 3));
  QByteArray 改 = 原;
  改[改.indexOf(",\"1\",") + 2] = '2';
  {
    QFile f(platform::path(檔));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(改), 改.size());
  }
  EXPECT_FALSE(仍是(讀, 2026, 3));
  const 進貨摘要 再 = 讀取進貨摘要(2026, 3);
  ASSERT_TRUE(platform::appendFile(檔, 原).ok);
  EXPECT_FALSE(仍是(再, 2026, 3));
  const 進貨摘要 加後 = 讀取進貨摘要(2026, 3);
  EXPECT_EQ(加後.記錄.size(), 2u);
  ASSERT_TRUE(platform::deleteFile(檔).ok);
  EXPECT_FALSE(仍是(加後, 2026, 3));
}

}  // namespace
}  // namespace data_store::testing
