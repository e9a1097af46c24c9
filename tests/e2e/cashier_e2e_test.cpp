// The built program driven as a cashier drives it: on a display of its own
// (Xvfb), in a program folder of its own with sample goods and members, by
// the keyboard and the mouse of the window system (xdotool). A barcode
// scanner types its digits and Enter a few milliseconds apart; the member's
// Chinese name comes through the keys as well. Afterwards the files tell
// what was stored. Everything started here is stopped by its process id.
#include <QDate>
#include <QFile>

#include "e2e/e2e_support.h"

namespace {

using e2e::商品行;
using e2e::庫存行;

class 收銀端到端 : public e2e::端到端基底 {
 protected:
  收銀端到端() { 中文字 = U"李"; }
};

QString 會員行(const QString& 卡號, const QString& 姓名, const QString& 消費) {
  return QStringLiteral("\"%1\",\"2023年1月2日\",\"%3\",\"%2\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
      .arg(卡號, 姓名, 消費);
}

TEST_F(收銀端到端, 掃描_切換模式再掃描_中文會員_Enter結帳) {
  // The program in a folder of its own, with two goods, their stock and
  // three members, two of them named 李.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program/出售資料")));
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包") +
                                                 商品行("4710002", "綠茶", "40", "茶葉綠茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100") + 庫存行("綠茶葉", "100"));
  寫入(QStringLiteral("會員資料/會員客戶.bat"),
       會員行("A1", "王一", "10") + 會員行("A2", "李四", "20") + 會員行("A3", "陳五", "30"));
  寫入(QStringLiteral("月結資料/月結客戶.bat"), QStringLiteral("\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
  const QDate 開始日 = QDate::currentDate();

  啟動程式();
  if (HasFatalFailure()) return;

  // Scans into the barcode field, which has the focus after the start.
  掃描("4710001");
  掃描("4710001");
  掃描("4710002");
  // To the picture mode and back to 條碼 by the options (the goods input box
  // at 240, 720; its options at 120 + 840 i, 480), then a scan again.
  點(240 + 120 + 2 * 840 + 200, 720 + 480 + 165);
  點(240 + 120 + 90, 720 + 480 + 165);
  掃描("4710002");

  // Enter on the empty field opens the checkout (the box 9525 wide, 360
  // from the window's right edge at 15000: Left 5115, Top 720). Member
  // price opens the member row; 李 typed into the name box leaves the 李
  // members in the name list, whose first entry is then 李四.
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  點(5115 + 2200 + 975, 720 + 600 + 195);
  點(5115 + 3240 + 630, 720 + 6000 + 165);
  打字(QStringLiteral("李"));
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The lookup panel left of the box: Left 5115 - 1935 + 45, its list at
  // 120, 180; the first entry.
  點(3225 + 120 + 600, 720 + 180 + 120);
  打字(QStringLiteral("1000"));
  按鍵("Return");  // stores the sale
  // The box is answered by Enter and the test gives the window no focus:
  // the program hands the keys back to it itself.
  ASSERT_TRUE(應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) << "the sale was not stored";
  按鍵("Return");  // a stray Enter stores nothing again
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  // The next customer's scan reaches the barcode field: a row shows in the
  // table (it is not stored; the program is closed with it).
  {
    e2e::畫面 看(display.name());
    const QByteArray 前 = 看.讀(視窗);
    掃描("4710001");
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
#ifdef SHOP_E2E_XLIB
    EXPECT_TRUE(看.不同(前, 看.讀(視窗))) << "the scan after the box did not reach the window";
#endif
  }

  // The cash box and the change (in the checkout box at 5115, 720: from
  // 實收金額 at 4320, 2520 down to 找零金額, 945 high at 4320) as the cashier
  // sees them, once 80 is typed in cash.
  {
    e2e::畫面 看(display.name());
    const QRect 金額區((5115 + 4320) / 15, (720 + 2520) / 15, 3855 / 15, (4320 + 945 - 2520) / 15);
    按鍵("Return");  // the checkout for the scanned row
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    打字(QStringLiteral("80"));
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    const QByteArray 現金80 = 看.讀(視窗, 金額區);
    按鍵("Escape");
    按鍵("Return");  // opened again: an empty cash box
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    // On a monthly account (收費選擇(1) at 120, 600, 1950 x 390 in the box)
    // the keys go to the customer list over the cash box: an amount and
    // Enter store nothing and leave nothing behind.
    點(5115 + 120 + 975, 720 + 600 + 195);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    打字(QStringLiteral("50"));
    按鍵("Return");
    // Back to cash (收費選擇(0) at 120, 120): 80 typed shows 80 and its
    // change, not 5080.
    點(5115 + 120 + 975, 720 + 120 + 195);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    打字(QStringLiteral("80"));
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
#ifdef SHOP_E2E_XLIB
    EXPECT_FALSE(看.不同(現金80, 看.讀(視窗, 金額區))) << "the cash box or the change is not what 80 shows";
#endif
    按鍵("Escape");
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  }

  // The close picture at the top right (關閉區域 at 15000 - 450 - 60, 170)
  // ends the program.
  const QString 錯誤輸出 = 結束程式();

  // Four lines in the month file, all for 李四 (registered 2023年1月2日).
  const QString 月檔 = 本次月檔(開始日);
  ASSERT_FALSE(月檔.isEmpty()) << "no month file: nothing was stored";
  const QList<QStringList> 行 = 記錄(月檔);
  ASSERT_EQ(行.size(), 4);
  QStringList 品名, 金額;
  for (const QStringList& f : 行) {
    品名 << f.value(2);
    金額 << f.value(5);
    EXPECT_EQ(f.value(12), "2023年1月2日李四");
    EXPECT_EQ(f.value(13), 行[0].value(13));  // one transaction
  }
  EXPECT_EQ(品名, QStringList({"紅茶", "紅茶", "綠茶", "綠茶"}));
  EXPECT_EQ(金額, QStringList({"50", "50", "40", "40"}));

  // The stock is deducted and 李四's spending raised by the sale.
  EXPECT_EQ(欄(QStringLiteral("出售資料/庫存商品.bat"), 6), QStringList({"98", "98"}));
  const QList<QStringList> 會員 = 記錄(QStringLiteral("會員資料/會員客戶.bat"));
  ASSERT_EQ(會員.size(), 3);
  EXPECT_EQ(會員[1].value(3), "李四");
  EXPECT_EQ(會員[1].value(2), "200");
  EXPECT_EQ(會員[0].value(2), "10");

  // The mode went to the pictures and back: the settings were written
  // with the barcode mode (entry 2) at the end.
  const QList<QStringList> 設定 = 記錄(QStringLiteral("出售資料/設定資料.bat"));
  ASSERT_EQ(設定.size(), 1);
  EXPECT_EQ(設定[0].value(2), "0");

  // Nothing written to the terminal in normal use.
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

// A spreadsheet saves the goods file as UTF-16 while a sale is open: the
// scanner's next two codes, digits and Enter as fast as it types them, are
// both rung up from the goods read before, and no box opens to take them.
// The checkout refuses the sale (a box the cashier's Enter asked for); once
// the file is saved back as Big5 the next Enter stores all three rows.
TEST_F(收銀端到端, 商品檔變成UTF16時_掃描槍連續掃描都入帳_修好後結帳) {
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program/出售資料")));
  const QString 商品 = 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包") + 商品行("4710002", "綠茶", "40", "茶葉綠茶葉包");
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品);
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100") + 庫存行("綠茶葉", "100"));
  const QDate 開始日 = QDate::currentDate();

  啟動程式();
  if (HasFatalFailure()) return;
  掃描("4710001");

  // Saved as UTF-16 (its mark FF FE first) by another program.
  {
    QFile f(folder.path() + QStringLiteral("/program/出售資料/出售設定.bat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char*>(商品.utf16()), 商品.size() * 2);
  }
  // Two scans back to back: each code's digits and its Enter 3 ms apart.
  // (One xdotool run: its keys go out 3 ms apart, Enter among the digits.)
  操作({"key", "--delay", "3", "4", "7", "1", "0", "0", "0", "2", "Return", "4", "7", "1", "0", "0", "0", "1", "Return"});
  跟上();
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  EXPECT_TRUE(找視窗(QStringLiteral("錯誤提示")).isEmpty()) << "a box took the scanner's keys";
  EXPECT_TRUE(找視窗(QStringLiteral("提示")).isEmpty()) << "a box took the scanner's keys";

  // The checkout: refused, told in a box the cashier's Enter closes.
  按鍵("Return");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  打字(QStringLiteral("500"));
  按鍵("Return");
  ASSERT_TRUE(應答(QStringLiteral("錯誤提示"), QStringLiteral("Return"), true)) << "the refusal was not told";
  EXPECT_TRUE(本次月檔(開始日).isEmpty()) << "nothing stored from a file that cannot be read";

  // Saved back as Big5: the next Enter stores the sale.
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品);
  按鍵("Return");
  ASSERT_TRUE(應答(QStringLiteral("完成提示"), QStringLiteral("Return"), true)) << "the sale was not stored";
  const QString 錯誤輸出 = 結束程式();

  const QString 月檔 = 本次月檔(開始日);
  ASSERT_FALSE(月檔.isEmpty()) << "no month file: nothing was stored";
  QStringList 品名;
  for (const QStringList& f : 記錄(月檔)) 品名 << f.value(2);
  EXPECT_EQ(品名, QStringList({"紅茶", "綠茶", "紅茶"})) << "every scan rung up, stored once";
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

// With a start-up password, Shift+Esc locks the till, however quick the
// press: the window shrinks to the password box (4605 x 1260 twips).
TEST_F(收銀端到端, 有密碼時一按ShiftEsc就鎖定) {
  // Settings entry 1: the password 12 under the key 65 (41), each byte plus
  // the key, in hexadecimal.
  QStringList 設定(22);
  設定[1] = QStringLiteral("417273");
  設定[21] = QStringLiteral("47");
  寫入(QStringLiteral("出售資料/設定資料.bat"), u'"' + 設定.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n"));
  啟動程式(QStringLiteral("12"));
  if (HasFatalFailure()) return;
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  const QString 工作大小 = 大小(視窗);
  ASSERT_NE(工作大小, QStringLiteral("307x84")) << "not unlocked";
  按鍵("shift+Escape");
  EXPECT_TRUE(e2e::等到([&] { return 大小(視窗) == QStringLiteral("307x84"); }))
      << "not locked: the window is " << 大小(視窗).toStdString();
}

}  // namespace
