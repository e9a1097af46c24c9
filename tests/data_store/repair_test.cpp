// The repair of damaged data files: what a line must be to be kept, what is
// written back, and when nothing is written.
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/repair.h"
#include "data_store/print_store.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "fixture.h"

#include <functional>

namespace data_store::testing {
namespace {

using 修復測試 = 資料夾測試;

QString 空欄(int n) {
  QStringList f(n);
  return f.join(u',') + u"\r\n"_qs;
}

TEST_F(修復測試, MonthFileKeepsLinesOf15PartsWithTheirBlanksAndMark42) {
  const QString 月檔 = 出售記錄檔名(2024, 3);
  寫入(月檔,
       u"\"A\",\"飲料\",\"綠 茶\",\"瓶\",12.5,100,1,\"a.jpg\",\"\",\"2024年3月5日\",\"\",\"\",\"\",\"C1\",43\r\n"_qs
       u"\r\n"_qs                                            // empty line: skipped
       u"\"B\",\"飲料\",\"cut\"\r\n"_qs                        // too few parts: dropped
       u"\"C\",\"a,b\",\"x\",\"瓶\",1,2,3,\"\",\"\",\"d\",\"\",\"\",\"\",\"C2\",43\r\n"_qs  // comma: 16 parts
       + 空欄(15));                                           // all empty: still 15 parts
  const QByteArray damaged = 位元組(月檔);
  EXPECT_THROW(修復出售記錄(2024, 3), platform::ProgramEnd);
  // The calling window warned before; the two lines dropped are told.
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[1].文字, u"完成 : 交易記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
  EXPECT_EQ(訊息記錄[1].標題, u"完成修復提示"_qs);
  檔案應為(月檔,
           u"\"A\",\"飲料\",\"綠 茶\",\"瓶\",\"12.5\",\"100\",\"1\",\"a.jpg\",\"\",\"2024年3月5日\",\"\","
           u"\"\",\"\",\"C1\",42\r\n"_qs
           u"\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"_qs);
  EXPECT_EQ(位元組(u"\\出售資料\\2024年3月出售記錄_修復前備份.bat"_qs), damaged);
}

// Without a file nothing is said; a file with no line to keep is left as it
// is, and the user is told which file and that none of its lines was kept.
TEST_F(修復測試, MonthRepairWithoutFileOrWithoutAGoodLineWritesNothing) {
  EXPECT_EQ(修復出售記錄(2024, 4), 修復結果::無檔案);
  EXPECT_TRUE(訊息記錄.empty());
  寫入(出售記錄檔名(2024, 4), u"\"x\",\"y\"\r\nrubbish\r\n"_qs);
  const QByteArray before = 位元組(出售記錄檔名(2024, 4));
  EXPECT_EQ(修復出售記錄(2024, 4), 修復結果::無可保留);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].文字, u"無法修復檔案：\\出售資料\\2024年4月出售記錄.bat\r\n"
                              "檔案中的 2 筆記錄都無法讀取，沒有一筆可以保留，檔案沒有修改。\r\n"
                              "在這個檔案修好之前，其中的資料都無法使用"_qs);
  EXPECT_EQ(訊息記錄[0].標題, u"自動修復提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(位元組(出售記錄檔名(2024, 4)), before);
}

// What a repair did is told by the file's own name and the lines it kept
// and dropped, beside the fixed texts: a goods file of which no line can
// be kept (the till then has no goods: the user learns why), one of which
// some lines are dropped, and one of which every line is kept (nothing more
// said than the closing message).
TEST_F(修復測試, ARepairTellsTheFileAndTheRecordsKeptAndDropped) {
  const QString 商品 = shoptest::商品行({"4710001", "飲料", "綠茶", "瓶", "15", "30", "", "", "", "", "", "0", "", "",
                                          "", {"飲料綠茶瓶"}});
  const QString 警告 = u"讀取 出售記錄檔案時 發現錯誤，程式將自動修復錯誤"_qs;
  const QString 完成 = u"完成 : 出售記錄 檔案修復，程式將自動關閉，請重新執行"_qs;

  // None kept: a file of two lines of 15 fields (no stock link at all).
  寫入(出售設定檔, u"4710001,飲料,綠茶,瓶,15,30,28,25,0,0,0,12,,,\n"_qs.repeated(2));
  const QByteArray damaged = 位元組(出售設定檔);
  EXPECT_FALSE(讀取出售設定());
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(出售商品筆數, 0);
  EXPECT_EQ(位元組(出售設定檔), damaged);
  EXPECT_FALSE(platform::fileExists(備份檔名(出售設定檔)));
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[0].文字, 警告);
  EXPECT_TRUE(訊息記錄[1].文字.startsWith(u"無法修復檔案：\\出售資料\\出售設定.bat\r\n檔案中的 2 筆記錄都無法讀取"_qs))
      << 訊息記錄[1].文字.toStdString();

