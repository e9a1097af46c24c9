// One action's files through 檔案交易, as the store's callers see it: the
// messages, and an action whose completion failed after its commit point.
#include <cerrno>

#include <QFile>

#include "data_store/files.h"
#include "data_store/internal.h"
#include "fixture.h"
#include "platform/core/text_files.h"
#include "support/read_faults.h"

namespace data_store::testing {
namespace {

using 存檔交易測試 = 資料夾測試;

const QString 甲檔 = u"\\出售資料\\甲.bat"_qs, 乙檔 = u"\\出售資料\\乙.bat"_qs;

TEST_F(存檔交易測試, 提交點之後失敗時動作成立_下次寫入前先完成) {
  寫入位元組(甲檔, "A1\r\n");
  寫入位元組(乙檔, "B1\r\n");
  // The disk refuses the append once the commit point is passed (the
  // first look at the file, before it, goes through).
  int calls = 0;
  const QString full = platform::path(乙檔);
  platform::setWriteFaultHook([&](const QString& p) { return p == full && ++calls == 2 ? EIO : 0; });
  檔案交易 t;
  t.改寫(甲檔, "A2\r\n");
  t.附加(乙檔, "B2\r\n");
  EXPECT_TRUE(t.提交());
  platform::setWriteFaultHook(nullptr);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.startsWith(u"資料已經記錄"_qs)) << 訊息記錄[0].文字.toStdString();
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"磁碟讀寫錯誤"_qs));
  EXPECT_EQ(位元組(甲檔), QByteArray("A2\r\n"));
  EXPECT_EQ(位元組(乙檔), QByteArray("B1\r\n"));
  EXPECT_TRUE(platform::fileExists(存檔提交檔));
  // The next write completes the action first: its records come before.
  ASSERT_TRUE(附加檔案(乙檔, "B3\r\n"));
  EXPECT_EQ(位元組(乙檔), QByteArray("B1\r\nB2\r\nB3\r\n"));
  EXPECT_FALSE(platform::fileExists(存檔提交檔));
}

TEST_F(存檔交易測試, 提交點之前失敗時檔案不變並說明檔案與原因) {
  寫入位元組(甲檔, "A1\r\n");
  寫入位元組(乙檔, "B1\r\n");
  設為唯讀(乙檔);
  檔案交易 t;
  t.改寫(甲檔, "A2\r\n");
  t.附加(乙檔, "B2\r\n");
  EXPECT_FALSE(t.提交(u"交易沒有儲存："_qs));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_EQ(訊息記錄[0].標題, u"錯誤提示"_qs);
  EXPECT_EQ(訊息記錄[0].旗標, platform::vbCritical);
  EXPECT_TRUE(訊息記錄[0].文字.startsWith(u"交易沒有儲存："_qs));
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"乙.bat"_qs));
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"唯讀"_qs));
  EXPECT_EQ(位元組(甲檔), QByteArray("A1\r\n"));
  EXPECT_EQ(位元組(乙檔), QByteArray("B1\r\n"));
  EXPECT_EQ(platform::listFolder(u"\\出售資料"_qs), (QStringList{u"乙.bat"_qs, u"甲.bat"_qs}));
}

// An action completed after its commit point by the next write: a content
// made from a read of its file before the completion is refused (the file
// is no longer the one read), told as changed, and the completed file stays.
TEST_F(存檔交易測試, 完成未竟存檔之後_之前讀取所做的改寫被拒絕) {
  寫入位元組(甲檔, "A1\r\n");
  寫入位元組(乙檔, "B1\r\n");
  const platform::FileStamp 乙讀取 = platform::readFile(乙檔).stamp;
  int calls = 0;
  const QString full = platform::path(乙檔);
  platform::setWriteFaultHook([&](const QString& p) { return p == full && ++calls == 2 ? EIO : 0; });
  檔案交易 t;
  t.改寫(甲檔, "A2\r\n");
  t.附加(乙檔, "B2\r\n");
  EXPECT_TRUE(t.提交());
  platform::setWriteFaultHook(nullptr);
  ASSERT_TRUE(platform::fileExists(存檔提交檔));
  訊息記錄.clear();
  EXPECT_FALSE(寫入檔案({乙檔, "X\r\n", QString(), 乙讀取}));
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"已經被其他程式變更"_qs)) << 訊息記錄[0].文字.toStdString();
  EXPECT_EQ(位元組(乙檔), QByteArray("B1\r\nB2\r\n"));
  EXPECT_FALSE(platform::fileExists(存檔提交檔));
}

