// Upgrade of the older settings file "\設定.dll".
#include <QDir>

#include "data_store/repair.h"
#include "data_store/settings.h"
#include "data_store/upgrade.h"
#include "fixture.h"

namespace data_store::testing {
namespace {

// One line of the older file: eleven quoted fields, `first` and then o2 to o11, ended by CR LF.
QString 舊記錄(const QString& first) {
  QString s = u"\""_qs + first + u"\""_qs;
  for (int i = 2; i <= 11; ++i) s += u",\"o"_qs + QString::number(i) + u"\""_qs;
  return s + u"\r\n"_qs;
}
// The line 舊記錄(first) must turn into: "43" goes in front, so `first` moves to index 1 and o2 to
// o10 keep their numbers as indexes. o11 is dropped, and eleven fixed values fill indexes 11 to
// 21.
QString 新記錄(const QString& first) {
  QString s = u"\"43\",\""_qs + first + u"\""_qs;
  for (int i = 2; i <= 10; ++i) s += u",\"o"_qs + QString::number(i) + u"\""_qs;
  return s + u",\"\",\"\",\"00000000000\",\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"\",\"\"\r\n"_qs;
}

class 設定升級測試 : public 資料夾測試 {
 protected:
  // A successful upgrade ends the program by throwing ProgramEnd. The counts are exact, so a test
  // that calls this twice must clear 訊息記錄 and 結束次數 in between.
  void 升級應成功() {
    EXPECT_THROW(升級設定資料(), platform::ProgramEnd);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_EQ(訊息記錄[0].文字, u"已經設定記錄升級成功，並移除舊檔案，程式將自動關閉，請重新執行"_qs);
    EXPECT_EQ(訊息記錄[0].標題, u"完成提示"_qs);
    EXPECT_EQ(訊息記錄[0].旗標, platform::vbInformation);
    EXPECT_EQ(結束次數, 1);
    EXPECT_FALSE(platform::fileExists(舊設定檔));
  }
};

TEST_F(設定升級測試, EveryOldRecordIsAppendedConverted) {
  寫入(舊設定檔, 舊記錄(u"p1"_qs) + 舊記錄(u"p2"_qs));
  升級應成功();
  檔案應為(設定資料檔, 新記錄(u"p1"_qs) + 新記錄(u"p2"_qs));
  // The next start takes the first record.
  ASSERT_TRUE(讀取設定資料());
  EXPECT_EQ(設定值[1], u"p1"_qs);
  // Index 13 is the third of the fixed values, after the two empty ones at 11 and 12.
  EXPECT_EQ(設定值[13], u"00000000000"_qs);
}

TEST_F(設定升級測試, ExistingSettingsStayFirst) {
  const QString existing = u"\"43\",\"keep\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                           u"\"\",\"\",\"\",\"\",\"\",\"\",\"47\"\r\n"_qs;
  寫入(設定資料檔, existing);
  寫入(舊設定檔, 舊記錄(u"p1"_qs));
  升級應成功();
  檔案應為(設定資料檔, existing + 新記錄(u"p1"_qs));
}

TEST_F(設定升級測試, EmptyOldFileAndMissingDataFolder) {
  寫入(舊設定檔, QString());
  升級應成功();
  EXPECT_FALSE(platform::fileExists(設定資料檔));

  // The data folder does not exist yet at this point of the start: it is made.
  重設共用資料();
  // The first upgrade left one message and one program end, which would break the exact counts
  // below.
  訊息記錄.clear();
  結束次數 = 0;
  QDir(platform::path(u"\\出售資料"_qs)).removeRecursively();
  寫入(舊設定檔, 舊記錄(u"p1"_qs));
  升級應成功();
  檔案應為(設定資料檔, 新記錄(u"p1"_qs));
}

TEST_F(設定升級測試, DamagedOldFileIsRemovedAndSettingsKeptAsTheyWere) {
  const QString existing = u"\"43\",\"keep\"\r\n"_qs;
  for (bool had : {true, false}) {
    SCOPED_TRACE(had);
    訊息記錄.clear();
    platform::deleteFile(設定資料檔);
    if (had) 寫入(設定資料檔, existing);
    // The whole record p1 ahead of the two-field one is not converted either: one bad record stops
    // the upgrade of the file.
    寫入(舊設定檔, 舊記錄(u"p1"_qs) + u"\"short\",\"record\"\r\n"_qs);
    // Taken before the upgrade, which removes the file; the backup must match it byte for byte.
    const QByteArray old = 位元組(舊設定檔);
    升級設定資料();  // returns: the start goes on
    EXPECT_EQ(結束次數, 0);
    ASSERT_EQ(訊息記錄.size(), 1u);
    EXPECT_EQ(訊息記錄[0].文字, u"升級 設定資料，發現錯誤，程式將無法升級的，設定檔案 進行刪除 請重新設定系統功能"_qs);
    EXPECT_EQ(訊息記錄[0].標題, u"檔案 修復提示"_qs);
    EXPECT_EQ(訊息記錄[0].旗標, platform::vbExclamation);
    EXPECT_FALSE(platform::fileExists(舊設定檔));
    EXPECT_EQ(位元組(u"\\設定_修復前備份.dll"_qs), old);
    if (had)
      檔案應為(設定資料檔, existing);
    else
      EXPECT_FALSE(platform::fileExists(設定資料檔));
  }
}

}  // namespace
}  // namespace data_store::testing
