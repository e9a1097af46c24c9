// A customer's month statement printed from the real program, as the shop
// owner prints it: the monthly window opened by its hub button, the
// customer chosen, March's lines listed, the statement print page opened, a
// label with a Chinese caption added in the designer, every page printed
// (no printer installed: the document becomes a PDF in 列印輸出), the page
// closed and back to the main window. Afterwards the data files are as
// they were and the PDF holds the statement.
#include <QRegularExpression>

#include "e2e/e2e_support.h"

namespace {

class 對帳單端到端 : public e2e::端到端基底 {
 protected:
  對帳單端到端() { 中文字 = U"三月對帳單"; }
  void SetUp() override {
    端到端基底::SetUp();
    // No print system: the program's printer writes a PDF file.
    env.insert(QStringLiteral("CUPS_SERVER"), folder.path() + QStringLiteral("/no-print-system"));
  }

  // What a tool prints for a file ("" when it cannot run).
  static QString 工具輸出(const QString& 工具, const QStringList& args) {
    QProcess p;
    p.start(工具, args);
    if (!p.waitForFinished(e2e::守候毫秒) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};

TEST_F(對帳單端到端, 選客戶_三月_開啟列印頁_加標籤_全部列印_離開) {
  const QString 客戶檔 = QStringLiteral("\"王小明\",\"0212345678\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n");
  // March 2008: two lines on account and one cash line of 王小明, one line
  // of another customer.
  const QString 三月 = QStringLiteral(
      "\"471\",\"飲料\",\"紅茶\",\"大\",10,150,3,\"\",\"\",\"2008年3月5日\",\"王小明\",\"未結帳\",\"\",\"1\",43\r\n"
      "\"472\",\"飲料\",\"綠茶\",\"中\",10,40,1,\"\",\"\",\"2008年3月6日\",\"王小明\",\"\",\"\",\"2\",43\r\n"
      "\"473\",\"點心\",\"蛋糕\",\"小\",10,90,2,\"\",\"\",\"2008年3月7日\",\"林記\",\"未結帳\",\"\",\"3\",43\r\n"
      "\"471\",\"飲料\",\"紅茶\",\"大\",10,50,1,\"\",\"\",\"2008年3月9日\",\"王小明\",\"未結帳\",\"\",\"4\",43\r\n");
  寫入(QStringLiteral("月結資料/月結客戶.bat"), 客戶檔);
  寫入(QStringLiteral("出售資料/2008年3月出售記錄.bat"), 三月);
  啟動程式();
  if (HasFatalFailure()) return;

  const QString 月結 = 開啟月結();
  ASSERT_FALSE(月結.isEmpty()) << "the monthly window did not appear";
  // 王小明's statement of 2008, March's lines listed.
  選第一位客戶(月結);
  列出三月(月結);

  // The print picture of the transaction frame (取或資料窗 at 240, 6360,
  // 14520 wide on this screen; the picture 855 from its right edge).
  點(240 + 14520 - 855 + 157, 6360 + 180 + 157, 月結);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  // 列印設定 on the page's strip (at 4800, 240; the second button) opens
  // the designer's toolbar over the paper (the print area at 120, 960).
  點(4800 + 1290 + 622, 240 + 150, 月結);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  // 增加 文字標籤 (its hot area at 6870, 375 of the toolbar), then the
  // caption box of the text panel (7785, 45; the box at 1050, 570) gets
  // the label's Chinese caption in place of its default one.
  點(120 + 6870 + 397, 960 + 375 + 142, 月結);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  點(120 + 7785 + 1050 + 1400, 960 + 45 + 570 + 97, 月結);
  按鍵("ctrl+a");
  打字(QStringLiteral("三月對帳單"));

  // 全部列印 (the strip's first button); the message naming the PDF is
  // closed by Enter.
  const QString 輸出夾 = folder.path() + QStringLiteral("/program/列印輸出");
  點(4800 + 622, 240 + 150, 月結);
  ASSERT_TRUE(應答(QStringLiteral("列印提示"))) << "全部列印 printed nothing";
  const QStringList pdf = QDir(輸出夾).entryList({QStringLiteral("*.pdf")}, QDir::Files);
  // 取消列印 (the third button) closes the page.
  點(4800 + 2580 + 622, 240 + 150, 月結);
  EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  離開月結(月結);
  const QString 錯誤輸出 = 結束程式();
  EXPECT_TRUE(錯誤輸出.isEmpty()) << 錯誤輸出.toStdString();

  // Printing changes no data file.
  EXPECT_EQ(讀取(QStringLiteral("月結資料/月結客戶.bat")), 客戶檔);
  EXPECT_EQ(讀取(QStringLiteral("出售資料/2008年3月出售記錄.bat")), 三月);
  EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/program/月結資料/王小明.zip")))
      << "no statement was saved";

  // One document of one page: the Chinese label, the customer's three
  // lines of March (all of them listed, cash too), not the other
  // customer's.
  ASSERT_EQ(pdf.size(), 1) << "one PDF in 列印輸出";
  const QString 檔 = QDir(輸出夾).filePath(pdf.first());
  const QString 資訊 = 工具輸出(QStringLiteral("pdfinfo"), {檔});
  if (資訊.isEmpty()) GTEST_SKIP() << "pdfinfo / pdftotext cannot read the PDF here (poppler-utils)";
  EXPECT_TRUE(資訊.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << 資訊.toStdString();
  EXPECT_TRUE(資訊.contains(QStringLiteral("對帳單"))) << "the document's title: " << 資訊.toStdString();
  const QString 文字 = 工具輸出(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), 檔, QStringLiteral("-")});
  EXPECT_TRUE(文字.contains(QStringLiteral("三月對帳單"))) << 文字.toStdString();
  EXPECT_EQ(文字.count(QStringLiteral("紅茶")), 2) << 文字.toStdString();
  EXPECT_EQ(文字.count(QStringLiteral("綠茶")), 1) << 文字.toStdString();
  EXPECT_FALSE(文字.contains(QStringLiteral("蛋糕"))) << 文字.toStdString();
}

}  // namespace