// A commit record that is there but cannot be read stops every write: told
// as a file that cannot be read (once, by name and reason), never inside a
// message of a failed write, and never in the file layer's own words.
TEST_F(存檔交易測試, 讀不到的提交記錄擋下寫入_說明為無法讀取) {
  寫入位元組(乙檔, "B1\r\n");
  寫入位元組(存檔提交檔, "SHOP-COMMIT 1\nEND\n");
  shoptest::讀取故障 故障({存檔提交檔}, {EIO, -1, -1, false});
  EXPECT_FALSE(附加檔案(乙檔, "B2\r\n"));
  EXPECT_FALSE(寫入檔案({乙檔, "X\r\n", QString(), platform::readFile(乙檔).stamp}));
  ASSERT_EQ(訊息記錄.size(), 2u);
  for (const 訊息& m : 訊息記錄) {
    EXPECT_TRUE(shoptest::無法讀取訊息(m.文字, {存檔提交檔})) << m.文字.toStdString();
    EXPECT_FALSE(m.文字.contains(u"檔案寫入失敗"_qs));
    EXPECT_FALSE(m.文字.contains(u"重新讀取正常之前不寫入"_qs));
  }
  EXPECT_EQ(位元組(乙檔), QByteArray("B1\r\n"));
}

// A backup copy refused because the file to copy cannot be read is told as
// that file not being readable, not as a failed write of the copy.
TEST_F(存檔交易測試, 備份時原檔讀不到_說明為無法讀取) {
  寫入位元組(甲檔, "A1\r\n");
  shoptest::讀取故障 故障({甲檔}, {EACCES, -1, -1, false});
  const platform::Result r = platform::copyFile(甲檔, 備份檔名(甲檔));
  ASSERT_EQ(r.refusal, platform::Result::Refusal::Unreadable);
  報告寫入失敗(備份檔名(甲檔), r);
  ASSERT_EQ(訊息記錄.size(), 1u);
  EXPECT_TRUE(shoptest::無法讀取訊息(訊息記錄[0].文字, {甲檔})) << 訊息記錄[0].文字.toStdString();
  EXPECT_TRUE(訊息記錄[0].文字.contains(u"沒有讀取這個檔案的權限"_qs));
  EXPECT_FALSE(訊息記錄[0].文字.contains(u"檔案寫入失敗"_qs));
  EXPECT_FALSE(platform::fileExists(備份檔名(甲檔)));
}

