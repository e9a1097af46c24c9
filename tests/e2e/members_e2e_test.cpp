// The member window driven as the shop owner drives it: opened by its hub
// button, a new member with a Chinese name and a phone typed in, saved, and
// the window left by its exit. Afterwards the member file tells what was
// stored.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

using e2e::pause;

class 會員端到端 : public e2e::端到端基底 {
 protected:
  void SetUp() override {
    端到端基底::SetUp();
    if (IsSkipped()) return;
    for (char32_t 字 : {U'林', U'小', U'美'}) e2e::給字一個鍵(display.name(), 字);
  }
};

TEST_F(會員端到端, 會員功能_新增中文姓名會員_離開) {
  寫入(QStringLiteral("出售資料/出售設定.bat"), e2e::商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), e2e::庫存行("紅茶葉", "100"));
  啟動程式();
  if (HasFatalFailure()) return;
  const QDate 今天 = QDate::currentDate();

  // The hub's third button, 會員功能 (after the sign, 3555 + 60 wide; each
  // button 1155 wide and 60 apart, at 120 from the top).
  點(3615 + 2 * 1215 + 577, 120 + 217);
  QString 會員窗;
  QElapsedTimer t;
  t.start();
  while (會員窗.isEmpty() && t.elapsed() < 20000) {
    pause(200);
    會員窗 = 操作({"search", "--onlyvisible", "--name", "會員管理"}).section('\n', 0, 0);
  }
  ASSERT_FALSE(會員窗.isEmpty()) << "the member window did not appear";
  pause(800);
  // Without a member file it opens to a new member with the name box
  // focused: the name, Enter to the phone, the phone.
  操作({"windowfocus", "--sync", 會員窗});
  pause(200);
  點(240 + 240 + 600, 1560 + 1200 + 120, 會員窗);
  操作({"type", "--delay", "60", "林小美"});
  pause(400);
  按鍵("Return");
  操作({"type", "--delay", "20", "0912345678"});
  pause(400);
  // 客戶儲存 in the panel (240, 1560): at 5760, 2640, 735 x 855.
  點(240 + 5760 + 367, 1560 + 2640 + 427, 會員窗);
  pause(600);
  按鍵("Return");  // closes "完成新增會員客戶資料"
  pause(600);
  // 離開 at the window's right (15000 - 1230 - 120, 120, 1230 x 495).
  點(13650 + 615, 120 + 247, 會員窗);
  pause(800);
  EXPECT_TRUE(操作({"search", "--onlyvisible", "--name", "會員管理"}).isEmpty()) << "the member window is still open";
  shop->terminate();
  shop->waitForFinished(5000);
  e2e::TestDisplay::stopProcess(*shop);
  shop.reset();

  QFile f(folder.path() + QStringLiteral("/program/會員資料/會員客戶.bat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no member file";
  const QString 日 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  EXPECT_EQ(f.readAll(), platform::cp950::encode(QStringLiteral("\"\",\"") + 日 +
                                                 QStringLiteral("\",0,\"林小美\",\"0912345678\",\"\",\"\",0,\"\",\"\",\"\"\r\n")));
}

}  // namespace
