// Printing through a real print system (run.sh starts a private cupsd with
// a PDF queue as the default, a queue that rejects jobs and queues driven by
// a printer's PPD): a two-page delivery note and a long list reach the queue
// under their titles, and their PDFs hold both pages' totals and the list's
// last row; a queue that rejects jobs makes the program say so; on the PPD
// queues every document comes out on the queue's paper with all its text on
// the sheet, a landscape sheet as landscape pages, and every page's ink
// within what the queue's printer prints (its four margins all different
// on one queue, so that a landscape page turned onto the sheet the wrong
// way prints into them); on queues whose default paper is a size of its own
// the first document after the queue's details are read is on that paper;
// a print after the default printer changed since a preview is laid out on
// the new printer's paper; on a narrow paper within margins, pages wider
// than it prints are drawn smaller as a whole, nothing cut; on a standard
// paper fed turned every page is laid out on the sheet as fed.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <optional>

#include <cups/cups.h>

#include "data_store/data_store.h"
#include "monthly_accounts/statement_fixture.h"
#include "platform/windows/printer.h"
#include "repairs/register.h"
#include "repairs/repair_window.h"
#include "sales_records/records_window.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"
#include "stock/stock_window.h"
#include "system_windows/list_print.h"
#include "system_windows/register.h"

namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;
using sales_screen::主視窗;
using namespace platform;

namespace {

QString 輸出資料夾() { return qEnvironmentVariable("SHOP_PRINT_OUT"); }

// The purchases window's list, as the list-printing page finds it.
struct 進貨商窗 : Form {
  ListBox 進貨清單{this, "進貨清單"};
};

void 登記視窗() {
  static bool done = false;
  if (done) return;
  done = true;
  system_windows::registerWindows();
  repairs::registerWindows();
  addWindow<進貨商窗>("進貨商窗");
}

// Prints a statement of 筆數 transactions on the first paper size, with its
// table and totals (and the remarks when asked), titled by one label; its
// table moved to 位置 where one is given.
void 印對帳單(monthly_accounts_test::頁窗& 月結, int 筆數, const QString& 標題, int 方向, bool 備註,
              std::optional<QPoint> 位置 = std::nullopt) {
  月結.填入(筆數);
  auto& 對帳 = 月結.頁;
  對帳.標籤.增加標籤();
  對帳.標籤.文字輸入區.Text = 標題;
  對帳.開啟(筆數 + 1);
  對帳.紙張大小(0).Value = true;
  對帳.列印方向(方向).Value = true;
  對帳.表格狀態.Value = 1;
  if (備註) 對帳.備註狀態.Value = 1;
  對帳.總計狀態.Value = 1;
  if (位置) 對帳.列印位置.Move(位置->x(), 位置->y());
  對帳.列印功能_MouseUp(1);
}

// The default queue: named by the script, changed with lpadmin.
void 預設佇列(const QString& name) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}), 0);
}

class 列印系統測試 : public checkout_test::結帳測試 {
 protected:
  void SetUp() override {
    if (輸出資料夾().isEmpty()) GTEST_SKIP() << "run by print_system/run.sh, which starts a private cupsd";
    結帳測試::SetUp();
    setPrinterBackend(makeSystemPrinter());
    for (const QString& f : QDir(輸出資料夾()).entryList({QStringLiteral("job-*.pdf")})) 已見.insert(f);
  }
  void TearDown() override {
    if (輸出資料夾().isEmpty()) return;
    unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }

  // The text of the next job's PDF (its pages split at form feeds), once
  // the queue's backend has written it.
  QStringList 下一份文件() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
      for (const QString& f : QDir(輸出資料夾()).entryList({QStringLiteral("job-*.pdf")})) {
        if (已見.contains(f)) continue;
        已見.insert(f);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QDir(輸出資料夾()).filePath(f),
                                              QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
          ADD_FAILURE() << "pdftotext cannot read " << f.toStdString();
          return {};
        }
        // Compared without blanks, and with the radical forms some faces'
        // character maps give (⾦ for 金) read as the characters.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput())
                                .normalized(QString::NormalizationForm_KC)
                                .remove(QRegularExpression(QStringLiteral("[ \t]")))
                                .split(u'\f');
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        return pages;
      }
      QThread::msleep(50);
    }
    ADD_FAILURE() << "no job came out of the queue";
    return {};
  }
  // The titles of the jobs the queue has had.
  static QStringList 工作名稱(const QString& 佇列) {
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, 佇列.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QStringList t;
    for (int i = 0; i < n; ++i) t << QString::fromUtf8(jobs[i].title);
    if (n > 0) cupsFreeJobs(n, jobs);
    return t;
  }
  static void 按鍵(const QString& keys) {
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_TRUE(w);
    QTest::keyClicks(w, keys);
    QTest::keyClick(w, Qt::Key_Return);
    shoptest::settle();
  }

  // The PNG of a job's pages beside it (SHOP_PRINT_PNG names a folder), to
  // look at.
  static void 存圖(const QString& 檔, const QString& 名) {
    const QString 夾 = qEnvironmentVariable("SHOP_PRINT_PNG");
    if (夾.isEmpty() || 檔.isEmpty()) return;
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                                   檔, QDir(夾).filePath(名)});
  }

  QSet<QString> 已見;
};

TEST_F(列印系統測試, 兩頁的出貨單_每頁的總計都印在紙上) {
  寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
  寫入(ds::庫存商品檔, 庫存行("茶葉", "綠茶葉", "包", "100"));
  主視窗& w = instance<主視窗>();
  env.advance(250);
  env.advance(150);
  shoptest::show(w);
  // A4 portrait: 16700 twips by the arrangement, cut to the queue's
  // printable height; 60 rows make two pages.
  ds::列印記錄表[0] = {"7", "標楷體", "14", "100", "A4", "0", "0", "出貨單", "200", "300",
                       "955", "300", "0", "0", "0", "101", "12"};
  ds::列印記錄筆數 = 1;
  ds::列印記憶[0] = QStringLiteral("7");
  ds::設定值[16] = QStringLiteral("001010001100");
  ds::售完列印旗標 = true;
  w.條碼編號.SetFocus();
  for (int i = 0; i < 60; ++i) 按鍵(QStringLiteral("4710002"));
  按鍵(QString());  // the checkout
  ASSERT_TRUE(w.結算框.visible());
  env.answers({vbYes});
  按鍵(QStringLiteral("5000"));
  ASSERT_EQ(env.boxes.size(), 1u) << env.boxes.back().text.toStdString();
  EXPECT_TRUE(w.重新列印窗.visible());
  EXPECT_TRUE(w.重新列印(2).visible());
  EXPECT_FALSE(w.重新列印(3).visible());

  // The queue's paper (A4 unless it says otherwise) ends before the
  // arrangement's 16700 twips.
  const int 紙高 = Printer.ScaleHeight;
  EXPECT_GT(紙高, 12000);
  EXPECT_LT(紙高, 16700);
  EXPECT_EQ(w.出貨測試單.Height(), 紙高);

  // Text below a sheet's edge is not on the page pdftotext reads: each
  // page's total line is found only when it is on the paper.
  const QStringList pages = 下一份文件();
  ASSERT_EQ(pages.size(), 2);
  const QRegularExpression 總計(QStringLiteral("總計金額:(\\d+)元"));
  const QRegularExpressionMatch 第一頁 = 總計.match(pages[0]);
  const QRegularExpressionMatch 第二頁 = 總計.match(pages[1]);
  ASSERT_TRUE(第一頁.hasMatch()) << pages[0].toStdString();
  ASSERT_TRUE(第二頁.hasMatch()) << pages[1].toStdString();
  EXPECT_EQ(第一頁.captured(1).toInt() + 第二頁.captured(1).toInt(), 2400);
  EXPECT_TRUE(pages[1].contains(QStringLiteral("60綠茶402400")));  // the last row
  EXPECT_TRUE(工作名稱(qEnvironmentVariable("SHOP_PRINT_DEFAULT")).contains(QStringLiteral("出貨單")));
}

