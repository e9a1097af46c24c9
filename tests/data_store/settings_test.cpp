// Settings entries, the option store and saved print arrangements.
#include "data_store/settings.h"

#include <QFile>
#include <QScopeGuard>
#include <utility>
#include "data_store/options.h"
#include "data_store/print_store.h"
#include "data_store/repair.h"
#include "data_store/store.h"
#include "fixture.h"
#include "support/read_faults.h"

namespace data_store::testing {
namespace {

// A settings record of the given fields, all quoted.
QString 記錄(const QStringList& f) {
  QString s;
  for (int i = 0; i < f.size(); ++i) s += (i ? u","_qs : QString()) + u'"' + f[i] + u'"';
  return s + u"\r\n"_qs;
}
QStringList 設定欄位(const QString& mark = u"47"_qs) {
  QStringList f;
  for (int k = 0; k < 19; ++k) f << u"v"_qs + QString::number(k);
  f << QString() << QString() << mark;
  return f;
}

using 設定資料測試 = 資料夾測試;

TEST_F(設定資料測試, ReadsTheFirstRecordOnlyAndWritesOneBack) {
  寫入(設定資料檔, 記錄(設定欄位(u"99"_qs)) + 記錄(設定欄位()).replace(u"v1\""_qs, u"other\""_qs));
  ASSERT_TRUE(讀取設定資料());
  EXPECT_EQ(設定值[1], u"v1"_qs);
  EXPECT_EQ(設定值[18], u"v18"_qs);
  EXPECT_TRUE(訊息記錄.empty());
  設定值[2] = u"1"_qs;
  ASSERT_TRUE(儲存設定資料());
  QStringList f = 設定欄位();
  f[2] = u"1"_qs;
  // The spares 5, 8 and 9 go back as read; the mark is "47".
  檔案應為(設定資料檔, 記錄(f));
}

// Another program wrote the settings since they were read: a save keeps
// what it wrote, with the entries changed here since on top; one that cannot
// be read then is refused and changes nothing, and the next save, once it
// reads, stores.
TEST_F(設定資料測試, ASaveKeepsWhatAnotherProgramWroteSinceTheRead) {
  寫入(設定資料檔, 記錄(設定欄位()));
  ASSERT_TRUE(讀取設定資料());
  QStringList 別的 = 設定欄位();
  別的[6] = u"E19"_qs;  // (another size: a rewrite in place within one tick of the clock is not told by its times)
  寫入(設定資料檔, 記錄(別的));
  設定值[4] = u"2"_qs;  // changed here
  ASSERT_TRUE(儲存設定資料());
  QStringList f = 別的;
  f[4] = u"2"_qs;
  檔案應為(設定資料檔, 記錄(f));
  EXPECT_EQ(設定值[6], u"E19"_qs);

  別的[4] = u"2"_qs;  // as stored above: the other program changes entry 7 only
  別的[7] = u"x7x"_qs;
  寫入(設定資料檔, 記錄(別的));
  const QByteArray 前 = 位元組(設定資料檔);
  設定值[4] = u"1"_qs;
  {
    shoptest::讀取故障中 讀不到({設定資料檔}, {EIO, -1, -1, false});
    訊息記錄.clear();
    EXPECT_FALSE(儲存設定資料());
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(訊息記錄[0].文字, {設定資料檔})) << 訊息記錄[0].文字.toStdString();
  }
  EXPECT_EQ(位元組(設定資料檔), 前);
  ASSERT_TRUE(儲存設定資料());
  f = 別的;
  f[4] = u"1"_qs;
  檔案應為(設定資料檔, 記錄(f));
}

// Read again (before a sale, at a reload): an entry changed here and not
// stored stays over the file, one the file changed too is the file's, and of
// two transaction numbers the later one stands (no number twice).
TEST_F(設定資料測試, ReadingAgainKeepsTheLaterNumberAndTheFilesOwnChanges) {
  QStringList f = 設定欄位();
  f[6] = u"E3"_qs;
  寫入(設定資料檔, 記錄(f));
  ASSERT_TRUE(讀取設定資料());
  設定值[6] = u"E5"_qs;  // a sale that could not be stored
  設定值[4] = u"b"_qs;
  設定值[5] = u"mine"_qs;
  f[6] = u"E4"_qs;
  f[4] = u"c"_qs;
  f[7] = u"x"_qs;
  寫入(設定資料檔, 記錄(f) + u"\r\n"_qs);  // (another size)
  ASSERT_TRUE(設定資料同步());
  EXPECT_EQ(設定值[6], u"E5"_qs);
  EXPECT_EQ(設定值[4], u"c"_qs);
  EXPECT_EQ(設定值[5], u"mine"_qs);
  EXPECT_EQ(設定值[7], u"x"_qs);
  f[6] = u"E9"_qs;
  寫入(設定資料檔, 記錄(f));
  ASSERT_TRUE(設定資料同步());
  EXPECT_EQ(設定值[6], u"E9"_qs);
  // Removed while the program runs: no repair, the entries stay, and the
  // next save writes the file from them.
  ASSERT_TRUE(platform::deleteFile(設定資料檔));
  EXPECT_TRUE(設定資料同步());
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(設定值[5], u"mine"_qs);
  ASSERT_TRUE(儲存設定資料());
  QStringList g = f;
  g[5] = u"mine"_qs;
  檔案應為(設定資料檔, 記錄(g));
}

// Another program changes another entry, or removes the file, while a
// save writes (between its merge and its rename): the save is merged again
// over the file as it is then and stored, never refused for an entry it did
// not change; the entries held are then the file's.
TEST_F(設定資料測試, AChangeBetweenTheMergeAndTheWriteIsMergedAgain) {
  for (const bool 刪除 : {false, true}) {
    SCOPED_TRACE(刪除 ? "the file removed" : "another entry changed");
    寫入(設定資料檔, 記錄(設定欄位()));
    ASSERT_TRUE(讀取設定資料());
    QStringList 別的 = 設定欄位();
    別的[7] = u"x7x"_qs;
    int 次 = 0;
    const QString 檔 = platform::path(設定資料檔);
    platform::setWriteFaultHook([&](const QString& p) {
      // The first write of the new content: the other program goes first.
      if (!p.startsWith(檔) || 次++ != 0) return 0;
      if (刪除) {
        QFile::remove(檔);
      } else {
        QFile f(檔);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
          f.write(platform::cp950::encode(記錄(別的) + u"\r\n"_qs));  // (another size)
      }
      return 0;
    });
    訊息記錄.clear();
    EXPECT_TRUE(變更設定項(3, u"3"_qs));
    platform::setWriteFaultHook(nullptr);
    EXPECT_GE(次, 2) << "written again";
    EXPECT_TRUE(訊息記錄.empty());
    QStringList f = 刪除 ? 設定欄位() : 別的;
    f[3] = u"3"_qs;
    檔案應為(設定資料檔, 記錄(f));
    for (int k = 0; k < 設定項數; ++k) EXPECT_EQ(設定值[static_cast<size_t>(k)], f[k]) << k;
  }
}

TEST_F(設定資料測試, FirstSaveWithoutAFileCreatesIt) {
  設定值[6] = u"C7"_qs;
  ASSERT_TRUE(儲存設定資料());
  QStringList f(22);
  f[6] = u"C7"_qs;
  f[21] = u"47"_qs;
  檔案應為(設定資料檔, 記錄(f));
}

TEST_F(設定資料測試, ShortRecordIsRebuiltFromWhatWasReadAndTheProgramEnds) {
  QStringList ten;
  for (int k = 0; k < 10; ++k) ten << u"e"_qs + QString::number(k);
  寫入(設定資料檔, 記錄(ten));
  const QByteArray damaged = 位元組(設定資料檔);
  設定值[12] = u"mem"_qs;  // an entry not read keeps what it held
  EXPECT_THROW(讀取設定資料(), platform::ProgramEnd);
  EXPECT_EQ(結束次數, 1);
  ASSERT_EQ(訊息記錄.size(), 2u);
  EXPECT_EQ(訊息記錄[0].標題, u"檔案 修復提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbExclamation);
  EXPECT_EQ(訊息記錄[0].文字,
            u"讀取軟體設定，發現錯誤，程式將自動修復，設計記錄檔案，點擊 [確定] 進行自動修復"_qs);
  EXPECT_EQ(訊息記錄[1].標題, u"完成修復提示"_qs);
  EXPECT_EQ(訊息記錄[1].旗標, platform::vbInformation);
  EXPECT_EQ(訊息記錄[1].文字, u"完成 : 設定記錄 檔案修復，程式將自動關閉，請重新執行\r\n"
                              u"若依然故障 請刪除程式目錄下的 \\出售資料\\設定資料.bat"_qs);
  QStringList f = ten;
  while (f.size() < 22) f << QString();
  f[12] = u"mem"_qs;
  f[21] = u"47"_qs;
  檔案應為(設定資料檔, 記錄(f));
  EXPECT_EQ(位元組(u"\\出售資料\\設定資料_修復前備份.bat"_qs), damaged);
}

// Without the repair the entries were not read whole: a sale would hand out
// a transaction number the month's file already holds. So a repair that
// cannot keep its backup, or cannot rewrite, changes nothing and ends.
TEST_F(設定資料測試, FailedRebuildChangesNothingSaysSoAndEndsTheProgram) {
  struct 案例 {
    const char* 名稱;
    const char* 寫不進;  // the file a write of it fails
    const char* 說明;
  } cases[] = {
      {"no backup", "_修復前備份", "無法保留損壞檔案的備份，設定資料檔案沒有任何改變"},
      {"no rewrite", "設定資料.bat", "設定資料檔案無法修復"},
  };
  for (const 案例& c : cases) {
    SCOPED_TRACE(c.名稱);
    寫入(設定資料檔, 記錄({u"a"_qs}));
    const QByteArray 前 = platform::readAll(設定資料檔);
    platform::deleteFile(備份檔名(設定資料檔));
    const QString 檔 = QString::fromUtf8(c.寫不進);
    platform::setWriteFaultHook([檔](const QString& p) { return p.contains(檔) ? ENOSPC : 0; });
    結束次數 = 0;
    訊息記錄.clear();
    EXPECT_THROW(讀取設定資料(), platform::ProgramEnd);
    platform::setWriteFaultHook(nullptr);
    EXPECT_EQ(結束次數, 1);
    ASSERT_FALSE(訊息記錄.empty());
    EXPECT_TRUE(訊息記錄.back().文字.contains(QString::fromUtf8(c.說明))) << 訊息記錄.back().文字.toStdString();
    EXPECT_EQ(platform::readAll(設定資料檔), 前);
  }
}

TEST_F(設定資料測試, PrintMemoryFromEntry17) {
  struct 案例 {
    QString 設定;
    std::array<QString, 6> 記憶;
  } cases[] = {
      {u"8 2 5 5 5 5"_qs, {u"8"_qs, u"2"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}},
      {u"8 2"_qs, {u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}},
      {u"8  2 0 0 0"_qs, {u"8"_qs, QString(), u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}},  // empty part counts
      {QString(), {}},
  };
  for (const 案例& c : cases) {
    列印記憶 = {};
    設定值[17] = c.設定;
    還原列印記憶();
    EXPECT_EQ(列印記憶, c.記憶) << c.設定.toStdString();
  }
  列印記憶 = {u"9"_qs, u"3"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
  EXPECT_EQ(列印記憶字串(), u"9 3 0 0 0 0"_qs);
}

// Options ---------------------------------------------------------------------

using 選項測試 = 資料夾測試;

TEST_F(選項測試, NoFileThenFirstSaveCreatesItAndSameNameChangesInPlace) {
  讀取選項設定();
  依選項設定旗標();
  EXPECT_EQ(選項筆數, 0);
  EXPECT_FALSE(售完列印旗標);
  EXPECT_FALSE(售完設定旗標);
  ASSERT_TRUE(儲存選項設定(u"售完設定"_qs, u"1"_qs));
  檔案應為(選項檔, u"\"售完設定\",\"1\"\r\n"_qs);
  ASSERT_TRUE(儲存選項設定(u"售完列印"_qs, u"0"_qs));
  ASSERT_TRUE(儲存選項設定(u"售完設定"_qs, u"1"_qs));
  檔案應為(選項檔, u"\"售完設定\",\"1\"\r\n\"售完列印\",\"0\"\r\n"_qs);
  EXPECT_EQ(選項筆數, 2);
}

TEST_F(選項測試, FlagsFollowTheNumberOfTheValue) {
  struct 案例 {
    QString 值;
    bool 旗標;
  } cases[] = {{u"1"_qs, true}, {u"1.0"_qs, true}, {u"0"_qs, false}, {QString(), false}, {u"2"_qs, false}};
  for (const 案例& c : cases) {
    重設共用資料();
    寫入(選項檔, u"\"售完列印\",\""_qs + c.值 + u"\"\r\n\"售完設定\",\""_qs + c.值 + u"\"\r\n"_qs);
    讀取選項設定();
    依選項設定旗標();
    EXPECT_EQ(售完列印旗標, c.旗標) << c.值.toStdString();
    EXPECT_EQ(售完設定旗標, c.旗標) << c.值.toStdString();
  }
}

TEST_F(選項測試, IncompleteLastPairDoesNotStopTheStartAndTheNextSaveCleansTheFile) {
  寫入(選項檔, u"\"售完列印\",\"1\"\r\n\"售完設定\"\r\n"_qs);
  const QByteArray damaged = 位元組(選項檔);
  讀取選項設定();
  依選項設定旗標();
  EXPECT_EQ(選項筆數, 1);
  EXPECT_TRUE(售完列印旗標);
  EXPECT_EQ(標題(), QStringList{u"錯誤提示"_qs});
  ASSERT_TRUE(儲存選項設定(u"售完設定"_qs, u"0"_qs));
  檔案應為(選項檔, u"\"售完列印\",\"1\"\r\n\"售完設定\",\"0\"\r\n"_qs);
  EXPECT_EQ(位元組(u"\\出售資料\\toop_修復前備份.zip"_qs), damaged);
}

TEST_F(選項測試, FailedSaveChangesNeitherFileNorTable) {
  寫入(選項檔, u"\"售完設定\",\"0\"\r\n"_qs);
  讀取選項設定();
  const QByteArray before = 位元組(選項檔);
  設為唯讀(選項檔);
  EXPECT_FALSE(儲存選項設定(u"售完設定"_qs, u"1"_qs));  // rewrite
  EXPECT_FALSE(儲存選項設定(u"售完列印"_qs, u"1"_qs));  // append
  EXPECT_EQ(標題(), (QStringList{u"錯誤提示"_qs, u"錯誤提示"_qs}));
  EXPECT_EQ(位元組(選項檔), before);
  ASSERT_EQ(選項筆數, 1);
  EXPECT_EQ(選項表[0].選項值, u"0"_qs);
}

TEST_F(選項測試, PairsBeyondTheCapacityStayInTheFile) {
  QString text;
  for (int i = 0; i < 選項容量 + 2; ++i) text += u"\"n"_qs + QString::number(i) + u"\",\"v\"\r\n"_qs;
  寫入(選項檔, text);
  讀取選項設定();
  EXPECT_EQ(選項筆數, 選項容量);
  EXPECT_EQ(訊息記錄.size(), 1u);
  ASSERT_TRUE(儲存選項設定(u"n0"_qs, u"w"_qs));
  檔案應為(選項檔, QString(text).replace(u"\"n0\",\"v\""_qs, u"\"n0\",\"w\""_qs));
  EXPECT_FALSE(儲存選項設定(u"新"_qs, u"1"_qs));  // no room: refused
  EXPECT_EQ(選項筆數, 選項容量);
}

// Print arrangements -------------------------------------------------------------

QString 列印行(const QString& n, const QString& style3, const QString& size17) {
  return n + u",\"標楷體\",12,"_qs + style3 + u",\"紅\",\"客戶標籤\",100,200,300,400,1,2,3,\"101\","_qs +
         size17 + u"\r\n"_qs;
}

using 列印記錄測試 = 資料夾測試;

TEST_F(列印記錄測試, OlderLayoutIsConvertedAndTextSizeKeptWithin9To18) {
  寫入(列印記錄檔, 列印行(u"1"_qs, u"\"1\",\"0\",\"1\""_qs, u"40"_qs) +
                       列印行(u"2"_qs, u"\"100\",\"A5\",1"_qs, u"9"_qs) +
                       列印行(u"3"_qs, u"\"100\",\"A5\",1"_qs, u"18"_qs) +
                       列印行(u"4"_qs, u"\"100\",\"A5\",1"_qs, u"8"_qs) +
                       列印行(u"5"_qs, u"\"100\",\"A5\",1"_qs, u"19"_qs) +
                       列印行(u"6"_qs, u"\"100\",\"A5\",1"_qs, u"\"\""_qs) +
                       列印行(u"7"_qs, u"\"100\",\"A5\",1"_qs, u"12.5"_qs));
  ASSERT_TRUE(讀取列印記錄());
  ASSERT_EQ(列印記錄筆數, 7);
  EXPECT_EQ(列印記錄表[0][3], u"101"_qs);
  EXPECT_EQ(列印記錄表[0][4], u"A4"_qs);
  EXPECT_EQ(列印記錄表[0][5], u"0"_qs);
  const QString sizes[] = {u"10"_qs, u"9"_qs, u"18"_qs, u"10"_qs, u"10"_qs, u"10"_qs, u"12.5"_qs};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(列印記錄表[i][16], sizes[i]) << i;
  EXPECT_EQ(列印記錄表[1][4], u"A5"_qs);
}

TEST_F(列印記錄測試, RemovingAnArrangementRewritesTheOthersFromTheTable) {
  寫入(列印記錄檔, 列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                       列印行(u"\"8\""_qs, u"\"100\",\"A4\",\"0\""_qs, u"12"_qs) +
                       列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs));
  ASSERT_TRUE(讀取列印記錄());
  ASSERT_TRUE(刪除列印記錄(3));
  // Written with the file's types: numbers bare, texts quoted.
  檔案應為(列印記錄檔, 列印行(u"8"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs));
  EXPECT_EQ(列印記錄筆數, 1);  // the table is the file written

  std::array<QString, 17> f = {u"7"_qs,  u"新細明體"_qs, u"9.5"_qs, u"010"_qs, u"點針"_qs, u"5000"_qs,
                               u"255"_qs, u"日期標籤"_qs, u"1"_qs,   u"2"_qs,   u"3"_qs,   u"4"_qs,
                               u"5"_qs,  u"6"_qs,      u"7x"_qs,  u"111"_qs, u"14"_qs};
  ASSERT_TRUE(增加列印記錄(f));
  檔案應為(列印記錄檔, 列印行(u"8"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                           u"7,\"新細明體\",10,\"010\",\"點針\",5000,\"255\",\"日期標籤\",1,2,3,4,5,6,7,"
                           u"\"111\",14\r\n"_qs);

  // A font size that is no whole number from 0 to 255 is refused; nothing written.
  const QByteArray before = 位元組(列印記錄檔);
  for (const QString& bad : {u"256"_qs, u"abc"_qs, QString(), u"-1"_qs}) {
    f[2] = bad;
    EXPECT_FALSE(增加列印記錄(f)) << bad.toStdString();
  }
  EXPECT_EQ(位元組(列印記錄檔), before);
}

TEST_F(列印記錄測試, StoredOddFontSizeDoesNotBlockTheNextSave) {
  // A record of another arrangement whose font size is no whole number from
  // 0 to 255 is written back with 10, as the repair writes it.
  寫入(列印記錄檔, 列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                       u"5,\"標楷體\",abc,\"100\",\"A4\",0,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12\r\n"_qs +
                       u"6,\"標楷體\",300,\"100\",\"A4\",0,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12\r\n"_qs);
  ASSERT_TRUE(讀取列印記錄());
  ASSERT_TRUE(刪除列印記錄(3));
  EXPECT_TRUE(訊息記錄.empty());
  檔案應為(列印記錄檔,
           u"5,\"標楷體\",10,\"100\",\"A4\",0,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12\r\n"_qs
           u"6,\"標楷體\",10,\"100\",\"A4\",0,\"紅\",\"t\",1,2,3,4,5,6,7,\"101\",12\r\n"_qs);
}

TEST_F(列印記錄測試, SavingAnArrangementReplacesItsRecordsInOneRewrite) {
  寫入(列印記錄檔, 列印行(u"8"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                       列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                       列印行(u"9"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs));
  ASSERT_TRUE(讀取列印記錄());
  std::array<QString, 17> label = {u"8"_qs, u"新細明體"_qs, u"12"_qs, u"010"_qs, u"A5"_qs, u"1"_qs,
                                   u"0"_qs, u"日期標籤"_qs, u"1"_qs,  u"2"_qs,   u"3"_qs,  u"4"_qs,
                                   u"5"_qs, u"6"_qs,      u"7"_qs,  u"111"_qs, u"14"_qs};
  std::array<QString, 17> second = label;
  second[7] = u"客戶標籤"_qs;
  ASSERT_TRUE(儲存列印排列(8, {label, second}));
  const QString kept = 列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs) +
                       列印行(u"9"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs);
  const QString labels = u"8,\"新細明體\",12,\"010\",\"A5\",1,\"0\",\"日期標籤\",1,2,3,4,5,6,7,\"111\",14\r\n"
                         u"8,\"新細明體\",12,\"010\",\"A5\",1,\"0\",\"客戶標籤\",1,2,3,4,5,6,7,\"111\",14\r\n"_qs;
  檔案應為(列印記錄檔, kept + labels);

  // One label that cannot be stored: the arrangement is not touched at all.
  ASSERT_TRUE(讀取列印記錄());
  second[2] = u"大"_qs;
  EXPECT_FALSE(儲存列印排列(8, {label, second}));
  EXPECT_EQ(標題(), QStringList{u"錯誤提示"_qs});
  檔案應為(列印記錄檔, kept + labels);
}

// An arrangement stored with its memory slot (both files as one action)
// while another program writes the arrangements file between the merge and
// the commit: merged again over the file as it is then and stored, the
// other program's arrangement kept, nothing told.
TEST_F(列印記錄測試, ArrangementAndMemoryMergedAgainWhenTheFileChangesBeforeTheCommit) {
  QStringList 設定 = 設定欄位();
  設定[17] = u"3 0 0 0 0 0"_qs;
  寫入(設定資料檔, 記錄(設定));
  const QString 三 = 列印行(u"3"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs),
                九 = 列印行(u"9"_qs, u"\"100\",\"A4\",0"_qs, u"12"_qs),
                四 = 列印行(u"4"_qs, u"\"100\",\"A5\",0"_qs, u"10"_qs);
  寫入(列印記錄檔, 三 + 九);
  ASSERT_TRUE(讀取設定資料());
  還原列印記憶();
  ASSERT_TRUE(讀取列印記錄());
  const std::array<QString, 17> label = {u"8"_qs, u"新細明體"_qs, u"12"_qs, u"010"_qs, u"A5"_qs, u"1"_qs,
                                         u"0"_qs, u"日期標籤"_qs, u"1"_qs,  u"2"_qs,   u"3"_qs,  u"4"_qs,
                                         u"5"_qs, u"6"_qs,      u"7"_qs,  u"111"_qs, u"14"_qs};
  int 次 = 0;
  const QString 排列檔 = platform::path(列印記錄檔), 設定檔 = platform::path(設定資料檔);
  platform::setWriteFaultHook([&](const QString& p) {
    // The action's first write: the other program adds arrangement 4 first.
    if (!p.startsWith(排列檔) && !p.startsWith(設定檔)) return 0;
    if (次++ == 0) {
      QFile f(排列檔);
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(platform::cp950::encode(三 + 九 + 四));
    }
    return 0;
  });
  訊息記錄.clear();
  EXPECT_EQ(存入列印排列及記憶(8, {label}, 1), 存檔結果::已儲存);
  platform::setWriteFaultHook(nullptr);
  EXPECT_TRUE(訊息記錄.empty());
  檔案應為(列印記錄檔, 三 + 九 + 四 + u"8,\"新細明體\",12,\"010\",\"A5\",1,\"0\",\"日期標籤\",1,2,3,4,5,6,7,\"111\",14\r\n"_qs);
  設定[17] = u"3 8 0 0 0 0"_qs;
  檔案應為(設定資料檔, 記錄(設定));
}

TEST_F(列印記錄測試, RecordsBeyondTheCapacityStayInTheFile) {
  QString text;
  for (int i = 0; i < 列印記錄容量 + 1; ++i)
    text += 列印行(QString::number(i % 12 + 1), u"\"100\",\"A4\",0"_qs, u"12"_qs);
  寫入(列印記錄檔, text);
  ASSERT_TRUE(讀取列印記錄());
  EXPECT_EQ(列印記錄筆數, 列印記錄容量);
  EXPECT_EQ(結束次數, 0);
  EXPECT_EQ(訊息記錄.size(), 1u);
  ASSERT_TRUE(刪除列印記錄(99));
  檔案應為(列印記錄檔, text);
  std::array<QString, 17> f;
  f.fill(u"10"_qs);
  EXPECT_FALSE(增加列印記錄(f));
  檔案應為(列印記錄檔, text);
  // A save that adds records is refused; one that keeps the count is not,
  // and its labels stay ahead of the records beyond the capacity.
  f[0] = u"1"_qs;
  const int ofOne = static_cast<int>(text.count(u"\r\n1,"_qs)) + (text.startsWith(u"1,"_qs) ? 1 : 0);
  std::vector<std::array<QString, 17>> more(static_cast<size_t>(ofOne + 1), f);
  EXPECT_FALSE(儲存列印排列(1, more));
  檔案應為(列印記錄檔, text);
  more.pop_back();
  ASSERT_TRUE(儲存列印排列(1, more));
  ASSERT_TRUE(讀取列印記錄());
  EXPECT_EQ(列印記錄筆數, 列印記錄容量);
  EXPECT_EQ(列印記錄表[列印記錄容量 - 1][1], u"10"_qs);  // a new label, loaded
}

// At the checkout a damaged settings file is repaired before the sale is
// stored, from a copy kept first. When that copy's read of the file fails,
// nothing is repaired: the file stays byte for byte with no copy, the read
// is reported as failed, and once it reads the same action goes on.
TEST_F(設定資料測試, AtTheCheckoutARepairWhoseReadFailsChangesNothingAndGoesOnOnceItReads) {
  const bool 原 = std::exchange(修復後繼續, true);
  const auto 還原 = qScopeGuard([原] { 修復後繼續 = 原; });
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    SCOPED_TRACE(例.名);
    寫入(設定資料檔, 記錄(設定欄位()));
    ASSERT_TRUE(讀取設定資料());
    QStringList ten;
    for (int k = 0; k < 10; ++k) ten << u"e"_qs + QString::number(k);
    寫入(設定資料檔, 記錄(ten));
    const QByteArray 壞 = 位元組(設定資料檔);
    // The read that finds the damage succeeds; every read after it fails.
    const QString 完整 = platform::path(設定資料檔);
    const platform::ReadFault 故障 = 例.於(壞.size());
    int 讀次 = 0;
    platform::setReadFaultHook(
        [&](const QString& p) { return p == 完整 && 讀次++ > 0 ? 故障 : platform::ReadFault{}; });
    std::vector<platform::ReadStatus> 失敗;
    EXPECT_FALSE(讀取最新共用檔({設定資料檔}, 失敗));
    platform::setReadFaultHook(nullptr);
    EXPECT_GE(讀次, 2) << "the repair read the file itself";
    ASSERT_EQ(失敗.size(), 1u);
    EXPECT_EQ(失敗[0].file, 設定資料檔);
    EXPECT_EQ(位元組(設定資料檔), 壞) << "byte for byte as it was";
    EXPECT_FALSE(platform::fileExists(備份檔名(設定資料檔)));
    EXPECT_EQ(結束次數, 0);

    失敗.clear();
    EXPECT_TRUE(讀取最新共用檔({設定資料檔}, 失敗));
    EXPECT_TRUE(失敗.empty());
    EXPECT_EQ(位元組(備份檔名(設定資料檔)), 壞);
    EXPECT_EQ(設定值[9], u"e9"_qs);
    EXPECT_EQ(結束次數, 0);
    platform::deleteFile(備份檔名(設定資料檔));
    platform::forgetFailedReads();
  }
}

}  // namespace
}  // namespace data_store::testing
