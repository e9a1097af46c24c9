// The built program driven as a shop owner enters a delivery: on a display
// of its own, by the window system's mouse and keyboard (xdotool). The hub
// button opens the purchases window; a supplier is picked from the address
// book, a new goods row is entered with a Chinese category and name, its
// price and quantity come from the pad; the save and the way back to the
// sales screen; then the purchase file and the stock file are checked byte
// for byte. Everything started here is stopped by its process id.
#include <gtest/gtest.h>

#include <QDate>
#include <QGuiApplication>

#include "e2e/e2e_support.h"
#include "e2e/purchase_grid.h"

namespace {

using e2e::廠商通訊;

class 進貨端到端 : public e2e::端到端基底 {
 protected:
  static void SetUpTestSuite() { e2e::準備量字(); }
  進貨端到端() { 中文字 = U"文具原子筆"; }
  // The hub's purchases button, the sixth of the row after the sign; waits
  // for the purchases window and focuses it. The main window is kept.
  void 開啟進貨窗() {
    主視窗 = 視窗;
    const QString w = 開啟功能(6, 主標題);
    ASSERT_FALSE(w.isEmpty()) << "the purchases window did not appear";
    視窗 = w;
  }
  // The window's close picture (back to the sales screen), then the main
  // window's, which ends the program; what it wrote to its error output.
  QString 離開() {
    const QString 進貨窗 = 視窗;
    點(15000 - 1155 - 60 + 780 + 157, 60 + 60 + 157);
    EXPECT_TRUE(e2e::等到([&] { return !可見(進貨窗) && 找視窗(主標題) == 主視窗; })) << "the sales screen is shown again";
    視窗 = 主視窗;
    return 結束程式();
  }
  // Until a window not shown before (a drop-down list) is shown.
  bool 等候彈出(const QStringList& 之前) {
    return e2e::等到([&] {
      for (const QString& w : 操作({"search", "--onlyvisible", "--name", ""}).split(u'\n'))
        if (!之前.contains(w)) return true;
      return false;
    });
  }
  QString 主視窗;
  // Types text into the focused box, then Enter.
  void 輸入(const QString& 文字) {
    打字(文字);
    按鍵("Return");
  }
};

TEST_F(進貨端到端, 中央選廠商_新品中文名稱_鍵盤價量_儲存_離開) {
  const QString 舊批 = QStringLiteral(
      "\"S1\",\"茶葉\",\"紅茶葉\",\"包\",\"2024年1月2日\",\"8\",\"100\",\"1\",\"\",\"\",\"0\",\"甲商行\",\"\",\"\",\"\",42\r\n");
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 舊批);
  寫入(QStringLiteral("會員資料/通訊簿.bat"), 廠商通訊(QStringLiteral("甲商行")));
  啟動程式();
  if (HasFatalFailure()) return;
  const QDate 今天 = QDate::currentDate();
  const QString 日期 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  開啟進貨窗();
  if (HasFatalFailure()) return;

  新增進貨列();

  e2e::進貨列 格(QStringLiteral("甲商行"), 日期);
  QStringList& 列 = 格.列;
  const int 表上 = e2e::進貨列::表上, 列中 = e2e::進貨列::列中;
  auto 中 = [&](int k) { return 格.中(k); };
  點(中(3), 表上 + 列中);
  輸入(QStringLiteral("文具"));
  列[3] = QStringLiteral("文具");
  點(中(4), 表上 + 列中);
  輸入(QStringLiteral("原子筆"));
  列[4] = QStringLiteral("原子筆");
  // The pad opens right of the cell, 800 twips above it: key 8, then 確定.
  auto 鍵盤 = [&](int k, int 數字x, int 數字y) {
    const int 左 = 格.鍵盤左(k), 上 = e2e::進貨列::鍵盤上;
    點(中(k), 表上 + 列中);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    點(左 + 數字x + 187, 上 + 數字y + 182);
    點(左 + 1365 + 202, 上 + 90 + 570);
  };
  鍵盤(6, 520, 90);  // 8
  列[6] = QStringLiteral("8");
  鍵盤(7, 940, 870);  // 3
  列[7] = QStringLiteral("3");
  列[8] = QStringLiteral("24");

  // 進貨儲存 keeps 2400 twips from the panel's right edge (the panel 14520
  // wide at 240); its done message closes with Enter.
  點(240 + 14520 - 2400 + 750, 840 + 90 + 217);
  ASSERT_TRUE(應答(QStringLiteral("完成提示"))) << "進貨儲存 stored nothing";
  // Back to the sales screen, then the program ended.
  const QString 錯誤輸出 = 離開();

