// The member window driven as the shop owner drives it: opened by its hub
// button, a new member with a Chinese name and a phone typed in, saved, and
// the window left by its exit. Afterwards the member file tells what was
// stored.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

class 會員端到端 : public e2e::端到端基底 {
 protected:
  會員端到端() { 中文字 = U"林小美"; }
};

TEST_F(會員端到端, 會員功能_新增中文姓名會員_離開) {
  寫入(QStringLiteral("出售資料/出售設定.bat"), e2e::商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), e2e::庫存行("紅茶葉", "100"));
  啟動程式();
  if (HasFatalFailure()) return;
  const QDate 今天 = QDate::currentDate();

  // The hub's third button, 會員功能.
  const QString 會員窗 = 開啟功能(3, QStringLiteral("會員管理"));
  ASSERT_FALSE(會員窗.isEmpty()) << "the member window did not appear";
  // Without a member file it opens to a new member with the name box
  // focused: the name, Enter to the phone, the phone.
  點(240 + 240 + 600, 1560 + 1200 + 120, 會員窗);
  打字(QStringLiteral("林小美"));
  按鍵("Return");
  打字(QStringLiteral("0912345678"));
  // 客戶儲存 in the panel (240, 1560): at 5760, 2640, 735 x 855.
  點(240 + 5760 + 367, 1560 + 2640 + 427, 會員窗);
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "客戶儲存 stored no member";
  // 離開 at the window's right (15000 - 1230 - 120, 120, 1230 x 495).
  點(13650 + 615, 120 + 247, 會員窗);
  EXPECT_TRUE(等候消失(QStringLiteral("會員管理"))) << "the member window is still open";
  const QString 錯誤輸出 = 結束程式();

  QFile f(folder.path() + QStringLiteral("/program/會員資料/會員客戶.bat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no member file";
  const QString 日 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  EXPECT_EQ(f.readAll(), platform::cp950::encode(QStringLiteral("\"\",\"") + 日 +
                                                 QStringLiteral("\",0,\"林小美\",\"0912345678\",\"\",\"\",0,\"\",\"\",\"\"\r\n")));
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