// A spreadsheet saves an action's file as UTF-8 at the action's moment:
// before its commit point (the action is worked out again), after it, or
// before the start that completes it. The records never go after UTF-8
// text: the file is written anew in code page 950 with them, once.
TEST_F(存檔交易測試, 附加時檔案存成UTF8_記錄不寫在UTF8文字之後) {
  const QByteArray utf8 = u"紅茶,1\r\n綠茶,2\r\n"_qs.toUtf8();
  const QByteArray 應為 = platform::cp950::encode(u"紅茶,1\r\n綠茶,2\r\n"_qs) + "B2\r\n";
  const QString full = platform::path(乙檔);
  auto 存成UTF8 = [&] {
    QFile f(full + u".new"_qs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(utf8);
    f.close();
    ASSERT_EQ(::rename(QFile::encodeName(full + u".new"_qs).constData(), QFile::encodeName(full).constData()), 0);
  };
  for (const char* 時 : {"record written", "committed", "start"}) {
    SCOPED_TRACE(時);
    platform::forgetUtf8Reads();
    寫入位元組(甲檔, "A1\r\n");
    寫入位元組(乙檔, "B1\r\n");
    訊息記錄.clear();
    const std::string at = 時;
    int calls = 0;
    if (at == "start") {
      // Stopped after the commit point; the file saved before the start.
      platform::setWriteFaultHook([&](const QString& p) { return p == full && ++calls == 2 ? EIO : 0; });
    } else {
      platform::setStepHook([&](const char* step) {
        if (at == step && calls++ == 0) 存成UTF8();
      });
    }
    檔案交易 t;
    t.改寫(甲檔, "A2\r\n");
    t.附加(乙檔, "B2\r\n");
    const 交易結果 結果 = 提交或再準備(t, 0);
    platform::setStepHook(nullptr);
    platform::setWriteFaultHook(nullptr);
    if (at == "record written") {
      // Refused at the commit point: worked out again over the file now.
      ASSERT_EQ(結果, 交易結果::再準備);
      EXPECT_EQ(位元組(乙檔), utf8);
      EXPECT_EQ(位元組(甲檔), QByteArray("A1\r\n"));
      檔案交易 again;
      again.改寫(甲檔, "A2\r\n");
      again.附加(乙檔, "B2\r\n");
      ASSERT_EQ(提交或再準備(again, 0), 交易結果::已存);
    } else if (at == "committed") {
      ASSERT_EQ(結果, 交易結果::已存);
    } else {
      ASSERT_EQ(結果, 交易結果::已存);
      ASSERT_TRUE(platform::fileExists(存檔提交檔));
      存成UTF8();
      platform::forgetUtf8Reads();
      完成未竟存檔();
      EXPECT_FALSE(platform::fileExists(存檔提交檔));
    }
    EXPECT_EQ(位元組(乙檔).toHex(' ').toStdString(), 應為.toHex(' ').toStdString());
    EXPECT_EQ(位元組(甲檔), QByteArray("A2\r\n"));
  }
}

// Files in a folder that cannot be entered: one known to be there is named
// with the folder in its reason; those not known to be there are told by
// their folder, once.
TEST(無法讀取說明測試, 不知道在不在的檔案只說資料夾) {
  platform::ReadStatus 設定 = 未讀(u"\\出售資料\\設定資料.bat"_qs, u"沒有進入資料夾 \\出售資料 的權限"_qs);
  設定.folder = u"\\出售資料"_qs;
  platform::ReadStatus 選項 = 設定, 記錄 = 設定;
  選項.file = 選項檔;
  選項.fileKnown = false;
  記錄.file = 存檔提交檔;
  記錄.fileKnown = false;
  const QString 說明 = 無法讀取說明({記錄, 設定, 選項});
  EXPECT_TRUE(說明.contains(u"\\出售資料\\設定資料.bat（沒有進入資料夾 \\出售資料 的權限）"_qs)) << 說明.toStdString();
  EXPECT_EQ(說明.count(u"資料夾 \\出售資料（"_qs), 1) << 說明.toStdString();
  EXPECT_FALSE(說明.contains(u"toop.zip"_qs));
  EXPECT_FALSE(說明.contains(u"存檔提交.jnl"_qs));
}

// What the user is told to do, by what stopped the read: damage that waits
// for the program's repair is never said to be left alone by the program.
TEST(無法讀取說明測試, 該做的事依原因) {
  檔案狀態 狀態;
  detail::記下損壞待修(出售設定檔, 狀態, 3);
  const platform::ReadStatus 待修 = 狀態.上次讀取;
  const platform::ReadStatus 編碼 = 未讀(出售設定檔, u"UTF-16"_qs, EILSEQ);
  const platform::ReadStatus 權限 = 未讀(出售設定檔, u"沒有讀取的權限"_qs, EACCES);
  struct 例 {
    const char* 名;
    std::vector<platform::ReadStatus> 檔案;
    bool 程式修復, 不改動, 權限;
  } const 例表[] = {
      {"damage waiting for its repair", {待修}, true, false, false},
      {"a character set not read", {編碼}, false, true, false},
      {"no permission", {權限}, false, false, true},
      {"all three", {待修, 編碼, 權限}, true, true, true},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    const QString 說明 = 無法讀取說明(e.檔案, u"這筆交易沒有儲存"_qs);
    EXPECT_EQ(說明.contains(u"由程式照上面所說修復"_qs), e.程式修復) << 說明.toStdString();
    EXPECT_EQ(說明.contains(u"原檔案不會被程式改動"_qs), e.不改動) << 說明.toStdString();
    EXPECT_EQ(說明.contains(u"請檢查檔案的權限或磁碟"_qs), e.權限) << 說明.toStdString();
  }
}

}  // namespace
}  // namespace data_store::testing