TEST_F(列印系統測試, 長清單印到最後一列_拒收的佇列會告知) {
  登記視窗();
  auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
  for (int i = 1; i <= 200; ++i) 視窗->進貨清單.AddItem(QStringLiteral("第%1列  紅茶葉  包  %2").arg(i).arg(i * 10));
  auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
  頁->Tag = QStringLiteral("10");
  shoptest::show(*頁);
  shoptest::typeText(頁->標題, QStringLiteral("五月進貨"));
  shoptest::click(頁->確定列印);
  ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  const QStringList pages = 下一份文件();
  ASSERT_GT(pages.size(), 2);
  EXPECT_TRUE(pages.front().contains(QStringLiteral("五月進貨")));
  EXPECT_TRUE(pages.front().contains(QStringLiteral("第1列")));
  EXPECT_TRUE(pages.back().contains(QStringLiteral("第200列紅茶葉包2000"))) << pages.back().toStdString();
  EXPECT_TRUE(工作名稱(qEnvironmentVariable("SHOP_PRINT_DEFAULT")).contains(QStringLiteral("五月進貨")));

  // A stopped printer holds the job: told, and it prints once started.
  ASSERT_EQ(QProcess::execute(QStringLiteral("cupsdisable"), {qEnvironmentVariable("SHOP_PRINT_DEFAULT")}), 0);
  shoptest::show(*頁);
  頁->Tag = QStringLiteral("10");
  shoptest::click(頁->確定列印);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "列印提示");
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("暫停"))) << env.boxes[0].text.toStdString();
  EXPECT_FALSE(頁->Visible);  // it is not a failure: the page is done
  ASSERT_EQ(QProcess::execute(QStringLiteral("cupsenable"), {qEnvironmentVariable("SHOP_PRINT_DEFAULT")}), 0);
  EXPECT_GT(下一份文件().size(), 2);
  env.boxes.clear();

  // The default queue rejects jobs: told, nothing printed, the page stays.
  預設佇列(qEnvironmentVariable("SHOP_PRINT_CLOSED"));
  shoptest::show(*頁);
  shoptest::click(頁->確定列印);
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("目前不接受列印工作"))) << env.boxes[0].text.toStdString();
  EXPECT_TRUE(頁->Visible);
  EXPECT_TRUE(工作名稱(qEnvironmentVariable("SHOP_PRINT_CLOSED")).isEmpty());

  // Another default chosen just after a print: the next job goes to it.
  const QString 關閉 = qEnvironmentVariable("SHOP_PRINT_CLOSED");
  ASSERT_EQ(QProcess::execute(QStringLiteral("cupsaccept"), {關閉}), 0);
  env.boxes.clear();
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
  shoptest::click(頁->確定列印);
  EXPECT_GT(下一份文件().size(), 2);
  預設佇列(關閉);
  shoptest::show(*頁);
  shoptest::typeText(頁->標題, QStringLiteral("六月進貨"));
  shoptest::click(頁->確定列印);
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("cupsreject"), {關閉}), 0);
  EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  EXPECT_GT(下一份文件().size(), 2);
  EXPECT_TRUE(工作名稱(關閉).contains(QStringLiteral("六月進貨")));
  EXPECT_FALSE(工作名稱(qEnvironmentVariable("SHOP_PRINT_DEFAULT")).contains(QStringLiteral("六月進貨")));
}

// ---- Queues driven by a printer's PPD ----------------------------------------------

struct PPD佇列 {
  QString 名稱;     // the queue
  QString 資料夾;   // where its backend writes (below SHOP_PRINT_OUT)
  double 紙寬, 紙高;  // the paper in points, as the printer feeds it
  // The printer's margins (what it cannot print on) in points, on the
  // sheet as fed.
  double 左 = 0, 下 = 0, 右 = 0, 上 = 0;
  // The printable area on the sheet, in points from its top-left.
  QRectF 可印() const { return QRectF(QPointF(左, 上), QPointF(紙寬 - 右, 紙高 - 下)); }
};

// The PPD queues run.sh made ("queue:folder" pairs), as a variable of the
// environment names them: the ones on standard papers, or the ones whose
// default paper is a size of its own.
std::vector<PPD佇列> PPD佇列表(const char* 變數 = "SHOP_PRINT_PPD_QUEUES") {
  // Each folder's paper and margins (left, bottom, right, top).
  struct 紙 {
    const char* 資料夾;
    double 寬, 高, 左, 下, 右, 上;
  };
  static const 紙 各紙[] = {
      {"a4", 595.28, 841.89, 0, 0, 0, 0},         {"letter", 612, 792, 0, 0, 0, 0},
      {"margins", 595.28, 841.89, 18, 36, 18, 36}, {"uneven", 595.28, 841.89, 12, 24, 30, 40},
      {"form", 684, 792, 18, 36, 18, 36},          {"form_mm", 683.15, 793.7, 18, 36, 18, 36},
      {"a5", 421, 595, 0, 0, 0, 0},               {"a5m", 421, 595, 12, 12, 12, 12},
      {"a5long", 595.28, 419.53, 14, 10, 30, 22}, {"label", 432, 288, 18, 36, 18, 36},
  };
  std::vector<PPD佇列> out;
  for (const QString& q : qEnvironmentVariable(變數).split(u' ', Qt::SkipEmptyParts)) {
    const QStringList f = q.split(u':');
    for (const 紙& z : 各紙)
      if (f.value(1) == QLatin1String(z.資料夾)) out.push_back(PPD佇列{f.value(0), f.value(1), z.寬, z.高, z.左, z.下, z.右, z.上});
  }
  return out;
}