  const QString 月檔 = QStringLiteral("進貨資料/%1年%2月進貨記錄.bat").arg(今天.year()).arg(今天.month());
  EXPECT_EQ(讀取(月檔), QStringLiteral("\"甲商行\",\"%1\",\"文具\",\"原子筆\",\"\",\"8\",\"3\",\"24\",\"月結\",\"\",\"\",35\r\n").arg(日期));
  EXPECT_EQ(讀取(QStringLiteral("出售資料/庫存商品.bat")),
            舊批 + QStringLiteral("\"\",\"文具\",\"原子筆\",\"\",\"%1\",\"8\",\"3\",\"\",\"\",\"\",\"0\",\"甲商行\",\"\",\"\",\"\",42\r\n").arg(日期));
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

// Two purchases of this month (the newest a tea lot still whole in stock),
// the program started, the purchases window opened by its hub button, this
// year listed and the newest line chosen.
class 進貨清單端到端 : public 進貨端到端 {
 protected:
  void SetUp() override {
    進貨端到端::SetUp();
    if (IsSkipped()) return;
    const QDate 今天 = QDate::currentDate();
    年 = 今天.year();
    月 = 今天.month();
    月檔 = QStringLiteral("進貨資料/%1年%2月進貨記錄.bat").arg(年).arg(月);
    第一筆 = 行(QStringLiteral("甲商行"), 1, QStringLiteral("文具"), QStringLiteral("原子筆"), QString(),
                QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("24"), QStringLiteral("月結"));
    寫入(月檔, 第一筆 + 行(QStringLiteral("乙商行"), 2, QStringLiteral("茶葉"), QStringLiteral("紅茶"),
                            QStringLiteral("包"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("10"),
                            QStringLiteral("現金")));
    寫入(QStringLiteral("出售資料/庫存商品.bat"), 批(QStringLiteral("2024年1月2日"), QStringLiteral("2")));
    // The window opens only with a supplier in the address book.
    寫入(QStringLiteral("會員資料/通訊簿.bat"), 廠商通訊(QStringLiteral("乙商行")));
    啟動程式();
    if (HasFatalFailure()) return;
    開啟進貨窗();
    if (HasFatalFailure()) return;
    // The year box's arrow, the year typed into its drop-down.
    const QStringList 之前 = 操作({"search", "--onlyvisible", "--name", ""}).split(u'\n');
    點(左 + 120 + 1035 - 90, 上 + 120 + 157);
    ASSERT_TRUE(等候彈出(之前)) << "the year box's list did not drop down";
    打字(QString::number(年));
    按鍵("Return");
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
    // Line 1 (just under the heading) is the month's last purchase.
    點(左 + 120 + 600, 上 + 540 + 390);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  }
  QString 行(const QString& 廠商, int 日, const QString& 類, const QString& 名, const QString& 規, const QString& 價,
            const QString& 量, const QString& 金額, const QString& 結法) const {
    return QStringLiteral("\"%1\",\"%2年%3月%4日\",\"%5\",\"%6\",\"%7\",\"%8\",\"%9\",")
               .arg(廠商)
               .arg(年)
               .arg(月)
               .arg(日)
               .arg(類, 名, 規, 價, 量) +
           QStringLiteral("\"%1\",\"%2\",\"\",\"\",35\r\n").arg(金額, 結法);
  }
  static QString 批(const QString& 日期, const QString& 量) {
    return QStringLiteral("\"S1\",\"茶葉\",\"紅茶\",\"包\",\"%1\",\"5\",\"%2\",\"1\",\"\",\"\",\"0\",\"乙商行\",\"\",\"\",\"\",42\r\n")
        .arg(日期, 量);
  }
  bool 無暫存檔() const {
    return !QFile::exists(folder.path() + QStringLiteral("/program/進貨資料/%1年%2月進貨記錄_修改後").arg(年).arg(月));
  }
  // The list panel's place in the window.
  static constexpr int 左 = 5880, 上 = 3360;
  int 年 = 0, 月 = 0;
  QString 月檔, 第一筆;
};

TEST_F(進貨清單端到端, 列出本年_選最新一筆_刪除_留庫存) {
  // 刪除鈕: Yes to the delete (the default button), No to the stock lot.
  點(左 + 4830 + 157, 上 + 120 + 157);
  ASSERT_TRUE(應答(QStringLiteral("刪除資料"))) << "no question before the delete";
  ASSERT_TRUE(應答(QStringLiteral("刪除庫存提示"), QStringLiteral("Escape"))) << "no question on the stock lot";
  const QString 錯誤輸出 = 離開();
  EXPECT_EQ(讀取(月檔), 第一筆);
  EXPECT_TRUE(無暫存檔());
  EXPECT_EQ(讀取(QStringLiteral("出售資料/庫存商品.bat")), 批(QStringLiteral("2024年1月2日"), QStringLiteral("2")));
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

TEST_F(進貨清單端到端, 列出本年_選最新一筆_修改數量_一併修改庫存) {
  // 修改鈕 opens the edit window (at 1440, 720 in the panel); the quantity
  // box is clicked, its "2" erased and 7 typed; 確定修改; Yes (the default
  // button) to correcting the lot too.
  點(左 + 5130 + 157, 上 + 120 + 157);
  EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle";
  const int 窗左 = 左 + 1440, 窗上 = 上 + 720;
  點(窗左 + 2400 + 600, 窗上 + 1680 + 120);
  按鍵("End");
  按鍵("BackSpace");
  打字(QStringLiteral("7"));
  點(窗左 + 2400 + 720, 窗上 + 2070 + 217);
  ASSERT_TRUE(應答(QStringLiteral("修改庫存提示"))) << "確定修改 asked nothing";
  const QString 錯誤輸出 = 離開();
  EXPECT_EQ(讀取(月檔).toStdString(),
            (第一筆 + 行(QStringLiteral("乙商行"), 2, QStringLiteral("茶葉"), QStringLiteral("紅茶"), QStringLiteral("包"),
                          QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("35"), QStringLiteral("現金")))
                .toStdString());
  EXPECT_TRUE(無暫存檔());
  EXPECT_EQ(讀取(QStringLiteral("出售資料/庫存商品.bat")).toStdString(),
            批(QStringLiteral("%1年%2月2日").arg(年).arg(月), QStringLiteral("7")).toStdString());
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
