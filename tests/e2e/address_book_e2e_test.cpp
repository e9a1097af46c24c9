// The address book as the shop owner uses it, on the built program: the hub
// button 通訊功能 opens it (no book yet, so the entry panel is open), a
// supplier is typed in, Chinese and a remark over two lines included, and
// saved; the done message is closed by Enter and the window left by its
// exit button. The book then holds that one entry, byte for byte.
#include "e2e/e2e_support.h"

namespace {

using namespace e2e;

class 通訊簿端到端 : public 端到端基底 {
 protected:
  通訊簿端到端() { 中文字 = U"李大同甲商行週一日休"; }
  // A click at a point of the address book, in twips from its top-left.
  void 點通訊簿(int x, int y) { 點(x, y, 通訊簿); }
  QString 通訊簿;
};

TEST_F(通訊簿端到端, 開啟_新增中文廠商_離開) {
  啟動程式();
  if (HasFatalFailure()) return;
  // 通訊功能 is the seventh hub button.
  通訊簿 = 開啟功能(7, QStringLiteral("通訊簿"));
  ASSERT_FALSE(通訊簿.isEmpty()) << "the address book did not open";
  EXPECT_TRUE(找視窗(主標題).isEmpty()) << "the main window steps aside";

  // The entry panel at (240, 1680): the category 廠商, then the boxes.
  const int 左 = 240, 上 = 1680;
  點通訊簿(左 + 3840 + 300, 上 + 240 + 165);
  點通訊簿(左 + 1320 + 1320, 上 + 720 + 172);  // 公司名稱
  打字(QStringLiteral("甲商行"));
  點通訊簿(左 + 1320 + 1320, 上 + 1620 + 172);  // 姓名
  打字(QStringLiteral("李大同"));
  點通訊簿(左 + 1320 + 1320, 上 + 2070 + 172);  // 電話
  打字(QStringLiteral("02-1234"));
  點通訊簿(左 + 4920 + 840, 上 + 2070 + 300);  // 備註, two lines
  打字(QStringLiteral("週一休"));
  按鍵("Return");
  打字(QStringLiteral("週日休"));
  點通訊簿(左 + 6720 + 367, 上 + 2280 + 427);  // 儲存
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "the entry was not saved";

  // The exit at the top right (15000 wide: Left 13875, 1005 x 975).
  點通訊簿(13875 + 500, 120 + 487);
  EXPECT_TRUE(e2e::等到([&] { return 找視窗(主標題) == 視窗 && !可見(通訊簿); }))
      << "the main window is back, the address book gone";
  const QString 錯誤輸出 = 結束程式();

  EXPECT_EQ(讀取(QStringLiteral("會員資料/通訊簿.bat")).toStdString(),
            QStringLiteral("\"廠商\",\"\",\"李大同\",\"\",\"02-1234\",\"\",\"\",\"\",\"\",\"甲商行\",\"\",\"\",\"\","
                           "\"\",\"\",\"\",2,\"\",\"\",\"週一休\r\n週日休\",\"\"\r\n").toStdString());
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