  // Some dropped: two records kept (one a spreadsheet ended after its first
  // stock link: written whole), one cut short dropped.
  訊息記錄.clear();
  寫入(出售設定檔, 商品 + u"4710002,飲料,紅茶,罐,10,25,,,,,,0,,,,飲料紅茶罐\r\n\"cut\",\"short\"\r\n"_qs);
  EXPECT_THROW(讀取出售設定(), platform::ProgramEnd);
  ASSERT_EQ(訊息記錄.size(), 3u);
  EXPECT_EQ(訊息記錄[0].文字, 警告);
  EXPECT_EQ(訊息記錄[1].文字, u"修復檔案：\\出售資料\\出售設定.bat\r\n保留 2 筆記錄，刪除 1 筆無法讀取的記錄；"
                              "修復前的檔案保留為 \\出售資料\\出售設定_修復前備份.bat"_qs);
  EXPECT_EQ(訊息記錄[1].標題, u"完成修復提示"_qs);
  EXPECT_EQ(訊息記錄[2].文字, 完成);
  檔案應為(出售設定檔, 商品 + shoptest::商品行({"4710002", "飲料", "紅茶", "罐", "10", "25", "", "", "", "", "", "0",
                                                "", "", "", {"飲料紅茶罐"}}));

  // All kept: only the closing message.
  訊息記錄.clear();
  const QString 月檔 = 出售記錄檔名(2024, 6);
  寫入(月檔, 空欄(15) + 空欄(15));
  EXPECT_THROW(修復出售記錄(2024, 6), platform::ProgramEnd);
  EXPECT_EQ(標題(), QStringList{u"完成修復提示"_qs});
}

TEST_F(修復測試, PrintArrangementLineOfTheOlderLayoutGetsTextSize10) {
  寫入(列印記錄檔,
       u"1,\"標楷體\",12,\"1\",\"0\",\"1\",\"紅\",\"客戶標籤\",100,200,300,400,1,2,3,\"101\",40\r\n"_qs
       u"2,\"標楷體\",abc,\"1\",\"A4\",x,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12.5\r\n"_qs
       u"broken\r\n"_qs);
  EXPECT_THROW(讀取列印記錄(), platform::ProgramEnd);
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"完成修復提示"_qs, u"完成修復提示"_qs}));
  EXPECT_EQ(訊息記錄[0].文字, u"讀取 列印記錄檔案時 發現錯誤，程式將自動修復錯誤"_qs);
  EXPECT_TRUE(訊息記錄[1].文字.contains(u"保留 2 筆記錄，刪除 1 筆"_qs));  // "broken"
  EXPECT_EQ(訊息記錄[2].文字, u"完成 : 列印記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
  // #4 to #6 as they were, #17 "10"; a font size that is no number gets 10.
  檔案應為(列印記錄檔,
           u"1,\"標楷體\",12,\"1\",\"0\",1,\"紅\",\"客戶標籤\",100,200,300,400,1,2,3,\"101\",\"10\"\r\n"_qs
           u"2,\"標楷體\",10,\"1\",\"A4\",0,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",\"12.5\"\r\n"_qs);
}

