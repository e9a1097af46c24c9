// The built program driven as a cashier drives it: on a display of its own
// (Xvfb), in a program folder of its own with sample goods and members, by
// the keyboard and the mouse of the window system (xdotool). A barcode
// scanner types its digits and Enter a few milliseconds apart; the member's
// Chinese name comes through the keys as well. Afterwards the files tell
// what was stored. Everything started here is stopped by its process id.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "platform/core/cp950.h"
#include "platform/core/records.h"

#ifdef SHOP_E2E_XLIB
#include <X11/Xlib.h>
#endif

namespace {

// The waits after each action are doubled: the tests run beside the other
// tests' processes, and a loaded machine takes longer to show a window's
// answer.
void pause(int ms) { QThread::msleep(static_cast<unsigned long>(2 * ms)); }

// A display of our own: the first free number from 80 on.
class TestDisplay {
 public:
  ~TestDisplay() { stop(); }
  // An empty text when it runs; else why it could not start.
  QString start() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return QStringLiteral("Xvfb is not installed");
    for (int n = 80; n < 140; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        continue;
      auto p = std::make_unique<QProcess>();
      p->setStandardOutputFile(QProcess::nullDevice());
      p->setStandardErrorFile(QProcess::nullDevice());
      p->start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
      if (!p->waitForStarted(5000)) return QStringLiteral("Xvfb does not start: ") + p->errorString();
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 10000 && p->state() == QProcess::Running &&
             !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        pause(50);
      if (p->state() == QProcess::Running && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
        process_ = std::move(p);
        name_ = QStringLiteral(":%1").arg(n);
        return QString();
      }
      stopProcess(*p);  // the number was taken after all: the next one
    }
    return QStringLiteral("no free display number for Xvfb");
  }
  QString name() const { return name_; }
  void stop() {
    if (process_) stopProcess(*process_);
    process_.reset();
  }
  static void stopProcess(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();  // SIGTERM to its process id
    if (!p.waitForFinished(5000)) {
      p.kill();
      p.waitForFinished(5000);
    }
  }

 private:
  std::unique_ptr<QProcess> process_;
  QString name_;
};

// Gives the character a key of its own on the display's keyboard. xdotool
// would otherwise lend it a spare key only for the moment of the keystroke,
// and a program slow to read its input (a busy machine) would find the key
// gone already and get no character.
void 給字一個鍵(const QString& 顯示, char32_t 字) {
#ifdef SHOP_E2E_XLIB
  ::Display* d = XOpenDisplay(顯示.toLocal8Bit().constData());
  if (!d) return;
  int 低 = 0, 高 = 0, 每鍵 = 0;
  XDisplayKeycodes(d, &低, &高);
  KeySym* 表 = XGetKeyboardMapping(d, static_cast<KeyCode>(低), 高 - 低 + 1, &每鍵);
  for (int k = 高; 表 && k >= 低; --k) {
    bool 空 = true;
    for (int j = 0; j < 每鍵; ++j) 空 = 空 && 表[(k - 低) * 每鍵 + j] == NoSymbol;
    if (!空) continue;
    KeySym 符號 = 0x1000000 + 字;  // the Unicode keysym
    XChangeKeyboardMapping(d, k, 1, &符號, 1);
    break;
  }
  if (表) XFree(表);
  XSync(d, False);
  XCloseDisplay(d);
#else
  (void)顯示;
  (void)字;
#endif
}

