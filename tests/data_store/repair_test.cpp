// The repair of damaged data files: what a line must be to be kept, what is
// written back, and when nothing is written.
#include "data_store/goods_stock.h"
#include "data_store/repair.h"
#include "data_store/print_store.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "fixture.h"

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
  ASSERT_EQ(訊息記錄.size(), 1u);  // the calling window warned before
  EXPECT_EQ(訊息記錄[0].文字, u"完成 : 交易記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
  EXPECT_EQ(訊息記錄[0].標題, u"完成修復提示"_qs);
  檔案應為(月檔,
           u"\"A\",\"飲料\",\"綠 茶\",\"瓶\",\"12.5\",\"100\",\"1\",\"a.jpg\",\"\",\"2024年3月5日\",\"\","
           u"\"\",\"\",\"C1\",42\r\n"_qs
           u"\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"_qs);
  EXPECT_EQ(位元組(u"\\出售資料\\2024年3月出售記錄_修復前備份.bat"_qs), damaged);
}

TEST_F(修復測試, MonthRepairWithoutFileOrWithoutAGoodLineReturnsQuietly) {
  EXPECT_EQ(修復出售記錄(2024, 4), 修復結果::無檔案);
  寫入(出售記錄檔名(2024, 4), u"\"x\",\"y\"\r\nrubbish\r\n"_qs);
  const QByteArray before = 位元組(出售記錄檔名(2024, 4));
  EXPECT_EQ(修復出售記錄(2024, 4), 修復結果::無可保留);
  EXPECT_TRUE(訊息記錄.empty());
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(位元組(出售記錄檔名(2024, 4)), before);
}

TEST_F(修復測試, PrintArrangementLineOfTheOlderLayoutGetsTextSize10) {
  寫入(列印記錄檔,
       u"1,\"標楷體\",12,\"1\",\"0\",\"1\",\"紅\",\"客戶標籤\",100,200,300,400,1,2,3,\"101\",40\r\n"_qs
       u"2,\"標楷體\",abc,\"1\",\"A4\",x,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12.5\r\n"_qs
       u"broken\r\n"_qs);
  EXPECT_THROW(讀取列印記錄(), platform::ProgramEnd);
  EXPECT_EQ(標題(), (QStringList{u"自動修復提示"_qs, u"完成修復提示"_qs}));
  EXPECT_EQ(訊息記錄[0].文字, u"讀取 列印記錄檔案時 發現錯誤，程式將自動修復錯誤"_qs);
  EXPECT_EQ(訊息記錄[1].文字, u"完成 : 列印記錄 檔案修復，程式將自動關閉，請重新執行"_qs);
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

}  // namespace
}  // namespace data_store::testing
