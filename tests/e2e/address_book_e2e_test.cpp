// The address book as the shop owner uses it, on the built program: the hub
// button 通訊功能 opens it (no book yet, so the entry panel is open), a
// supplier is typed in, Chinese and a remark over two lines included, and
// saved; the done message is closed by Enter and the window left by its
// exit button. The book then holds that one entry, byte for byte.
#include <string_view>

#include "e2e/e2e_support.h"

namespace {

using namespace e2e;

class 通訊簿端到端 : public 端到端基底 {
 protected:
  void SetUp() override {
    端到端基底::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (char32_t 字 : std::u32string_view(U"李大同甲商行週一日休")) 給字一個鍵(display.name(), 字);
  }
  // A click at a point of the address book, in twips from its top-left.
  void 點通訊簿(int x, int y) {
    操作({"mousemove", "--window", 通訊簿, QString::number(x / 15), QString::number(y / 15), "click", "1"});
    pause(300);
  }
  // Key by key (each character by its key), with time for a busy program
  // to take each one.
  void 打字(const QString& 文字) {
    pause(300);
    for (const char32_t c : 文字.toUcs4()) {
      操作({"key", "--delay", "40",
            c == U'-' ? QStringLiteral("minus") : c < 0x80 ? QString(QChar(c)) : QStringLiteral("U%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper()});
      pause(200);
    }
    pause(300);
  }
  QString 通訊簿檔() const { return folder.path() + QStringLiteral("/program/會員資料/通訊簿.bat"); }
  QString 通訊簿;
};

TEST_F(通訊簿端到端, 開啟_新增中文廠商_離開) {
  啟動程式();
  // 通訊功能 is the seventh hub button: the row starts right of the sign
  // (3555 + 60) on a 1024-pixel screen, 1155 + 60 a button.
  點(3615 + 6 * 1215 + 577, 120 + 217);
  QElapsedTimer t;
  t.start();
  while (通訊簿.isEmpty() && t.elapsed() < 10000) {
    pause(200);
    通訊簿 = 找視窗(QStringLiteral("通訊簿"));
  }
  ASSERT_FALSE(通訊簿.isEmpty()) << "the address book did not open";
  pause(1500);
  EXPECT_TRUE(找視窗(QStringLiteral("Norvik Tavelo")).isEmpty()) << "the main window steps aside";
  操作({"windowfocus", "--sync", 通訊簿});
  pause(300);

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
  t.restart();
  while (!QFileInfo::exists(通訊簿檔()) && t.elapsed() < 10000) pause(200);
  ASSERT_TRUE(QFileInfo::exists(通訊簿檔())) << "the entry was not saved";
  pause(800);
  按鍵("Return");  // closes "電話簿資料新增完成"
  pause(800);

  // The exit at the top right (15000 wide: Left 13875, 1005 x 975).
  點通訊簿(13875 + 500, 120 + 487);
  t.restart();
  while (找視窗(QStringLiteral("Norvik Tavelo")).isEmpty() && t.elapsed() < 10000) pause(200);
  EXPECT_FALSE(找視窗(QStringLiteral("Norvik Tavelo")).isEmpty()) << "the main window is back";
  EXPECT_TRUE(找視窗(QStringLiteral("通訊簿")).isEmpty()) << "the address book is gone";
  TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();

  QFile f(通訊簿檔());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no address book was written";
  EXPECT_EQ(platform::cp950::decode(f.readAll()).toStdString(),
            QStringLiteral("\"廠商\",\"\",\"李大同\",\"\",\"02-1234\",\"\",\"\",\"\",\"\",\"甲商行\",\"\",\"\",\"\","
                           "\"\",\"\",\"\",2,\"\",\"\",\"週一休\r\n週日休\",\"\"\r\n").toStdString());
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
