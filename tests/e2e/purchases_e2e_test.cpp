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
#include "platform/windows/font.h"

namespace {

using e2e::pause;
using e2e::給字一個鍵;

class 進貨端到端 : public e2e::端到端基底 {
 protected:
  static void SetUpTestSuite() {
    // Fonts are measured here as the program measures them, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "purchases_e2e_tests";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  }
  void SetUp() override {
    端到端基底::SetUp();
    if (IsSkipped()) return;
    for (char32_t 字 : std::u32string(U"文具原子筆")) 給字一個鍵(display.name(), 字);
  }
  // Types text into the focused box, then Enter.
  void 輸入(const QString& 文字) {
    操作({"type", "--delay", "60", 文字});
    pause(300);
    按鍵("Return");
  }
};

// The grid's column lines for its rows (in the grid, twips): each column as
// wide as its widest text, 120 twips either side.
std::vector<int> 欄線(const std::vector<QStringList>& 列) {
  platform::FontSetting f;
  f.name = QStringLiteral("細明體");
  f.size = 10;
  std::vector<int> 線;
  int x = 0;
  for (int k = 0; k < 15; ++k) {
    int 寬 = 0;
    for (const QStringList& r : 列) 寬 = std::max(寬, platform::textWidthTwips(f, r.value(k)));
    const int 起 = k == 0 ? 0 : x + 120;
    x = 起 + 寬 + 120;
    線.push_back(x);
  }
  return 線;
}

TEST_F(進貨端到端, 中央選廠商_新品中文名稱_鍵盤價量_儲存_離開) {
  const QString 舊批 = QStringLiteral(
      "\"S1\",\"茶葉\",\"紅茶葉\",\"包\",\"2024年1月2日\",\"8\",\"100\",\"1\",\"\",\"\",\"0\",\"甲商行\",\"\",\"\",\"\",42\r\n");
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 舊批);
  QStringList 通訊(21);
  通訊[0] = QStringLiteral("廠商");
  通訊[9] = QStringLiteral("甲商行");
  寫入(QStringLiteral("會員資料/通訊簿.bat"), u'"' + 通訊.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n"));
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 主視窗 = 視窗;
  const QDate 今天 = QDate::currentDate();
  const QString 日期 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());

  // The hub's purchases button, the sixth of the row after the sign.
  點(3615 + 5 * 1215 + 577, 120 + 217);
  pause(1500);
  視窗.clear();
  QElapsedTimer t;
  t.start();
  while ((視窗.isEmpty() || 視窗 == 主視窗) && t.elapsed() < 20000) {
    pause(200);
    視窗 = 操作({"search", "--onlyvisible", "--name", "Norvik Tavelo"}).section('\n', 0, 0);
  }
  ASSERT_FALSE(視窗.isEmpty() || 視窗 == 主視窗) << "the purchases window did not appear";
  操作({"windowfocus", "--sync", 視窗});
  pause(500);

  // 新增進貨, then the supplier box and the picker's first company.
  點(4080 + 1080, 150 + 307);
  點(240 + 1440 + 1020, 840 + 195 + 120);
  點(240 + 1440 + 120 + 800, 840 + 195 + 360 + 360 + 120);
  // The supplier's goods: "【新增】進貨商品" heads the list.
  點(240 + 3600 + 600, 840 + 120 + 105);
  pause(500);

