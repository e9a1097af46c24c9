// One action's files through 檔案交易, as the store's callers see it: the
// messages, and an action whose completion failed after its commit point.
#include <cerrno>

#include "data_store/files.h"
#include "fixture.h"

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

}  // namespace
}  // namespace data_store::testing
