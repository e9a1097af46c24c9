// The monthly-settlement window driven as the shop owner drives it: opened
// by its hub button, a customer with a Chinese name added, his statement
// opened with a month received and saved, the month's transactions listed,
// and back to the main window. Afterwards the files tell what was stored.
#include "e2e/e2e_support.h"

namespace {

class 月結端到端 : public e2e::端到端基底 {
 protected:
  月結端到端() { 中文字 = U"王小明"; }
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

  const QString 月結 = 開啟月結();
  ASSERT_FALSE(月結.isEmpty()) << "the monthly window did not appear";

  // No customer file yet: the register is open. The name box (the panel at
  // 240, 960; the box at 1560, 240), then the first phone box.
  點(240 + 1560 + 1500, 960 + 240 + 180, 月結);
  打字(QStringLiteral("王小明"));
  點(240 + 1560 + 1500, 960 + 720 + 180, 月結);
  打字(QStringLiteral("0212345678"));
  // 儲存 (the second button, 8640 + 630), then Enter closes the message.
  點(240 + 9270 + 300, 960 + 240 + 660, 月結);
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "儲存 stored no customer";

  // 王小明's statement of 2008.
  選第一位客戶(月結);
  // March is received: its 已收 box (結帳窗B at 240, 960; the box at 4170,
  // 1350); then 儲存結帳 and Enter on the message.
  點(240 + 4170 + 120, 960 + 1350 + 127, 月結);
  點(4800 + 3900 + 277, 240 + 30 + 277, 月結);
  ASSERT_TRUE(應答(QStringLiteral("儲存完成"))) << "儲存結帳 stored no statement";
  列出三月(月結);
  離開月結(月結);
  const QString 錯誤輸出 = 結束程式();

  EXPECT_EQ(讀取(QStringLiteral("月結資料/月結客戶.bat")),
            QStringLiteral("\"王小明\",\"0212345678\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
  QString 結算;
  for (int m = 1; m <= 12; ++m)
    結算 += QStringLiteral("\"2008年\",\"%1\",\"%2\",\"%3\",\"\",42\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? 200 : 0);
  EXPECT_EQ(讀取(QStringLiteral("月結資料/王小明.zip")), 結算);
  EXPECT_EQ(讀取(QStringLiteral("出售資料/2008年3月出售記錄.bat")), 三月) << "listing changes no sales line";
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