  // The grid lies at 480, 1440 in the window (less 15 either way); row 1
  // spans 300 to 555 in it at text size 10.
  const int 表左 = 480 - 15, 表上 = 1440 - 15, 列中 = 427;
  const QStringList 標題{"刪除", "進貨廠商", "條碼", "種類", "名稱", "規格", "進貨價", "進貨量",
                         "金額", "結算方式", "進貨日期", "生產日期", "保質日期", "過期提醒", "備註"};
  QStringList 列{" ╳", "甲商行", "", "", "", "", "0", "0", "0", "月結", 日期, "", "", "不提醒", ""};
  auto 中 = [&](int k) {
    const std::vector<int> 線 = 欄線({標題, 列});
    return 表左 + (k == 0 ? 線[0] / 2 : (線[static_cast<size_t>(k - 1)] + 線[static_cast<size_t>(k)]) / 2);
  };
  點(中(3), 表上 + 列中);
  輸入(QStringLiteral("文具"));
  列[3] = QStringLiteral("文具");
  點(中(4), 表上 + 列中);
  輸入(QStringLiteral("原子筆"));
  列[4] = QStringLiteral("原子筆");
  // The pad opens right of the cell, 800 twips above it: key 8, then 確定.
  auto 鍵盤 = [&](int k, int 數字x, int 數字y) {
    const std::vector<int> 線 = 欄線({標題, 列});
    點(中(k), 表上 + 列中);
    const int 左 = 表左 + 線[static_cast<size_t>(k)] + 15 + 60 + 15, 上 = 1440 - 15 + 255 - 800;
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
  pause(800);
  按鍵("Return");
  pause(500);
  // The close picture of the window: back to the sales screen.
  點(15000 - 1155 - 60 + 780 + 157, 60 + 60 + 157);
  pause(1500);
  const QString 可見 = 操作({"search", "--onlyvisible", "--name", "Norvik Tavelo"}).section('\n', 0, 0);
  EXPECT_EQ(可見, 主視窗) << "the sales screen is shown again";

  // Ended by the main window's close picture.
  視窗 = 主視窗;
  點(14490 + 60 + 157, 170 + 157);
  EXPECT_TRUE(shop->waitForFinished(5000)) << "the close picture did not end the program";
  e2e::TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();

  const QString 月檔 = QStringLiteral("進貨資料/%1年%2月進貨記錄.bat").arg(今天.year()).arg(今天.month());
  EXPECT_EQ(讀取(月檔), QStringLiteral("\"甲商行\",\"%1\",\"文具\",\"原子筆\",\"\",\"8\",\"3\",\"24\",\"月結\",\"\",\"\",35\r\n").arg(日期));
  EXPECT_EQ(讀取(QStringLiteral("出售資料/庫存商品.bat")),
            舊批 + QStringLiteral("\"\",\"文具\",\"原子筆\",\"\",\"%1\",\"8\",\"3\",\"\",\"\",\"\",\"0\",\"甲商行\",\"\",\"\",\"\",42\r\n").arg(日期));
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

// A year listed, its newest purchase chosen and deleted (the stock lot kept),
// then the month file checked byte for byte.
TEST_F(進貨端到端, 列出本年_選最新一筆_刪除_留庫存) {
  const QDate 今天 = QDate::currentDate();
  const QString 月檔 = QStringLiteral("進貨資料/%1年%2月進貨記錄.bat").arg(今天.year()).arg(今天.month());
  const QString 第一筆 = QStringLiteral("\"甲商行\",\"%1年%2月1日\",\"文具\",\"原子筆\",\"\",\"8\",\"3\",\"24\",\"月結\",\"\",\"\",35\r\n")
                            .arg(今天.year())
                            .arg(今天.month());
  寫入(月檔, 第一筆 + QStringLiteral("\"乙商行\",\"%1年%2月2日\",\"茶葉\",\"紅茶\",\"包\",\"5\",\"2\",\"10\",\"現金\",\"\",\"\",35\r\n")
                           .arg(今天.year())
                           .arg(今天.month()));
  const QString 批 = QStringLiteral(
      "\"S1\",\"茶葉\",\"紅茶\",\"包\",\"2024年1月2日\",\"5\",\"2\",\"1\",\"\",\"\",\"0\",\"乙商行\",\"\",\"\",\"\",42\r\n");
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 批);
  // The window opens only with a supplier in the address book.
  QStringList 通訊(21);
  通訊[0] = QStringLiteral("廠商");
  通訊[9] = QStringLiteral("乙商行");
  寫入(QStringLiteral("會員資料/通訊簿.bat"), u'"' + 通訊.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n"));
  啟動程式();
  if (HasFatalFailure()) return;
  const QString 主視窗 = 視窗;
  點(3615 + 5 * 1215 + 577, 120 + 217);
  pause(1500);
  視窗.clear();
  QElapsedTimer t;
  t.start();
  while ((視窗.isEmpty() || 視窗 == 主視窗) && t.elapsed() < 20000) {
    pause(200);
    視窗 = 操作({"search", "--onlyvisible", "--name", "Norvik Tavelo"}).section('\n', 0, 0);
  }
  ASSERT_FALSE(視窗.isEmpty() || 視窗 == 主視窗) << "the purchases window did not appear";
  操作({"windowfocus", "--sync", 視窗});
  pause(500);

  // The list panel lies at 5880, 3360: the year box's arrow, the year typed
  // into its drop-down.
  const int 左 = 5880, 上 = 3360;
  點(左 + 120 + 1035 - 90, 上 + 120 + 157);
  pause(500);
  操作({"type", "--delay", "80", QString::number(今天.year())});
  pause(300);
  按鍵("Return");
  pause(800);
  // Line 1 (just under the heading) is the month's last purchase.
  點(左 + 120 + 600, 上 + 540 + 390);
  pause(300);
  // 刪除鈕: Yes to the delete (the default button), No to the stock lot.
  點(左 + 4830 + 157, 上 + 120 + 157);
  pause(800);
  按鍵("Return");
  pause(800);
  按鍵("Escape");
  pause(800);
  // The close picture of the window, then the main window's.
  點(15000 - 1155 - 60 + 780 + 157, 60 + 60 + 157);
  pause(1500);
  視窗 = 主視窗;
  點(14490 + 60 + 157, 170 + 157);
  EXPECT_TRUE(shop->waitForFinished(5000)) << "the close picture did not end the program";
  e2e::TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();

  EXPECT_EQ(讀取(月檔), 第一筆);
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/program/進貨資料/%1年%2月進貨記錄_修改後").arg(今天.year()).arg(今天.month())));
  EXPECT_EQ(讀取(QStringLiteral("出售資料/庫存商品.bat")), 批);
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();
}

}  // namespace
