#pragma once
// What the end-to-end tests share: a display of their own (Xvfb), keys for
// the Chinese characters they type, and a fixture that runs the built
// program in a folder of its own and drives it by xdotool. Everything
// started here is stopped by its process id.
#include <gtest/gtest.h>

#include <QCoreApplication>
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

namespace e2e {

// The waits after each action are doubled: the tests run beside the other
// tests' processes, and a loaded machine takes longer to show a window's
// answer.
inline void pause(int ms) { QThread::msleep(static_cast<unsigned long>(2 * ms)); }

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
inline void 給字一個鍵(const QString& 顯示, char32_t 字) {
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

class 端到端基底 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char arg0[] = "e2e_tests";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    const QString why = display.start();
    if (!why.isEmpty()) GTEST_SKIP() << "No X display for the end-to-end test (" << why.toStdString() << ")";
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

  // Starts a copy of the built program in the test's folder (its files
  // written there first) and waits for its main window, the end of its
  // start steps and its first reload; the window gets the focus.
  void 啟動程式() {
    const QString 程式 = QStringLiteral(SHOP_EXECUTABLE);
    ASSERT_TRUE(QFileInfo::exists(程式)) << 程式.toStdString();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program")));
    const QString 執行檔 = folder.path() + QStringLiteral("/program/shop");
    ASSERT_TRUE(QFile::copy(程式, 執行檔));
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
    // The second start step makes the data folders; the first reload
    // follows 150 ms later.
    while (!QFileInfo::exists(folder.path() + QStringLiteral("/program/圖形資料")) && t.elapsed() < 30000) pause(100);
    ASSERT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/program/圖形資料"))) << "no second start step";
    pause(1000);
    操作({"windowfocus", "--sync", 視窗});
    pause(200);
  }

  // The first visible window with this title ("" when there is none).
  QString 找視窗(const QString& 標題) {
    return 操作({"search", "--onlyvisible", "--name", 標題}).section('\n', 0, 0);
  }
  // Waits (10 s at most) for a visible window with this title other than
  // the main window, as a hub button opens one, and gives it the focus;
  // "" when none came.
  QString 等候新視窗(const QString& 標題) {
    QString w;
    QElapsedTimer t;
    t.start();
    while (w.isEmpty() && t.elapsed() < 10000) {
      w = 找視窗(標題);
      if (w == 視窗) w.clear();
      pause(200);
    }
    if (!w.isEmpty()) 操作({"windowfocus", "--sync", w});
    return w;
  }
  // Runs xdotool with these arguments on the test's display.
  QString 操作(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(xdotool, args);
    EXPECT_TRUE(p.waitForFinished(10000)) << args.join(' ').toStdString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // A click at a point of the main window (or of another window), in twips
  // from its top-left.
  void 點(int x, int y, const QString& 於 = QString()) {
    操作({"mousemove", "--window", 於.isEmpty() ? 視窗 : 於, QString::number(x / 15), QString::number(y / 15), "click",
          "1"});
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

// A goods record and a stock lot for the sample shops of the tests.
inline QString 商品行(const QString& 條碼, const QString& 品名, const QString& 定價, const QString& 材料) {
  QStringList f{條碼, "飲料", 品名, "大杯", "12", 定價, "0", "0", "0", "0", "0", "0", "", "", ""};
  f << 材料;
  for (int k = 1; k < 15; ++k) f << QString();
  return u'"' + f.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n");
}

inline QString 庫存行(const QString& 品名, const QString& 數量) {
  return QStringLiteral("\"S1\",\"茶葉\",\"%1\",\"包\",\"2024年1月2日\",\"8\",\"%2\",\"1\",\"\",\"\",\"0\","
                        "\"甲商行\",\"\",\"\",\"\",42\r\n")
      .arg(品名, 數量);
}

}  // namespace e2e