// Where each page of a job's PDF leaves ink: the page rendered as the
// printer gets it (72 dots an inch: a dot a point), and the box of the dots
// at least half dark, in points from the sheet's top-left.
struct 墨跡頁 {
  QSizeF 紙;
  QRectF 墨;
};
std::vector<墨跡頁> 讀取墨跡(const QString& 檔) {
  std::vector<墨跡頁> out;
  QTemporaryDir dir;
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), 檔,
                                       dir.filePath(QStringLiteral("頁"))});
  if (!dir.isValid() || !p.waitForFinished(60000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftoppm cannot render " << 檔.toStdString();
    return out;
  }
  // Named 頁-1.pgm ... (padded to the number of pages), in page order.
  for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("*.pgm")}, QDir::Files, QDir::Name)) {
    const QImage img = QImage(dir.filePath(f)).convertToFormat(QImage::Format_Grayscale8);
    墨跡頁 page{QSizeF(img.width(), img.height()), QRectF()};
    int 左 = img.width(), 上 = img.height(), 右 = -1, 下 = -1;
    for (int y = 0; y < img.height(); ++y) {
      const uchar* row = img.constScanLine(y);
      for (int x = 0; x < img.width(); ++x)
        if (row[x] < 128) {
          左 = std::min(左, x), 右 = std::max(右, x);
          上 = std::min(上, y), 下 = std::max(下, y);
        }
    }
    if (右 >= 0) page.墨 = QRectF(QPointF(左, 上), QPointF(右 + 1, 下 + 1));
    out.push_back(page);
  }
  return out;
}

// What pdfinfo and pdftotext -layout read of a job's PDF.
struct 文件 {
  double 寬 = 0, 高 = 0;  // the first page as it is shown (turned by its rotation)
  QStringList 頁;         // each page's text, blanks kept
  QRectF 字範圍;          // where the text of every page lies (points from the top-left)
  double 字寬 = 0, 字高 = 0;  // its words' widths and heights added up: text that
                             // runs down the sheet (a page turned on it) is taller
};