class 收銀端到端 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char arg0[] = "cashier_e2e_tests";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    const QString why = display.start();
    if (!why.isEmpty()) GTEST_SKIP() << "No X display for the end-to-end test (" << why.toStdString() << ")";
    給字一個鍵(display.name(), U'李');
    xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is not installed (./test installs it)";
    ASSERT_TRUE(folder.isValid());
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // As in a session without one (su, ssh): the program makes its own.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  }
  void TearDown() override {
    if (shop) TestDisplay::stopProcess(*shop);
    display.stop();
  }

  void 寫入(const QString& 檔名, const QString& 內容) {
    const QString p = folder.path() + QStringLiteral("/program/") + 檔名;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::cp950::encode(內容));
  }
  QString 讀取(const QString& 檔名) const {
    QFile f(folder.path() + QStringLiteral("/program/") + 檔名);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return platform::cp950::decode(f.readAll());
  }
  QList<QStringList> 記錄(const QString& 檔名) const {
    QList<QStringList> out;
    for (const QString& line : 讀取(檔名).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      out << platform::splitRecord(line);
    return out;
  }

  // Starts the copied program and waits for the main window and its second
  // start step (which makes the data folders; the first reload follows).
  void 啟動程式(const QString& 執行檔) {
    shop = std::make_unique<QProcess>();
    shop->setProcessEnvironment(env);
    shop->setWorkingDirectory(folder.path() + QStringLiteral("/program"));
    shop->start(執行檔, {});
    ASSERT_TRUE(shop->waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    while (視窗.isEmpty() && t.elapsed() < 20000) {
      pause(200);
      視窗 = 操作({"search", "--onlyvisible", "--name", "Norvik Tavelo"}).section('\n', 0, 0);
    }
    ASSERT_FALSE(視窗.isEmpty()) << "the main window did not appear";
    while (!QFileInfo::exists(folder.path() + QStringLiteral("/program/圖形資料")) && t.elapsed() < 30000) pause(100);
    ASSERT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/program/圖形資料"))) << "no second start step";
    pause(1000);
  }

  // Runs xdotool with these arguments on the test's display.
  QString 操作(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(xdotool, args);
    EXPECT_TRUE(p.waitForFinished(10000)) << args.join(' ').toStdString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // A click at a point of the main window, in twips from its top-left.
  void 點(int x, int y) {
    操作({"mousemove", "--window", 視窗, QString::number(x / 15), QString::number(y / 15), "click", "1"});
    pause(300);
  }
  // A scanner: the digits 3 ms apart, then Enter.
  void 掃描(const QString& 條碼) {
    操作({"type", "--delay", "3", 條碼});
    操作({"key", "Return"});
    pause(300);
  }
  void 按鍵(const QString& 鍵) {
    操作({"key", 鍵});
    pause(400);
  }

  TestDisplay display;
  QTemporaryDir folder;
  QString xdotool;
  QProcessEnvironment env;
  std::unique_ptr<QProcess> shop;
  QString 視窗;
};

QString 商品行(const QString& 條碼, const QString& 品名, const QString& 定價, const QString& 材料) {
  QStringList f{條碼, "飲料", 品名, "大杯", "12", 定價, "0", "0", "0", "0", "0", "0", "", "", ""};
  f << 材料;
  for (int k = 1; k < 15; ++k) f << QString();
  return u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
}

QString 庫存行(const QString& 品名, const QString& 數量) {
  return QStringLiteral("\"S1\",\"茶葉\",\"%1\",\"包\",\"2024年1月2日\",\"8\",\"%2\",\"1\",\"\",\"\",\"0\","
                        "\"甲商行\",\"\",\"\",\"\",42\r\n")
      .arg(品名, 數量);
}

QString 會員行(const QString& 卡號, const QString& 姓名, const QString& 消費) {
  return QStringLiteral("\"%1\",\"2023年1月2日\",\"%3\",\"%2\",\"09\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n")
      .arg(卡號, 姓名, 消費);
}

TEST_F(收銀端到端, 掃描_切換模式再掃描_中文會員_Enter結帳) {
  // The program in a folder of its own, with two goods, their stock and
  // three members, two of them named 李.
  const QString 程式 = QStringLiteral(SHOP_EXECUTABLE);
  ASSERT_TRUE(QFileInfo::exists(程式)) << 程式.toStdString();
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program/出售資料")));
  const QString 執行檔 = folder.path() + QStringLiteral("/program/shop");
  ASSERT_TRUE(QFile::copy(程式, 執行檔));
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包") +
                                                 商品行("4710002", "綠茶", "40", "茶葉綠茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100") + 庫存行("綠茶葉", "100"));
  寫入(QStringLiteral("會員資料/會員客戶.bat"),
       會員行("A1", "王一", "10") + 會員行("A2", "李四", "20") + 會員行("A3", "陳五", "30"));
  const QDate 開始日 = QDate::currentDate();
  ASSERT_NO_FATAL_FAILURE(啟動程式(執行檔));
  操作({"windowfocus", "--sync", 視窗});
  pause(200);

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
  點(5115 + 2200 + 975, 720 + 600 + 195);
  點(5115 + 3240 + 630, 720 + 6000 + 165);
  操作({"type", "--delay", "30", "李"});
  pause(400);
  // The lookup panel left of the box: Left 5115 - 1935 + 45, its list at
  // 120, 180; the first entry.
  點(3225 + 120 + 600, 720 + 180 + 120);
  操作({"type", "--delay", "10", "1000"});
  按鍵("Return");  // stores the sale
  pause(600);
  按鍵("Return");  // closes "完成交易資料記錄"
  pause(600);
  按鍵("Return");  // a stray Enter stores nothing again

  // The close picture at the top right (關閉區域 at 15000 - 450 - 60, 170)
  // ends the program.
  點(14490 + 60 + 157, 170 + 157);
  EXPECT_TRUE(shop->waitForFinished(5000)) << "the close picture did not end the program";
  TestDisplay::stopProcess(*shop);
  const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
  shop.reset();

  // Four lines in the month file, all for 李四 (registered 2023年1月2日).
  QString 月檔;
  for (const QDate& d : {開始日, QDate::currentDate()}) {
    const QString 名 = QStringLiteral("出售資料/%1年%2月出售記錄.bat").arg(d.year()).arg(d.month());
    if (QFileInfo::exists(folder.path() + QStringLiteral("/program/") + 名)) 月檔 = 名;
  }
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
  const QList<QStringList> 庫存 = 記錄(QStringLiteral("出售資料/庫存商品.bat"));
  ASSERT_EQ(庫存.size(), 2);
  EXPECT_EQ(庫存[0].value(6), "98");
  EXPECT_EQ(庫存[1].value(6), "98");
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

// The member window opened by its hub button: a new member with a Chinese
// name and a phone typed in, saved, and the window left by its exit.
TEST_F(收銀端到端, 會員功能_新增中文姓名會員_離開) {
  const QString 程式 = QStringLiteral(SHOP_EXECUTABLE);
  ASSERT_TRUE(QFileInfo::exists(程式)) << 程式.toStdString();
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program/出售資料")));
  const QString 執行檔 = folder.path() + QStringLiteral("/program/shop");
  ASSERT_TRUE(QFile::copy(程式, 執行檔));
  寫入(QStringLiteral("出售資料/出售設定.bat"), 商品行("4710001", "紅茶", "50", "茶葉紅茶葉包"));
  寫入(QStringLiteral("出售資料/庫存商品.bat"), 庫存行("紅茶葉", "100"));
  for (char32_t 字 : {U'林', U'小', U'美'}) 給字一個鍵(display.name(), 字);
  ASSERT_NO_FATAL_FAILURE(啟動程式(執行檔));
  const QDate 今天 = QDate::currentDate();

  // The hub's third button, 會員功能 (after the sign, 3555 + 60 wide; each
  // button 1155 wide and 60 apart, at 120 from the top).
  點(3615 + 2 * 1215 + 577, 120 + 217);
  QString 會員窗;
  QElapsedTimer t;
  t.start();
  while (會員窗.isEmpty() && t.elapsed() < 20000) {
    pause(200);
    會員窗 = 操作({"search", "--onlyvisible", "--name", "會員管理"}).section('\n', 0, 0);
  }
  ASSERT_FALSE(會員窗.isEmpty()) << "the member window did not appear";
  pause(800);
  // Without a member file it opens to a new member with the name box
  // focused: the name, Enter to the phone, the phone.
  操作({"windowfocus", "--sync", 會員窗});
  pause(200);
  視窗 = 會員窗;
  點(240 + 240 + 600, 1560 + 1200 + 120);
  操作({"type", "--delay", "60", "林小美"});
  pause(400);
  按鍵("Return");
  操作({"type", "--delay", "20", "0912345678"});
  pause(400);
  // 客戶儲存 in the panel (240, 1560): at 5760, 2640, 735 x 855.
  點(240 + 5760 + 367, 1560 + 2640 + 427);
  pause(600);
  按鍵("Return");  // closes "完成新增會員客戶資料"
  pause(600);
  // 離開 at the window's right (15000 - 1230 - 120, 120, 1230 x 495).
  點(13650 + 615, 120 + 247);
  pause(800);
  EXPECT_TRUE(操作({"search", "--onlyvisible", "--name", "會員管理"}).isEmpty()) << "the member window is still open";
  shop->terminate();
  shop->waitForFinished(5000);
  TestDisplay::stopProcess(*shop);
  shop.reset();

  QFile f(folder.path() + QStringLiteral("/program/會員資料/會員客戶.bat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no member file";
  const QString 日 = QStringLiteral("%1年%2月%3日").arg(今天.year()).arg(今天.month()).arg(今天.day());
  EXPECT_EQ(f.readAll(), platform::cp950::encode(QStringLiteral("\"\",\"") + 日 +
                                                 QStringLiteral("\",0,\"林小美\",\"0912345678\",\"\",\"\",0,\"\",\"\",\"\"\r\n")));
}

}  // namespace