TEST_F(修復測試, FailedRewriteShowsNoClosingMessageAndDoesNotEnd) {
  寫入(庫存商品檔, 空欄(16) + u"short\r\n"_qs);
  const QByteArray damaged = 位元組(庫存商品檔);
  設為唯讀(庫存商品檔);
  EXPECT_FALSE(讀取庫存資料());
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"錯誤提示"_qs}));
  EXPECT_EQ(位元組(庫存商品檔), damaged);
  // Still damaged: the stock is not written from the partial table.
  EXPECT_FALSE(儲存庫存資料());
  EXPECT_EQ(位元組(庫存商品檔), damaged);
}

// A lone CR ends a record for the reader, and so it ends a line for the
// repair: the CR is never written back, the repaired file reads clean and
// the next start repairs nothing. The same for the end-of-file mark 0x1A.
TEST_F(修復測試, RepairedFileReadsCleanAfterALoneCrAndAnEndOfFileMark) {
  struct Case {
    const char* name;
    QString 檔名;
    int 欄數;
    std::function<bool()> 讀取;  // true: read clean, no message
  };
  const std::vector<Case> cases = {
      {"goods", 出售設定檔, 30, [] { return 讀取出售設定() && 出售商品筆數 == 2; }},
      {"stock", 庫存商品檔, 16, [] { return 讀取庫存資料() && 庫存商品筆數 == 2; }},
      {"print", 列印記錄檔, 17, [] { 讀取列印記錄(); return 列印記錄筆數 == 2; }},
      {"month", 出售記錄檔名(2024, 5), 15,
       [] { 出售記錄檔 f = 讀取出售記錄檔(2024, 5); return !f.損壞 && f.記錄.size() == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    訊息記錄.clear();
    auto 一行 = [&](const char* first) {
      QStringList f;
      f << QString::fromLatin1(first);
      for (int i = 1; i < c.欄數; ++i) f << QString::number(i);
      return f.join(u',').toLatin1();
    };
    // Two whole records, one broken by a lone CR inside a quoted field,
    // and the end-of-file mark behind the last line.
    寫入位元組(c.檔名, 一行("1") + "\r\n\"x\ry\",2\r\n" + 一行("2") + "\r\n\x1a");
    const bool monthFile = c.欄數 == 15;
    if (monthFile) {
      EXPECT_TRUE(讀取出售記錄檔(2024, 5).損壞);
      EXPECT_THROW(修復出售記錄(2024, 5), platform::ProgramEnd);
    } else {
      EXPECT_THROW(c.讀取(), platform::ProgramEnd);
    }
    const QByteArray repaired = 位元組(c.檔名);
    EXPECT_FALSE(repaired.contains('\x1a'));
    EXPECT_EQ(repaired.count('\r'), 2);
    訊息記錄.clear();
    EXPECT_TRUE(c.讀取());
    EXPECT_TRUE(訊息記錄.empty());
  }
}

// Records behind an end-of-file mark at a line's start (an append after
// it) are read, and a mark at the file's end is no part of the last field.
TEST_F(修復測試, RecordsBehindAnEndOfFileMarkAreRead) {
  const QByteArray lot = 空欄(16).toLatin1().chopped(2) + "42";  // 14 empty fields, mark 42
  寫入位元組(庫存商品檔, "\"A\"" + lot + "\r\n\x1a\"B\"" + lot + "\x1a\r\n\x1a");
  EXPECT_TRUE(讀取庫存資料());
  EXPECT_TRUE(訊息記錄.empty());
  ASSERT_EQ(庫存商品筆數, 2);
  EXPECT_EQ(庫存商品表[1].條碼編號, u"B"_qs);
  EXPECT_EQ(庫存格式碼, u"42"_qs);
  EXPECT_FALSE(舊版庫存旗標);
}

}  // namespace
}  // namespace data_store::testing