文件 讀取文件(const QString& 檔) {
  文件 d;
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {檔});
  if (!info.waitForFinished(30000) || info.exitCode() != 0) {
    ADD_FAILURE() << "pdfinfo cannot read " << 檔.toStdString();
    return d;
  }
  const QString t = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpressionMatch 尺寸 =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(t);
  const QRegularExpressionMatch 轉 = QRegularExpression(QStringLiteral("Page rot:\\s+(\\d+)")).match(t);
  d.寬 = 尺寸.captured(1).toDouble();
  d.高 = 尺寸.captured(2).toDouble();
  if (轉.captured(1).toInt() % 180 == 90) std::swap(d.寬, d.高);
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), 檔, QStringLiteral("-")});
  if (!text.waitForFinished(30000) || text.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext cannot read " << 檔.toStdString();
    return d;
  }
  d.頁 = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
  if (!d.頁.isEmpty() && d.頁.back().trimmed().isEmpty()) d.頁.removeLast();
  QProcess boxes;
  boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), 檔, QStringLiteral("-")});
  if (!boxes.waitForFinished(30000) || boxes.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext -bbox cannot read " << 檔.toStdString();
    return d;
  }
  const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
  static const QRegularExpression 字(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
  for (auto it = 字.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QRectF r(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    d.字範圍 |= r;
    d.字寬 += r.width();
    d.字高 += r.height();
  }
  return d;
}

class PPD列印測試 : public 列印系統測試 {
 protected:
  // The jobs of the tests before are no jobs of this one.
  void SetUp() override {
    列印系統測試::SetUp();
    for (const char* 表 : {"SHOP_PRINT_PPD_QUEUES", "SHOP_PRINT_OWN_SIZE_QUEUES", "SHOP_PRINT_NARROW_QUEUES",
                          "SHOP_PRINT_TURNED_QUEUES", "SHOP_PRINT_LABEL_QUEUES"})
      for (const PPD佇列& q : PPD佇列表(表)) {
        const QDir dir(QDir(輸出資料夾()).filePath(q.資料夾));
        for (const QString& f : dir.entryList({QStringLiteral("job-*.pdf")})) 已見.insert(dir.filePath(f));
      }
  }
  // The next job's PDF in a PPD queue's folder (its filters and backend
  // take a while on a busy machine).
  QString 下一個檔案(const QString& 資料夾) {
    const QDir dir(QDir(輸出資料夾()).filePath(資料夾));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 90000) {
      for (const QString& f : dir.entryList({QStringLiteral("job-*.pdf")})) {
        const QString p = dir.filePath(f);
        if (已見.contains(p)) continue;
        已見.insert(p);
        return p;
      }
      QThread::msleep(50);
    }
    ADD_FAILURE() << "no job came out of the queue's backend";
    return {};
  }

  // The queue's sheet; a landscape page on it (a portrait one on a sheet
  // fed wider than long) shown turned, or its text running down the sheet
  // (the page turned onto it).
  static void 紙張(const PPD佇列& q, const 文件& d, bool 橫) {
    EXPECT_NEAR(std::min(d.寬, d.高), std::min(q.紙寬, q.紙高), 1.5);
    EXPECT_NEAR(std::max(d.寬, d.高), std::max(q.紙寬, q.紙高), 1.5);
    EXPECT_EQ(橫, (d.寬 > d.高) != (q.紙寬 > q.紙高) || d.字高 > d.字寬) << d.寬 << " x " << d.高;
    // A portrait page's text within what the printer prints (a box a
    // little taller than its letters).
    if (橫) return;
    EXPECT_FALSE(d.字範圍.isEmpty());
    EXPECT_GE(d.字範圍.left(), q.左 - 0.5);
    EXPECT_LE(d.字範圍.right(), q.紙寬 - q.右 + 0.5);
    EXPECT_GE(d.字範圍.top(), q.上 - 3);
    EXPECT_LE(d.字範圍.bottom(), q.紙高 - q.下 + 0.5);
  }
  // Every page of a job on the sheet as fed (a landscape page turned onto
  // it) and all its ink within the printable area (a dot's rounding
  // aside).
  static void 墨跡在可印範圍內(const PPD佇列& q, const QString& 檔) {
    const std::vector<墨跡頁> 各頁 = 讀取墨跡(檔);
    const QRectF 可印 = q.可印().adjusted(-1, -1, 1, 1);
    for (size_t i = 0; i < 各頁.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      EXPECT_NEAR(各頁[i].紙.width(), q.紙寬, 1.5);
      EXPECT_NEAR(各頁[i].紙.height(), q.紙高, 1.5);
      EXPECT_FALSE(各頁[i].墨.isEmpty());
      const QRectF& m = 各頁[i].墨;
      EXPECT_TRUE(可印.contains(m)) << "ink from (" << m.left() << ", " << m.top() << ") to (" << m.right() << ", "
                                    << m.bottom() << "), printable (" << q.可印().left() << ", " << q.可印().top()
                                    << ") to (" << q.可印().right() << ", " << q.可印().bottom() << ")";
    }
  }
  // The list page over a purchases list of three barcodes, titled
  // 商品清單, in an orientation, ready to print.
  static system_windows::P_列印* 條碼清單頁(bool 橫) {
    auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
    視窗->進貨清單.Clear();
    for (int i = 1; i <= 3; ++i)
      視窗->進貨清單.AddItem(QStringLiteral("471000100001%1  紅茶葉  包  %2").arg(i).arg(i * 10));
    auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
    頁->Tag = QStringLiteral("10");
    shoptest::show(*頁);
    頁->列印方向(橫 ? 1 : 0).Value = true;
    頁->標題.Text = QString();
    shoptest::typeText(頁->標題, QStringLiteral("商品清單"));
    return 頁;
  }
  // That list's one page with its title and every barcode.
  static void 條碼清單完整(const 文件& d) {
    ASSERT_EQ(d.頁.size(), 1);
    EXPECT_TRUE(d.頁[0].contains(QStringLiteral("商品清單"))) << d.頁[0].toStdString();
    for (int i = 1; i <= 3; ++i)
      EXPECT_TRUE(d.頁[0].contains(QStringLiteral("471000100001%1").arg(i))) << d.頁[0].toStdString();
  }
  // The repair receipt of a new order (王小明, 12000) printed: laid out
  // 12000 twips wide, drawn smaller where the printable width is less.
  void 印簽收單() {
    auto& 維修 = *static_cast<repairs::維修視窗*>(openWindow(QStringLiteral("維修視窗")));
    shoptest::show(維修);
    env.advance(300);
    shoptest::click(維修.新增維修);
    維修.送修人.Text = QStringLiteral("王小明");
    維修.商品金額.Text = QStringLiteral("12000");
    shoptest::click(維修.列印鈕);
    env.boxes.clear();
    shoptest::click(維修.列印簽收單);
    EXPECT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  }
  // A receipt's one page with every heading and the order's data.
  static void 簽收單完整(const 文件& d) {
    EXPECT_EQ(d.頁.size(), 1);
    const QString 字 = d.頁.join(u'\f').normalized(QString::NormalizationForm_KC);
    for (const char* t : {"傳真", "商品金額", "12000", "王小明", "維修日期"})
      EXPECT_TRUE(字.contains(QString::fromUtf8(t))) << t << "\n" << 字.toStdString();
  }
  // A sale of n rows of 4710002 rung up by the scanner in the main window
  // and paid with the keys (付款, 毫秒 the time it took to store the sale
  // and print), its delivery note printed in the arrangement of one label
  // with the columns of settings entry 16 (欄位).
  void 賣出並印出貨單(const std::array<QString, 17>& 格式, const char* 欄位, int 列數, const QString& 付款,
                      qint64* 毫秒 = nullptr) {
    主視窗& w = instance<主視窗>();
    env.advance(250);
    env.advance(150);
    shoptest::show(w);
    ds::列印記錄表[0] = 格式;
    ds::列印記錄筆數 = 1;
    ds::列印記憶[0] = QStringLiteral("7");
    ds::設定值[16] = QString::fromUtf8(欄位);
    ds::售完列印旗標 = true;
    w.條碼編號.SetFocus();
    for (int i = 0; i < 列數; ++i) 按鍵(QStringLiteral("4710002"));
    按鍵(QString());
    ASSERT_TRUE(w.結算框.visible());
    env.answers({vbYes});
    QElapsedTimer 計時;
    計時.start();
    按鍵(付款);
    if (毫秒) *毫秒 = 計時.elapsed();
    ASSERT_EQ(env.boxes.size(), 1u) << env.boxes.back().text.toStdString();
    env.boxes.clear();
  }
  // The queue's next job (its pages kept as PNGs named 名), checked as
  // above.
  文件 收到(const PPD佇列& q, const QString& 名, bool 橫) {
    const QString 檔 = 下一個檔案(q.資料夾);
    存圖(檔, q.資料夾 + u'-' + 名);
    文件 d = 讀取文件(檔);
    紙張(q, d, 橫);
    墨跡在可印範圍內(q, 檔);
    return d;
  }
};

