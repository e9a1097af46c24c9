// A return at the till of the built program, on a display of its own: the
// cashier types a quantity above the one bought, is told once, closes the
// message with Enter and goes on by the keyboard: the quantity corrected,
// the return stored and confirmed. The Enter that closes a message ends
// there; its release must not bring the message back. Afterwards the files
// tell what was stored.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

// Where the controls lie in the main window on a 1024 x 768 screen (twips
// from the window's top-left): the table's return button at its top right,
// the returns box's list (header line, then the lines, 16 pixels each) and
// its quantity box.
constexpr int 退換貨鈕X = 12930 + 510, 退換貨鈕Y = 4620 + 157;
constexpr int 清單X = 480 + 1500, 清單第一行Y = 1200 + 15 * (2 + 16 + 8);
constexpr int 數量X = 4350 + 660, 數量Y = 5115 + 165;

class 退貨端到端 : public e2e::端到端基底 {};

// A sales line as the store writes it: texts quoted, numbers bare.
QString 出售行(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量, const QString& 日期,
              const QString& 格式碼) {
  return QStringLiteral("\"%1\",\"飲料\",\"%2\",\"大杯\",12,%3,%4,\"\",\"\",\"%5\",\"\",\"\",\"\",\"E7\",%6\r\n")
      .arg(條碼, 品名, 金額, 數量, 日期, 格式碼);
}

TEST_F(退貨端到端, 數量過大_Enter關閉訊息一次_改正後以鍵盤完成退貨) {
  const QDate 今天 = QDate::currentDate();
  const QString 日期 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  const QString 月檔 = QStringLiteral("出售資料/%1年%2月出售記錄.bat").arg(今天.year()).arg(今天.month());
  寫入(QStringLiteral("出售資料/出售設定.bat"),
       e2e::商品行("4710001", "紅茶", "50", "茶葉紅茶葉包") + e2e::商品行("4710002", "綠茶", "40", "茶葉綠茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), e2e::庫存行("紅茶葉", "100") + e2e::庫存行("綠茶葉", "100"));
  // Earlier today: one 綠茶, then one 紅茶.
  寫入(月檔, 出售行("4710002", "綠茶", "40", "1", 日期, "43") + 出售行("4710001", "紅茶", "50", "1", 日期, "43"));
  啟動程式();
  if (HasFatalFailure()) return;

  // 紅茶 scanned; the table's return button opens the returns box, and the
  // line of today is picked in its list.
  掃描("4710001");
  點(退換貨鈕X, 退換貨鈕Y);
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  點(清單X, 清單第一行Y);
  // The quantity shows "1"; the cashier clicks behind it and types 1.
  點(數量X, 數量Y);
  按鍵("End");
  打字(QStringLiteral("1"));
  ASSERT_TRUE(e2e::等到([&] { return 開著的(QStringLiteral("錯誤提示")) == 1; })) << "no message for a quantity of 11";
  // Enter closes it; its release reaches no control, so the message does
  // not come back.
  ASSERT_TRUE(應答(QStringLiteral("錯誤提示")));
  EXPECT_EQ(開著的(QStringLiteral("錯誤提示")), 0) << "the message came back after the Enter that closed it";
  // The quantity corrected by the keyboard: no message for 1.
  按鍵("BackSpace");
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  EXPECT_EQ(開著的(QStringLiteral("錯誤提示")), 0) << "a message for a quantity of 1";

  // 確定退貨 by the keyboard: Tab to the refund, to the price option (the
  // member and promotion prices are off: 紅茶 has none), to the button;
  // Space presses it. Enter answers 是 to the question and closes the last
  // message.
  for (int i = 0; i < 3; ++i) 按鍵("Tab");
  按鍵("space");
  ASSERT_TRUE(應答(QStringLiteral("刪除資料"))) << "no question before the return";
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "the return was not stored";

  // The 紅茶 line is gone, the other line is written back as the store
  // writes it; one 紅茶葉 is back in stock and 紅茶 counts one sold less.
  EXPECT_EQ(讀取(月檔), 出售行("4710002", "綠茶", "40", "1", 日期, "50"));
  EXPECT_EQ(欄(QStringLiteral("出售資料/庫存商品.bat"), 6), QStringList({"101", "100"}));
  EXPECT_EQ(欄(QStringLiteral("出售資料/出售設定.bat"), 11), QStringList({"-1", "0"}));

  e2e::TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
