// A return at the till of the built program, on a display of its own: the
// cashier types a quantity above the one bought, is told once, closes the
// message with Enter and goes on by the keyboard: the quantity corrected,
// the return stored and confirmed. The Enter that closes a message ends
// there; its release must not bring the message back. Afterwards the files
// tell what was stored.
#include <QDate>

#include "e2e/e2e_support.h"

namespace {

using e2e::pause;

// Where the controls lie in the main window on a 1024 x 768 screen (twips
// from the window's top-left): the table's return button at its top right,
// the returns box's list (header line, then the lines, 16 pixels each) and
// its quantity box.
constexpr int 退換貨鈕X = 12930 + 510, 退換貨鈕Y = 4620 + 157;
constexpr int 清單X = 480 + 1500, 清單第一行Y = 1200 + 15 * (2 + 16 + 8);
constexpr int 數量X = 4350 + 660, 數量Y = 5115 + 165;

class 退貨端到端 : public e2e::端到端基底 {
 protected:
  // The message boxes titled so that are open now.
  int 開著的(const QString& 標題) {
    const QString ids = 操作({"search", "--onlyvisible", "--name", 標題});
    return ids.isEmpty() ? 0 : static_cast<int>(ids.split(u'\n').size());
  }
};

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
  pause(600);
  點(清單X, 清單第一行Y);
  pause(400);
  // The quantity shows "1"; the cashier clicks behind it and types 1.
  點(數量X, 數量Y);
  按鍵("End");
  操作({"type", "--delay", "30", "1"});
  pause(800);
  ASSERT_EQ(開著的("錯誤提示"), 1) << "no message for a quantity of 11";
  // Enter closes it; its release reaches no control, so the message does
  // not come back.
  按鍵("Return");
  pause(800);
  EXPECT_EQ(開著的("錯誤提示"), 0) << "the message came back after the Enter that closed it";
  // The quantity corrected by the keyboard: no message for 1.
  按鍵("BackSpace");
  pause(600);
  EXPECT_EQ(開著的("錯誤提示"), 0) << "a message for a quantity of 1";

  // 確定退貨 by the keyboard: Tab to the refund, to the price option (the
  // member and promotion prices are off: 紅茶 has none), to the button;
  // Space presses it. Enter answers 是 to the question and closes the last
  // message.
  for (int i = 0; i < 3; ++i) 按鍵("Tab");
  按鍵("space");
  pause(800);
  ASSERT_EQ(開著的("刪除資料"), 1) << "no question before the return";
  按鍵("Return");
  pause(1000);
  ASSERT_EQ(開著的("完成提示"), 1) << "the return was not stored";
  按鍵("Return");
  pause(600);
  EXPECT_EQ(開著的("完成提示"), 0);

  // The 紅茶 line is gone, the other line is written back as the store
  // writes it; one 紅茶葉 is back in stock and 紅茶 counts one sold less.
  EXPECT_EQ(讀取(月檔), 出售行("4710002", "綠茶", "40", "1", 日期, "50"));
  const QList<QStringList> 庫存 = 記錄(QStringLiteral("出售資料/庫存商品.bat"));
  ASSERT_EQ(庫存.size(), 2);
  EXPECT_EQ(庫存[0].value(6), "101");
  EXPECT_EQ(庫存[1].value(6), "100");
  const QList<QStringList> 商品 = 記錄(QStringLiteral("出售資料/出售設定.bat"));
  ASSERT_EQ(商品.size(), 2);
  EXPECT_EQ(商品[0].value(11), "-1");
  EXPECT_EQ(商品[1].value(11), "0");

  e2e::TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