// Every document on each PPD queue's own default paper: the page size the
// backend gets is the queue's, and the first characters of the lines at the
// page's left (a list's title and its barcodes, a delivery note's label, a
// stocktaking sheet's first column) are on the sheet.
TEST_F(PPD列印測試, 每份文件都印在佇列的紙上_每行的第一個字都在紙上) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表();
  ASSERT_EQ(佇列.size(), 4u) << "run.sh names the PPD queues";
  登記視窗();
  寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
  QString 批 = 庫存行("茶葉", "綠茶葉", "包", "100");
  for (int i = 1; i <= 40; ++i)
    批 += 庫存行("茶葉", QStringLiteral("烏龍茶%1").arg(i), QStringLiteral("包"), QString::number(i));
  寫入(ds::庫存商品檔, 批);
  for (const PPD佇列& q : 佇列) {
    SCOPED_TRACE(q.名稱.toStdString());
    預設佇列(q.名稱);
    // Another default printer asked for at once would be told to print
    // again (the last document's printer is taken while it is asked).
    QThread::msleep(2100);
    // The printable area is the paper's less the queue's own margins, a
    // landscape page's turned with it.
    Printer.Orientation = 1;
    EXPECT_NEAR(Printer.ScaleWidth, (q.紙寬 - q.左 - q.右) * 20, 20);
    EXPECT_NEAR(Printer.ScaleHeight, (q.紙高 - q.上 - q.下) * 20, 20);
    Printer.Orientation = 2;
    EXPECT_NEAR(Printer.ScaleWidth, (q.紙高 - q.上 - q.下) * 20, 20);
    EXPECT_NEAR(Printer.ScaleHeight, (q.紙寬 - q.左 - q.右) * 20, 20);
    // A list: its title and rows of barcodes, from the page's left.
    auto* 頁 = 條碼清單頁(false);
    QElapsedTimer 計時;
    計時.start();
    shoptest::click(頁->確定列印);
    std::printf("list printed in %lld ms\n", static_cast<long long>(計時.elapsed()));
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    條碼清單完整(收到(q, QStringLiteral("list"), false));
    unloadAll();
    shoptest::settle();

    // A delivery note: its label at the arrangement's place near the left.
    qint64 毫秒 = 0;
    賣出並印出貨單({"7", "標楷體", "14", "100", "A4", "0", "0", "出貨單", "200", "300", "955", "300", "0", "0", "0",
                    "101", "12"},
                   "001010001100", 3, QStringLiteral("500"), &毫秒);
    std::printf("sale stored and note printed in %lld ms\n", static_cast<long long>(毫秒));
    const 文件 出貨 = 收到(q, QStringLiteral("note"), false);
    ASSERT_EQ(出貨.頁.size(), 1);
    const QString 出貨字 = QString(出貨.頁[0]).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(出貨字.contains(QStringLiteral("出貨單"))) << 出貨字.toStdString();
    unloadAll();
    shoptest::settle();

    // A stocktaking sheet in landscape, every page at once: landscape
    // pages of the queue's paper, the first column whole.
    stock::庫存管理& 庫存 = instance<stock::庫存管理>();
    shoptest::show(庫存);
    env.advance(200);
    庫存.盤點列印.onClick();
    庫存.列印方向(1).Value = true;
    庫存.列印功能_MouseUp(1);
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    const 文件 盤點 = 收到(q, QStringLiteral("sheet"), true);
    ASSERT_GE(盤點.頁.size(), 1);
    const QString 盤點字 = 盤點.頁.join(u'\f').normalized(QString::NormalizationForm_KC);
    for (const char* t : {"種類", "庫存數量", "不足數量", "烏龍茶1 ", "烏龍茶40"})
      EXPECT_TRUE(盤點字.contains(QString::fromUtf8(t))) << t << "\n" << 盤點字.toStdString();
    EXPECT_EQ(盤點字.count(QStringLiteral("烏龍茶")), 40) << 盤點字.toStdString();
    unloadAll();
    shoptest::settle();

    // A long list in landscape: its pages full to their printable end.
    auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
    視窗->進貨清單.Clear();
    for (int i = 1; i <= 80; ++i) 視窗->進貨清單.AddItem(QStringLiteral("第%1列  紅茶葉  包  %2").arg(i).arg(i * 10));
    頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
    頁->Tag = QStringLiteral("10");
    shoptest::show(*頁);
    頁->列印方向(1).Value = true;
    shoptest::click(頁->確定列印);
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    const 文件 橫清單 = 收到(q, QStringLiteral("landscape-list"), true);
    EXPECT_GT(橫清單.頁.size(), 1);
    EXPECT_TRUE(橫清單.頁.back().contains(QStringLiteral("第80列"))) << 橫清單.頁.back().toStdString();
    unloadAll();
    shoptest::settle();

    // A month statement in landscape: its rows and each page's total.
    {
      monthly_accounts_test::頁窗 月結;
      印對帳單(月結, 60, QStringLiteral("對帳單"), 1, false);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
      const 文件 對帳單 = 收到(q, QStringLiteral("statement"), true);
      EXPECT_GT(對帳單.頁.size(), 1);
      for (const QString& t : 對帳單.頁) {
        const QString 字 = QString(t).normalized(QString::NormalizationForm_KC);
        EXPECT_TRUE(字.contains(QStringLiteral("總計金額"))) << 字.toStdString();
      }
    }

    // The repair receipt, laid out 12000 twips wide: on the printable width.
    印簽收單();
    簽收單完整(收到(q, QStringLiteral("receipt"), false));
    unloadAll();
    shoptest::settle();
  }
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// A queue whose default paper is a size of its own (continuous forms of a
// dot-matrix printer, 9.5 x 11 in and 241 x 280 mm, within margins; the
// driver's own A5, 421 points wide): the first document after the queue's
// details are read (at a start, after another printer or setup) is laid
// out on that paper and comes out on it, its ink within what the printer
// prints, in either orientation; the repair receipt fits its width.
TEST_F(PPD列印測試, 自有尺寸的紙_讀取佇列設定後的第一份文件就印在那張紙上) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表("SHOP_PRINT_OWN_SIZE_QUEUES");
  ASSERT_EQ(佇列.size(), 3u) << "run.sh names the queues on papers of their own size";
  登記視窗();
  for (const PPD佇列& q : 佇列) {
    SCOPED_TRACE(q.名稱.toStdString());
    預設佇列(q.名稱);
    for (const bool 橫 : {false, true}) {
      SCOPED_TRACE(橫 ? "landscape" : "portrait");
      setPrinterBackend(makeSystemPrinter());  // the queue's details read afresh
      shoptest::click(條碼清單頁(橫)->確定列印);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
      條碼清單完整(收到(q, 橫 ? QStringLiteral("first-landscape") : QStringLiteral("first-portrait"), 橫));
      // The printable area the pages are laid out on.
      Printer.Orientation = 橫 ? 2 : 1;
      const double 寬 = q.紙寬 - q.左 - q.右, 高 = q.紙高 - q.上 - q.下;
      EXPECT_NEAR(Printer.ScaleWidth, (橫 ? 高 : 寬) * 20, 20);
      EXPECT_NEAR(Printer.ScaleHeight, (橫 ? 寬 : 高) * 20, 20);
      unloadAll();
      shoptest::settle();
    }
    setPrinterBackend(makeSystemPrinter());
    印簽收單();
    簽收單完整(收到(q, QStringLiteral("first-receipt"), false));
    unloadAll();
    shoptest::settle();
  }
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// A standard size fed turned (A5 long edge first, 595 x 420 points as the
// printer feeds it, within four margins that all differ): the pages are
// laid out on the sheet as fed, its margins on the sides they are on: a
// portrait page upright on it (not turned a quarter onto it and into its
// margins), a landscape page turned onto it; every page type's ink within
// what the printer prints; the first document after the queue's details
// are read comes out as a later one.
TEST_F(PPD列印測試, 轉向送入的標準紙_每種頁面都依送紙方向印在可印範圍內) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表("SHOP_PRINT_TURNED_QUEUES");
  ASSERT_EQ(佇列.size(), 1u) << "run.sh names the queue on a standard paper fed turned";
  const PPD佇列& q = 佇列[0];
  登記視窗();
  寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
  QString 批 = 庫存行("茶葉", "綠茶葉", "包", "100");
  for (int i = 1; i <= 40; ++i)
    批 += 庫存行("茶葉", QStringLiteral("烏龍茶%1").arg(i), QStringLiteral("包"), QString::number(i));
  寫入(ds::庫存商品檔, 批);
  預設佇列(q.名稱);
  QThread::msleep(2100);
  setPrinterBackend(makeSystemPrinter());
  // The printable area: the sheet as fed less its own margins, a landscape
  // page's turned with it.
  Printer.Orientation = 1;
  EXPECT_NEAR(Printer.ScaleWidth, (q.紙寬 - q.左 - q.右) * 20, 20);
  EXPECT_NEAR(Printer.ScaleHeight, (q.紙高 - q.上 - q.下) * 20, 20);
  Printer.Orientation = 2;
  EXPECT_NEAR(Printer.ScaleWidth, (q.紙高 - q.上 - q.下) * 20, 20);
  EXPECT_NEAR(Printer.ScaleHeight, (q.紙寬 - q.左 - q.右) * 20, 20);

  struct 頁型 {
    const char* 名;
    bool 橫;
    std::function<void()> 印;
    bool 同文 = true;  // prints the same text again (a new repair order has a number of its own)
  };
  const auto 清單 = [this](bool 橫) {
    return [this, 橫] {
      shoptest::click(條碼清單頁(橫)->確定列印);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    };
  };
  const auto 出貨 = [this](const char* 方向) {
    return [this, 方向] {
      賣出並印出貨單({"7", "標楷體", "14", "100", "A4", 方向, "0", "出貨單", "200", "300", "955", "300", "0", "0",
                      "0", "111", "12"},
                     "001111111111", 12, QStringLiteral("500"));
    };
  };
  const auto 盤點 = [this](bool 橫) {
    return [this, 橫] {
      stock::庫存管理& 庫存 = instance<stock::庫存管理>();
      shoptest::show(庫存);
      env.advance(200);
      庫存.盤點列印.onClick();
      庫存.列印方向(橫 ? 1 : 0).Value = true;
      庫存.列印功能_MouseUp(1);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    };
  };
  const auto 對帳 = [this](int 方向) {
    return [this, 方向] {
      monthly_accounts_test::頁窗 月結;
      印對帳單(月結, 30, QStringLiteral("對帳單"), 方向, true);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    };
  };
  const 頁型 頁型表[] = {
      {"list", false, 清單(false)},       {"landscape-list", true, 清單(true)},
      {"note", false, 出貨("0")},         {"landscape-note", true, 出貨("1")},
      {"sheet", false, 盤點(false)},      {"landscape-sheet", true, 盤點(true)},
      {"statement", false, 對帳(0)},      {"landscape-statement", true, 對帳(1)},
      {"receipt", false, [this] { 印簽收單(); }, false},
  };
  for (const 頁型& t : 頁型表) {
    SCOPED_TRACE(t.名);
    // The first document after the queue's details are read, then another.
    std::vector<文件> 兩份;
    std::vector<std::vector<墨跡頁>> 墨跡;
    for (int 次 = 0; 次 < 2; ++次) {
      if (次 == 0) setPrinterBackend(makeSystemPrinter());
      t.印();
      if (HasFatalFailure()) return;
      const QString 檔 = 下一個檔案(q.資料夾);
      存圖(檔, q.資料夾 + u'-' + QString::fromUtf8(t.名) + u'-' + QString::number(次 + 1));
      兩份.push_back(讀取文件(檔));
      紙張(q, 兩份.back(), t.橫);
      墨跡在可印範圍內(q, 檔);
      墨跡.push_back(讀取墨跡(檔));
      unloadAll();
      shoptest::settle();
      env.boxes.clear();
    }
    ASSERT_FALSE(兩份[0].頁.isEmpty());
    ASSERT_EQ(墨跡[0].size(), 墨跡[1].size());
    if (!t.同文) continue;
    EXPECT_EQ(兩份[0].頁, 兩份[1].頁) << "the first document differs from a later one";
    EXPECT_EQ(兩份[0].字範圍, 兩份[1].字範圍);
    for (size_t i = 0; i < 墨跡[0].size(); ++i) EXPECT_EQ(墨跡[0][i].墨, 墨跡[1][i].墨) << "page " << i + 1;
  }
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// Short documents with their tables placed in the lower half of the A4
// design, on the A5 sheet fed long edge first (a page about as high as a
// half-letter form): a delivery note of two rows with its table at
// 300,7000 and a statement of two lines at 240,7500 each print on one
// sheet, both rows and the one total there, inside the printable area.
TEST_F(PPD列印測試, 短文件的表格放在下半部_仍印在一張紙上) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表("SHOP_PRINT_TURNED_QUEUES");
  ASSERT_EQ(佇列.size(), 1u) << "run.sh names the queue on a standard paper fed turned";
  const PPD佇列& q = 佇列[0];
  登記視窗();
  預設佇列(q.名稱);
  QThread::msleep(2100);
  setPrinterBackend(makeSystemPrinter());
  const auto 字 = [](const 文件& d) {
    return d.頁.join(u'\f').normalized(QString::NormalizationForm_KC).remove(u' ');
  };
  {
    寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "綠茶葉", "包", "100"));
    賣出並印出貨單({"7", "標楷體", "14", "100", "A4", "0", "0", "出貨單", "200", "300", "7000", "300", "0", "0",
                    "0", "111", "12"},
                   "001010001100", 2, QStringLiteral("500"));
    const 文件 d = 收到(q, QStringLiteral("short-note"), false);
    ASSERT_EQ(d.頁.size(), 1) << 字(d).toStdString();
    const QString t = 字(d);
    EXPECT_EQ(t.count(QStringLiteral("總計金額:80元")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2綠茶40"))) << t.toStdString();
    unloadAll();
    shoptest::settle();
  }
  {
    monthly_accounts_test::頁窗 月結;
    印對帳單(月結, 2, QStringLiteral("大同商行對帳單"), 0, false, QPoint(240, 7500));
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    const 文件 d = 收到(q, QStringLiteral("short-statement"), false);
    ASSERT_EQ(d.頁.size(), 1) << 字(d).toStdString();
    const QString t = 字(d);
    EXPECT_EQ(t.count(QStringLiteral("總計金額")), 1) << t.toStdString();
    for (const char* s : {"大同商行對帳單", "A0", "A1"}) EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  }
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// A statement of four lines with its table placed low on the A4 design
// (240,14750), printed on a 6 x 4 in label fed wider than long: one sheet
// at 4 pt, its table brought up as far as its rows need, every line, the
// one total and the title there, inside the printable area.
TEST_F(PPD列印測試, 標籤紙上放低的短對帳單_仍印在一張紙上) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表("SHOP_PRINT_LABEL_QUEUES");
  ASSERT_EQ(佇列.size(), 1u) << "run.sh names the label queue";
  const PPD佇列& q = 佇列[0];
  登記視窗();
  預設佇列(q.名稱);
  QThread::msleep(2100);
  setPrinterBackend(makeSystemPrinter());
  monthly_accounts_test::頁窗 月結;
  印對帳單(月結, 4, QStringLiteral("大同商行對帳單"), 0, false, QPoint(240, 14750));
  ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  const 文件 d = 收到(q, QStringLiteral("low-statement"), false);
  const QString t = d.頁.join(u'\f').normalized(QString::NormalizationForm_KC).remove(u' ');
  ASSERT_EQ(d.頁.size(), 1) << t.toStdString();
  EXPECT_EQ(t.count(QStringLiteral("總計金額")), 1) << t.toStdString();
  for (const char* s : {"大同商行對帳單", "A0", "A1", "A2", "A3"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// The default printer changed between a preview and the print (an A4
// queue, then one on the driver's A5): the print is laid out on the A5
// sheet it comes out on, every column of the income statistics (1月 to
// 數量) drawn smaller to fit its width; the same for the repair receipt
// printed after a preview on Letter.
TEST_F(PPD列印測試, 預覽之後換了預設印表機_列印排在新印表機的紙上) {
  const std::vector<PPD佇列> 標準 = PPD佇列表();
  const std::vector<PPD佇列> 自有 = PPD佇列表("SHOP_PRINT_OWN_SIZE_QUEUES");
  ASSERT_EQ(標準.size(), 4u) << "run.sh names the PPD queues";
  ASSERT_EQ(自有.size(), 3u) << "run.sh names the queues on papers of their own size";
  const PPD佇列 &a4 = 標準[0], &letter = 標準[1], &a5 = 自有[2];
  ASSERT_EQ(a5.資料夾, u"a5");
  登記視窗();
  // A year of sales in two categories.
  寫入(ds::出售設定檔, 商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {}));
  ds::出售商品筆數 = 2;
  ds::出售品名表[0] = {QStringLiteral("飲料"), QStringLiteral("綠茶"), {}};
  ds::出售品名表[1] = {QStringLiteral("零食"), QStringLiteral("洋芋片"), {}};
  const auto 銷售 = [](const char* 類, const char* 名, int 月) {
    shoptest::出售欄 f;
    f.條碼編號 = QStringLiteral("1");
    f.物品類別 = QString::fromUtf8(類);
    f.商品名稱 = QString::fromUtf8(名);
    f.進貨價 = QStringLiteral("10");
    f.出售金額 = QStringLiteral("123456");
    f.數量 = QStringLiteral("2");
    f.出售日期 = QStringLiteral("2024年%1月2日").arg(月);
    f.交易序號 = QStringLiteral("A1");
    return shoptest::出售行(f);
  };
  for (int 月 = 1; 月 <= 12; ++月) 寫入(ds::出售記錄檔名(2024, 月), 銷售("飲料", "綠茶", 月) + 銷售("零食", "洋芋片", 月));

  // The income table across the months, previewed while the A4 queue is
  // the default.
  預設佇列(a4.名稱);
  setPrinterBackend(makeSystemPrinter());
  sales_records::查詢記錄 w;
  shoptest::show(w);
  w.查詢功能.ListIndex = 3;
  env.advance(100);
  w.每天年份.ListIndex = 2024 - 2007;
  env.advance(100);
  ASSERT_TRUE(w.每月直表.visible());
  w.列印.onClick();
  ASSERT_TRUE(w.列印紙張.visible());
  // The A5 queue chosen: printed once the last answer of the print system
  // is no longer taken (a print at once goes to the printer just asked).
  預設佇列(a5.名稱);
  QThread::msleep(2100);
  w.列印功能_MouseUp(2);
  ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
  const 文件 統計 = 收到(a5, QStringLiteral("statistics-after-a4-preview"), false);
  ASSERT_EQ(統計.頁.size(), 1);
  const QString 字 = QString(統計.頁[0]).remove(u' ');
  for (const char* t : {"出售種類", "1月", "11月", "12月", "收入", "利潤", "數量", "收入共計"})
    EXPECT_TRUE(字.contains(QString::fromUtf8(t))) << t << "\n" << 字.toStdString();

  // The receipt after a preview on Letter.
  預設佇列(letter.名稱);
  QThread::msleep(2100);
  w.統計預覽();
  預設佇列(a5.名稱);
  QThread::msleep(2100);
  印簽收單();
  簽收單完整(收到(a5, QStringLiteral("receipt-after-letter-preview"), false));
  unloadAll();
  shoptest::settle();
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// A narrow paper within margins (A5 printable 12 points in from every
// edge: 397 points wide): pages laid out wider than that (a statement with
// every column, a list of wide rows, a delivery note in landscape with all
// its columns) come out drawn smaller as a whole, their last columns and
// the ends of their rows on the sheet, all their ink within what the
// printer prints.
TEST_F(PPD列印測試, 有邊界的窄紙_比可印寬度寬的頁面整頁縮小_不裁切) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表("SHOP_PRINT_NARROW_QUEUES");
  ASSERT_EQ(佇列.size(), 1u) << "run.sh names the queue on a narrow paper within margins";
  const PPD佇列& q = 佇列[0];
  登記視窗();
  預設佇列(q.名稱);
  QThread::msleep(2100);
  setPrinterBackend(makeSystemPrinter());
  Printer.Orientation = 1;
  EXPECT_NEAR(Printer.ScaleWidth, (q.紙寬 - q.左 - q.右) * 20, 20);
  const auto 字 = [](const 文件& d) {
    return d.頁.join(u'\f').normalized(QString::NormalizationForm_KC).remove(u' ');
  };

  // A statement of 40 transactions in portrait with every column, the
  // remarks and the totals: its five-digit running totals and the last
  // column's heading on the sheet.
  {
    monthly_accounts_test::頁窗 月結;
    印對帳單(月結, 40, QStringLiteral("大同商行對帳單"), 0, true);
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    const QString t = 字(收到(q, QStringLiteral("narrow-statement"), false));
    for (const char* s : {"大同商行對帳單", "結帳狀況", "累積金額", "備註", "78000", "82000", "總計金額"})
      EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
  }

  // A list of members' rows wider than the sheet, in portrait: every row
  // to its end.
  {
    auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
    視窗->進貨清單.Clear();
    for (int i = 1; i <= 12; ++i)
      視窗->進貨清單.AddItem(QStringLiteral("%1  王小明%1  0912-345-678  台北市中正區重慶南路一段一百二十二號  "
                                            "每月十日結帳  點數 %1")
                                 .arg(i));
    auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
    頁->Tag = QStringLiteral("10");
    shoptest::show(*頁);
    頁->列印方向(0).Value = true;
    shoptest::click(頁->確定列印);
    ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
    const QString t = 字(收到(q, QStringLiteral("narrow-list"), false));
    for (int i = 1; i <= 12; ++i)
      EXPECT_TRUE(t.contains(QStringLiteral("每月十日結帳點數%1\n").arg(i))) << i << "\n" << t.toStdString();
    unloadAll();
    shoptest::settle();
  }

  // A delivery note in landscape with all eight columns, the remarks and
  // each page's total: its right border and last column on the sheet.
  {
    寫入(ds::出售設定檔, 商品行("4710002", "飲料", "特級高山烏龍茶", "六百公克罐裝", "10", "12345", "0", {"茶葉綠茶葉包"}));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "綠茶葉", "包", "100"));
    賣出並印出貨單({"7", "標楷體", "14", "100", "A4", "1", "0", "出貨單", "200", "300", "955", "300", "0", "0", "0",
                    "111", "12"},
                   "001111111111", 9, QStringLiteral("200000"));
    const QString t = 字(收到(q, QStringLiteral("narrow-note"), true));
    for (const char* s : {"出貨單", "條碼編號", "累積金額", "備註", "111105", "總計金額"})
      EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    unloadAll();
    shoptest::settle();
  }
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// The queue's driver changed by its administrator (its PPD, and with it
// the default paper and the margins: A4 within margins to Letter without,
// and back): the next print after the pause is laid out on the new paper
// and reaches the backend on it; a print at once after it as well.
TEST_F(PPD列印測試, 佇列換了驅動程式_下一份文件就印在新的紙上) {
  const std::vector<PPD佇列> 佇列 = PPD佇列表();
  ASSERT_EQ(佇列.size(), 4u) << "run.sh names the PPD queues";
  const PPD佇列& q = 佇列[2];
  ASSERT_EQ(q.左, 18);
  登記視窗();
  預設佇列(q.名稱);
  auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
  視窗->進貨清單.Clear();
  視窗->進貨清單.AddItem(QStringLiteral("4710001000011  紅茶葉  包  10"));
  auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
  頁->Tag = QStringLiteral("10");
  shoptest::show(*頁);
  // run.sh keeps the PPDs beside the output folder.
  const QDir ppd(QDir(輸出資料夾()).filePath(QStringLiteral("../ppd")));
  struct 紙 {
    const char* ppd;
    double 寬, 高;
    int 邊界;
  };
  for (const 紙& 紙張 : {紙{"letter.ppd", 612, 792, 0}, 紙{"margins.ppd", 595.28, 841.89, 18}}) {
    SCOPED_TRACE(紙張.ppd);
    ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-p"), q.名稱, QStringLiteral("-P"),
                                                            ppd.filePath(QString::fromLatin1(紙張.ppd))}),
              0);
    QThread::msleep(2100);
    Printer.Orientation = 1;
    EXPECT_NEAR(Printer.ScaleWidth, (紙張.寬 - 2 * 紙張.邊界) * 20, 20);
    for (int 次 = 0; 次 < 2; ++次) {
      SCOPED_TRACE(次);
      shoptest::click(頁->確定列印);
      ASSERT_TRUE(env.boxes.empty()) << env.boxes.front().text.toStdString();
      const 文件 d = 讀取文件(下一個檔案(q.資料夾));
      EXPECT_NEAR(d.寬, 紙張.寬, 1.5);
      EXPECT_NEAR(d.高, 紙張.高, 1.5);
      ASSERT_EQ(d.頁.size(), 1);
      EXPECT_TRUE(d.頁[0].contains(QStringLiteral("4710001000011"))) << d.頁[0].toStdString();
      EXPECT_GE(d.字範圍.left(), 紙張.邊界 - 0.5);
      shoptest::show(*頁);
    }
  }
  unloadAll();
  shoptest::settle();
  預設佇列(qEnvironmentVariable("SHOP_PRINT_DEFAULT"));
}

