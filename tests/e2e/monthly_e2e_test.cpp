// The monthly-settlement window driven as the shop owner drives it: opened
// by its hub button, a customer with a Chinese name added, his statement
// opened with a month received and saved, the month's transactions listed,
// and back to the main window. Afterwards the files tell what was stored.
#include "e2e/e2e_support.h"

namespace {

using e2e::pause;

class 月結端到端 : public e2e::端到端基底 {
 protected:
  void SetUp() override {
    端到端基底::SetUp();
    if (IsSkipped()) return;
    for (char32_t c : {U'王', U'小', U'明'}) e2e::給字一個鍵(display.name(), c);
  }
};

TEST_F(月結端到端, 新增客戶_查看結算_收款_交易清單_離開) {
  // March 2008 holds two sales on account and one cash sale of 王小明.
  const QString 三月 = QStringLiteral(
      "\"471\",\"飲料\",\"紅茶\",\"大\",10,150,3,\"\",\"\",\"2008年3月5日\",\"王小明\",\"未結帳\",\"\",\"1\",43\r\n"
      "\"472\",\"飲料\",\"綠茶\",\"中\",10,40,1,\"\",\"\",\"2008年3月6日\",\"王小明\",\"\",\"\",\"2\",43\r\n"
      "\"471\",\"飲料\",\"紅茶\",\"大\",10,50,1,\"\",\"\",\"2008年3月9日\",\"王小明\",\"未結帳\",\"\",\"3\",43\r\n");
  寫入(QStringLiteral("出售資料/2008年3月出售記錄.bat"), 三月);
  啟動程式();
  if (HasFatalFailure()) return;

  // The hub button 月結功能 (the fifth, 3615 + 4 x 1215 from the left).
  點(8475 + 577, 120 + 217);
  pause(1500);
  const QString 月結 = 等候新視窗(QStringLiteral("Norvik Tavelo"));
  ASSERT_FALSE(月結.isEmpty()) << "the monthly window did not appear";
  pause(300);

  // No customer file yet: the register is open. The name box (the panel at
  // 240, 960; the box at 1560, 240), then the first phone box.
  點(240 + 1560 + 1500, 960 + 240 + 180, 月結);
  操作({"type", "--delay", "60", "王小明"});
  pause(400);
  點(240 + 1560 + 1500, 960 + 720 + 180, 月結);
  操作({"type", "--delay", "20", "0212345678"});
  pause(300);
  // 儲存 (the second button, 8640 + 630), then Enter closes the message.
  點(240 + 9270 + 300, 960 + 240 + 660, 月結);
  pause(600);
  按鍵("Return");
  pause(800);

  // The statement tab, then the customer combo (結帳窗A at 4800, 240) takes
  // its first customer by the Down key: the statement of 2008.
  點(2520 + 1087, 150 + 352, 月結);
  點(4800 + 1000, 240 + 120 + 170, 月結);
  按鍵("Down");
  pause(600);
  // March is received: its 已收 box (結帳窗B at 240, 960; the box at 4170,
  // 1350); then 儲存結帳 and Enter on the message.
  點(240 + 4170 + 120, 960 + 1350 + 127, 月結);
  點(4800 + 3900 + 277, 240 + 30 + 277, 月結);
  pause(600);
  按鍵("Return");
  pause(600);
  // March's total lists the month's lines.
  操作({"mousemove", "--window", 月結, QString::number((240 + 8400 + 480) / 15), QString::number((960 + 1320 + 150) / 15)});
  pause(300);
  點(240 + 8400 + 480, 960 + 1320 + 150, 月結);
  pause(800);

  // Leave by the close picture (關閉區域 at 15000 - 1170 - 60, 60; the
  // picture at 780, 30): the main window shows again.
  點(13770 + 780 + 157, 60 + 30 + 157, 月結);
  pause(1000);
  EXPECT_EQ(操作({"search", "--onlyvisible", "--name", "Norvik Tavelo"}).section('\n', 0, 0), 視窗)
      << "the main window is back, the monthly window gone";
  // The main window's close picture ends the program.
  操作({"windowfocus", "--sync", 視窗});
  點(14490 + 60 + 157, 170 + 157);
  EXPECT_TRUE(shop->waitForFinished(5000)) << "the close picture did not end the program";
  e2e::TestDisplay::stopProcess(*shop);
  shop.reset();

  EXPECT_EQ(讀取(QStringLiteral("月結資料/月結客戶.bat")),
            QStringLiteral("\"王小明\",\"0212345678\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
  QString 結算;
  for (int m = 1; m <= 12; ++m)
    結算 += QStringLiteral("\"2008年\",\"%1\",\"%2\",\"%3\",\"\",42\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 200 : 0);
  EXPECT_EQ(讀取(QStringLiteral("月結資料/王小明.zip")), 結算);
  EXPECT_EQ(讀取(QStringLiteral("出售資料/2008年3月出售記錄.bat")), 三月) << "listing changes no sales line";
}

}  // namespace