// With no default printer the first installed one is used, not a file:
// here the rejecting queue, which says so; accepting again, it prints.
// (Last: it removes the default queue.)
// Its own suite, run after the others (suites run in the order they are
// defined).
class 移除佇列測試 : public 列印系統測試 {};

TEST_F(移除佇列測試, 沒有預設印表機時用第一台) {
  登記視窗();
  const QString 關閉 = qEnvironmentVariable("SHOP_PRINT_CLOSED");
  ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), qEnvironmentVariable("SHOP_PRINT_DEFAULT")}), 0);
  EXPECT_EQ(systemPrinterName(), 關閉);
  auto* 視窗 = static_cast<進貨商窗*>(openWindow(QStringLiteral("進貨商窗")));
  視窗->進貨清單.AddItem(QStringLiteral("甲商行 紅茶葉"));
  auto* 頁 = static_cast<system_windows::P_列印*>(openWindow(QStringLiteral("P_列印")));
  頁->Tag = QStringLiteral("10");
  shoptest::show(*頁);
  shoptest::click(頁->確定列印);
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("印表機 %1 目前不接受列印工作").arg(關閉)))
      << env.boxes[0].text.toStdString();

  ASSERT_EQ(QProcess::execute(QStringLiteral("cupsaccept"), {關閉}), 0);
  shoptest::click(頁->確定列印);
  EXPECT_EQ(env.boxes.size(), 1u);
  const QStringList pages = 下一份文件();
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("甲商行紅茶葉")));
  EXPECT_FALSE(fileExists(QStringLiteral("列印輸出")));

  // The last printer removed just after a print: the next print says so
  // and sends nothing (when it comes within the time a printer's answer is
  // kept; later it asks at once), and then the pages become a file.
  for (const char* 表 : {"SHOP_PRINT_PPD_QUEUES", "SHOP_PRINT_OWN_SIZE_QUEUES", "SHOP_PRINT_NARROW_QUEUES",
                          "SHOP_PRINT_TURNED_QUEUES", "SHOP_PRINT_LABEL_QUEUES"})
    for (const PPD佇列& q : PPD佇列表(表))
      ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), q.名稱}), 0);
  ASSERT_EQ(QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), 關閉}), 0);
  env.boxes.clear();
  shoptest::show(*頁);
  shoptest::click(頁->確定列印);
  ASSERT_EQ(env.boxes.size(), 1u);
  if (env.boxes[0].text.contains(QStringLiteral("找不到印表機，請再列印一次"))) {
    EXPECT_TRUE(頁->Visible);
    EXPECT_FALSE(fileExists(QStringLiteral("列印輸出")));
    env.boxes.clear();
    shoptest::click(頁->確定列印);
    ASSERT_EQ(env.boxes.size(), 1u);
  }
  EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("列印輸出"))) << env.boxes[0].text.toStdString();
  const QStringList 檔案 = listFolder(QStringLiteral("列印輸出"), QStringLiteral("*.pdf"));
  EXPECT_EQ(檔案.size(), 1);
  if (!檔案.isEmpty())
    存圖(path(QStringLiteral("列印輸出\\") + 檔案[0]), QStringLiteral("file-list"));
}

}  // namespace
