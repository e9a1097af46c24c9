#pragma once
// What the end-to-end tests share: a display of their own (Xvfb), keys for
// the Chinese characters they type, and a fixture that runs the built
// program in a folder of its own and drives it by xdotool. Everything
// started here is stopped by its process id.
#include <algorithm>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <cstdio>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>

#include "platform/core/cp950.h"
#include "platform/core/records.h"

#ifdef SHOP_E2E_XLIB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#endif

namespace e2e {

// How long a wait goes on before it counts as failed. Every wait ends on
// what it waits for (a window, a file, the program's answer); this is only
// the guard for when that never comes, long enough for a loaded machine.
inline constexpr int 守候毫秒 = 60000;

// A display of our own. Xvfb picks the number itself (-displayfd) and
// writes it once it takes connections: numbers chosen here could be taken
// by another test's server started in the same moment, and two tests would
// then share one screen and one keyboard.
class TestDisplay {
 public:
  ~TestDisplay() { stop(); }
  // An empty text when it runs; else why it could not start.
  QString start() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return QStringLiteral("Xvfb is not installed");
    auto p = std::make_unique<QProcess>();
    p->setStandardErrorFile(QProcess::nullDevice());
    // -noreset: without it the server starts afresh whenever its last
    // client leaves, and the keys given to the Chinese characters before
    // the program connects (給字一個鍵) would be gone again.
    p->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    螢幕 + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                    QStringLiteral("-noreset")});
    if (!p->waitForStarted(守候毫秒)) return QStringLiteral("Xvfb does not start: ") + p->errorString();
    QByteArray 號;
    QElapsedTimer t;
    t.start();
    while (!號.endsWith('\n') && t.elapsed() < 守候毫秒 && p->state() == QProcess::Running) {
      p->waitForReadyRead(200);
      號 += p->readAllStandardOutput();
    }
    bool ok = false;
    const int n = 號.trimmed().toInt(&ok);
    if (!ok || p->state() != QProcess::Running) {
      stopProcess(*p);
      return QStringLiteral("Xvfb gave no display number");
    }
    process_ = std::move(p);
    name_ = QStringLiteral(":%1").arg(n);
    return QString();
  }
  QString name() const { return name_; }
  // The screen's size in pixels, set before start().
  QString 螢幕 = QStringLiteral("1024x768");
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

// Gives the character a key of its own on the display's keyboard; true when
// a key carries it afterwards. xdotool would otherwise lend it a spare key
// only for the moment of the keystroke, and a program that reads the changed
// keyboard map after xdotool has taken the key back gets a key without a
// character: the character is lost.
inline bool 給字一個鍵(const QString& 顯示, char32_t 字) {
#ifdef SHOP_E2E_XLIB
  const QByteArray 名 = 顯示.toLocal8Bit();
  const KeySym 符號 = 0x1000000 + 字;  // the Unicode keysym
  ::Display* d = XOpenDisplay(名.constData());
  if (!d) return false;
  int 低 = 0, 高 = 0, 每鍵 = 0;
  XDisplayKeycodes(d, &低, &高);
  KeySym* 表 = XGetKeyboardMapping(d, static_cast<KeyCode>(低), 高 - 低 + 1, &每鍵);
  for (int k = 高; 表 && k >= 低 && XKeysymToKeycode(d, 符號) == 0; --k) {
    bool 空 = true;
    for (int j = 0; j < 每鍵; ++j) 空 = 空 && 表[(k - 低) * 每鍵 + j] == NoSymbol;
    if (!空) continue;
    KeySym 一 = 符號;
    XChangeKeyboardMapping(d, k, 1, &一, 1);
    break;
  }
  if (表) XFree(表);
  XSync(d, False);
  XCloseDisplay(d);
  // Checked on a connection of its own: the map the program will get.
  d = XOpenDisplay(名.constData());
  if (!d) return false;
  const bool 有 = XKeysymToKeycode(d, 符號) != 0;
  XCloseDisplay(d);
  return 有;
#else
  (void)顯示;
  (void)字;
  return true;
#endif
}

// The picture of a window on the display, to see when it has settled.
class 畫面 {
 public:
  explicit 畫面(const QString& 顯示) {
#ifdef SHOP_E2E_XLIB
    d_ = XOpenDisplay(顯示.toLocal8Bit().constData());
#else
    (void)顯示;
#endif
  }
  ~畫面() {
#ifdef SHOP_E2E_XLIB
    if (d_) XCloseDisplay(d_);
#endif
  }
  畫面(const 畫面&) = delete;
  畫面& operator=(const 畫面&) = delete;
  // The window's pixels now, row by row (empty when they cannot be read).
  QByteArray 讀(const QString& 視窗) {
#ifdef SHOP_E2E_XLIB
    if (!d_) return QByteArray();
    const Window w = static_cast<Window>(視窗.toULong());
    XWindowAttributes a;
    if (!w || !XGetWindowAttributes(d_, w, &a) || a.map_state != IsViewable) return QByteArray();
    // Only the part on the screen can be read (a window larger than the
    // screen, before it is maximised, would fail the whole request).
    Window 子;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d_, w, DefaultRootWindow(d_), 0, 0, &rx, &ry, &子);
    const int x0 = std::max(0, -rx), y0 = std::max(0, -ry);
    const int x1 = std::min(a.width, DisplayWidth(d_, DefaultScreen(d_)) - rx);
    const int y1 = std::min(a.height, DisplayHeight(d_, DefaultScreen(d_)) - ry);
    if (x1 <= x0 || y1 <= y0) return QByteArray();
    XImage* im = XGetImage(d_, w, x0, y0, static_cast<unsigned>(x1 - x0), static_cast<unsigned>(y1 - y0), AllPlanes,
                           ZPixmap);
    if (!im) return QByteArray();
    寬_ = im->bytes_per_line;
    QByteArray out(im->data, im->bytes_per_line * im->height);
    XDestroyImage(im);
    return out;
#else
    (void)視窗;
    return QByteArray();
#endif
  }
  // The pixels of a part of the window (in pixels from its top-left), row by
  // row; the pictures of one part compare by 不同 as whole ones do.
  QByteArray 讀(const QString& 視窗, const QRect& 區) {
    const QByteArray 全 = 讀(視窗);
    if (全.isEmpty() || 寬_ <= 0) return QByteArray();
    QByteArray out;
    for (int y = 區.top(); y <= 區.bottom(); ++y) out += 全.mid(y * 寬_ + 區.left() * 4, 區.width() * 4);
    寬_ = 區.width() * 4;
    return out;
  }
  // The pixels that differ between two pictures of one size (an empty
  // rectangle when none does): for the message of a wait that never ends.
  QRect 變動(const QByteArray& a, const QByteArray& b) const {
    QRect r;
    if (a.size() != b.size() || 寬_ <= 0) return r;
    for (qsizetype i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) r |= QRect(static_cast<int>(i % 寬_) / 4, static_cast<int>(i / 寬_), 1, 1);
    return r;
  }
  // Whether two pictures differ by more than a blinking text caret: changed
  // pixels in more than four columns (a caret is one pixel wide). Pixels in
  // 略 (a part that blinks by design) are not compared.
  bool 不同(const QByteArray& a, const QByteArray& b, const QRect& 略 = QRect()) const {
    if (a.size() != b.size() || 寬_ <= 0) return true;
    int 欄[5];
    int n = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
      if (a[i] == b[i]) continue;
      const int x = static_cast<int>(i % 寬_) / 4;
      if (!略.isEmpty() && 略.contains(x, static_cast<int>(i / 寬_))) continue;
      bool 有 = false;
      for (int k = 0; k < n; ++k) 有 = 有 || 欄[k] == x;
      if (有) continue;
      if (n == 4) return true;
      欄[n++] = x;
    }
    return false;
  }

 private:
#ifdef SHOP_E2E_XLIB
  ::Display* d_ = nullptr;
#endif
  qsizetype 寬_ = 0;
};

// The program's answer to a ping. The window system's ping (_NET_WM_PING,
// which every window of the program takes) goes to one of its windows; the
// program sends it back to the screen's root when its event loop reads it,
// after every key, click and window event the display gave it before. A
// ping sent once the one before came back is read only on a later turn of
// that loop: what those events set off at once (a slot, a window shown and
// its focus, the paint they asked for) is done by then.
class 回音 {
 public:
  explicit 回音(const QString& 顯示) {
#ifdef SHOP_E2E_XLIB
    // A window can go between the question whether it is there and the
    // ping: the server's error then must not end the test.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    d_ = XOpenDisplay(顯示.toLocal8Bit().constData());
    if (!d_) return;
    協定_ = XInternAtom(d_, "WM_PROTOCOLS", False);
    回應_ = XInternAtom(d_, "_NET_WM_PING", False);
    // The answers come to the root with this mask.
    XSelectInput(d_, DefaultRootWindow(d_), StructureNotifyMask);
#else
    (void)顯示;
#endif
  }
  ~回音() {
#ifdef SHOP_E2E_XLIB
    if (d_) XCloseDisplay(d_);
#endif
  }
  回音(const 回音&) = delete;
  回音& operator=(const 回音&) = delete;
  // Pings the window; true once the program has sent the answer back,
  // false when the window is not there or no answer came in 毫秒.
  bool 問(const QString& 視窗, int 毫秒 = 守候毫秒) {
#ifdef SHOP_E2E_XLIB
    const Window w = static_cast<Window>(視窗.toULong());
    XWindowAttributes a;
    if (!d_ || !w || !XGetWindowAttributes(d_, w, &a)) return false;
    const long 號 = ++號_;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = 協定_;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(回應_);
    e.xclient.data.l[1] = 號;
    e.xclient.data.l[2] = static_cast<long>(w);
    XSendEvent(d_, w, False, NoEventMask, &e);
    XFlush(d_);
    QElapsedTimer t;
    t.start();
    for (;;) {
      while (XPending(d_)) {
        XNextEvent(d_, &e);
        if (e.type == ClientMessage && e.xclient.message_type == 協定_ &&
            static_cast<Atom>(e.xclient.data.l[0]) == 回應_ && e.xclient.data.l[1] == 號)
          return true;
      }
      const qint64 餘 = 毫秒 - t.elapsed();
      if (餘 <= 0) return false;
      // Until the connection has something to read (the answer) or the
      // guard is up.
      pollfd f{ConnectionNumber(d_), POLLIN, 0};
      ::poll(&f, 1, static_cast<int>(std::min<qint64>(餘, 1000)));
      // A window that went meanwhile will not answer.
      if (!XGetWindowAttributes(d_, w, &a)) return false;
    }
#else
    (void)視窗;
    (void)毫秒;
    return true;
#endif
  }

 private:
#ifdef SHOP_E2E_XLIB
  ::Display* d_ = nullptr;
  Atom 協定_ = None, 回應_ = None;
#endif
  long 號_ = 0;
};

// Polls the condition every 50 ms until it holds (true) or the time is up.
template <class 條件>
bool 等到(條件 c, int 毫秒 = 守候毫秒) {
  QElapsedTimer t;
  t.start();
  for (;;) {
    if (c()) return true;
    if (t.elapsed() >= 毫秒) return false;
    QThread::msleep(50);
  }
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
    for (const char32_t 字 : 中文字)
      ASSERT_TRUE(給字一個鍵(display.name(), 字)) << "no key for " << QString::fromUcs4(&字, 1).toStdString();
  }
  void TearDown() override {
    if (shop) TestDisplay::stopProcess(*shop);
    探_.reset();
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

  // The month file of sales made since 開始日 (this month's, or the
  // month's the run began in when it crossed a month's end); empty: none.
  QString 本次月檔(const QDate& 開始日) const {
    QString 月檔;
    for (const QDate& d : {開始日, QDate::currentDate()}) {
      const QString 名 = QStringLiteral("出售資料/%1年%2月出售記錄.bat").arg(d.year()).arg(d.month());
      if (QFileInfo::exists(folder.path() + QStringLiteral("/program/") + 名)) 月檔 = 名;
    }
    return 月檔;
  }

  // Field k of every record of the file.
  QStringList 欄(const QString& 檔名, int k) const {
    QStringList out;
    for (const QStringList& r : 記錄(檔名)) out << r.value(k);
    return out;
  }

  // Starts a copy of the built program in the test's folder (its files
  // written there first) and waits for its main window, the end of its
  // start steps and its first reload; the window gets the focus. With a
  // start-up password stored, the window first asks for it: 密碼 is typed.
  void 啟動程式(const QString& 密碼 = QString()) {
    const QString 程式 = QStringLiteral(SHOP_EXECUTABLE);
    ASSERT_TRUE(QFileInfo::exists(程式)) << 程式.toStdString();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("program")));
    const QString 執行檔 = folder.path() + QStringLiteral("/program/shop");
    ASSERT_TRUE(QFile::copy(程式, 執行檔));
    shop = std::make_unique<QProcess>();
    shop->setProcessEnvironment(env);
    shop->setWorkingDirectory(folder.path() + QStringLiteral("/program"));
    shop->start(執行檔, {});
    ASSERT_TRUE(shop->waitForStarted(守候毫秒));
    ASSERT_TRUE(等到([&] { return !(視窗 = 找視窗(主標題)).isEmpty(); })) << "the main window did not appear";
    程式窗 = 視窗;
    if (!密碼.isEmpty()) {
      ASSERT_TRUE(聚焦(視窗)) << "the password box does not take the focus";
      打字(密碼);
    }
    // The second start step makes the data folders; the first reload
    // follows 150 ms later and is on the screen once the window settles.
    ASSERT_TRUE(等到([&] { return QFileInfo::exists(folder.path() + QStringLiteral("/program/圖形資料")); }))
        << "no second start step";
    ASSERT_TRUE(等候靜止(視窗)) << "the main window does not settle after its start";
    ASSERT_TRUE(聚焦(視窗)) << "the main window does not take the focus";
    作業視窗 = 視窗;
  }

  // The first visible window with this title ("" when there is none).
  QString 找視窗(const QString& 標題) {
    return 操作({"search", "--onlyvisible", "--name", 標題}).section('\n', 0, 0);
  }
  // Whether this window is shown.
  bool 可見(const QString& w) {
    return !w.isEmpty() && 操作({"search", "--onlyvisible", "--name", ""}).split(u'\n').contains(w);
  }
  // How many visible windows have this title.
  int 開著的(const QString& 標題) {
    const QString ids = 操作({"search", "--onlyvisible", "--name", 標題});
    return ids.isEmpty() ? 0 : static_cast<int>(ids.split(u'\n').size());
  }
  // The window with the keyboard focus.
  QString 焦點() { return 操作({"getwindowfocus"}); }
  // Gives the window the keyboard focus; true once it has it and the
  // program has taken the change.
  bool 聚焦(const QString& w) {
    if (w.isEmpty()) return false;
    操作({"windowfocus", "--sync", w});
    return 跟上() && 等到([&] { return 焦點() == w; });
  }
  // The program's answer to one ping, through the first of its windows
  // that is there; false when none is, or the program did not answer.
  bool 問程式() {
    if (!探_) 探_ = std::make_unique<回音>(display.name());
    for (const QString& w : {程式窗, 作業視窗, 視窗})
      if (!w.isEmpty() && 探_->問(w)) return true;
    return false;
  }
  // Until the program has taken everything sent to it so far and done what
  // that set off at once: three pings answered one after the other (the
  // input handled, then what it posted, then the paint that asked for).
  // False when the program is gone or does not answer.
  virtual bool 跟上() {
#ifdef SHOP_E2E_XLIB
    for (int i = 0; i < 3; ++i)
      if (!問程式()) return false;
    return true;
#else
    // Without Xlib there is no ping: a pause is all there is.
    QThread::msleep(300);
    return true;
#endif
  }
  // The beginner's frame round the stock button, in pixels of the main
  // window (3600, 120, 1155 x 435 twips at 15 twips a pixel).
  static inline const QRect 新手提示框{240, 8, 77, 29};
  // Until the program has taken what was sent and the window's picture has
  // stayed the same for 靜止毫秒 while the program kept answering: what its
  // timers do after a click or a closed message (a reload 250 ms later, a
  // layout after it is shown) is on the screen by then. The time counts
  // only while the program runs: it must answer three pings sent after the
  // picture has stayed the same that long, so a program held up by a busy
  // machine is waited for, not taken as settled. A picture that never stays
  // the same ends the wait (false) at the guard.
  bool 等候靜止(const QString& w, int 靜止毫秒 = 600) {
#ifdef SHOP_E2E_XLIB
    if (!跟上()) return false;
    畫面 看(display.name());
    QByteArray 前 = 看.讀(w);
    QElapsedTimer 總, 未變;
    總.start();
    未變.start();
    int 答 = 0;  // answers to pings sent once the picture had stayed the same
    QRect 上次變動;
    // The main window of a shop without a stock file blinks a red frame
    // round the stock button (every 300 ms, for as long as it runs): that
    // frame is not looked at.
    const QRect 略 = w == 程式窗 ? 新手提示框 : QRect();
    while (總.elapsed() < 守候毫秒) {
      const bool 夠久 = 未變.elapsed() >= 靜止毫秒;
      if (!問程式()) return false;
      const QByteArray 今 = 看.讀(w);
      if (看.不同(前, 今, 略)) {
        上次變動 = 看.變動(前, 今);
        未變.restart();
        答 = 0;
      } else if (夠久 && ++答 >= 3) {
        return true;
      }
      前 = 今;
      QThread::msleep(50);  // the pace of the looks, not a bound of the wait
    }
    std::fprintf(stderr, "window %s never held still: the last change at %d,%d %dx%d (pixels)\n", qPrintable(w),
                 上次變動.x(), 上次變動.y(), 上次變動.width(), 上次變動.height());
    return false;
#else
    (void)w;
    QThread::msleep(static_cast<unsigned long>(2 * 靜止毫秒));
    return true;
#endif
  }
  // Waits for a visible window with this title other than the main window,
  // as a hub button opens one, and gives it the focus; "" when none came.
  QString 等候新視窗(const QString& 標題) {
    QString w;
    if (!等到([&] { return !(w = 找視窗(標題)).isEmpty() && w != 視窗; })) return QString();
    // The window lays itself out as it is shown.
    if (!等候靜止(w) || !聚焦(w)) return QString();
    作業視窗 = w;
    return w;
  }
  // The hub button (1 for the first of the row right of the sign, each
  // 1155 wide and 60 apart, at 120 from the top of a 1024-pixel screen)
  // opens the window titled so; it is focused, or "" when none came.
  QString 開啟功能(int 第幾, const QString& 標題) {
    點(3615 + (第幾 - 1) * 1215 + 577, 120 + 217);
    return 等候新視窗(標題);
  }
  // In the purchases window (視窗): 新增進貨, the supplier box and the
  // picker's first company, then "【新增】進貨商品" at the head of the
  // supplier's goods, which adds row 1 of the grid.
  void 新增進貨列() {
    點(4080 + 1080, 150 + 307);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle after 新增進貨";
    點(240 + 1440 + 1020, 840 + 195 + 120);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle after the supplier box";
    點(240 + 1440 + 120 + 800, 840 + 195 + 360 + 360 + 120);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle after the first company";
    點(240 + 3600 + 600, 840 + 120 + 105);
    EXPECT_TRUE(等候靜止(視窗)) << "the window does not settle after 【新增】進貨商品";
  }
  // The monthly window by the hub's fifth button (it bears the main
  // window's title); "" when it did not come.
  QString 開啟月結() { return 開啟功能(5, 主標題); }
  // In the monthly window: the statement tab, then the customer combo
  // (結帳窗A at 4800, 240) takes its first customer by the Down key.
  void 選第一位客戶(const QString& 月結) {
    點(2520 + 1087, 150 + 352, 月結);
    點(4800 + 1000, 240 + 120 + 170, 月結);
    按鍵("Down");
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  }
  // March's total (結帳窗B at 240, 960) lists the month's lines.
  void 列出三月(const QString& 月結) {
    操作({"mousemove", "--window", 月結, QString::number((240 + 8400 + 480) / 15), QString::number((960 + 1320 + 150) / 15)});
    跟上();
    點(240 + 8400 + 480, 960 + 1320 + 150, 月結);
    EXPECT_TRUE(等候靜止(月結)) << "the window does not settle";
  }
  // Leaves the monthly window by its close picture (關閉區域 at 15000 -
  // 1170 - 60, 60; the picture at 780, 30): the main window shows again.
  void 離開月結(const QString& 月結) {
    點(13770 + 780 + 157, 60 + 30 + 157, 月結);
    EXPECT_TRUE(等到([&] { return !可見(月結) && 找視窗(主標題) == 視窗; }))
        << "the main window is back, the monthly window gone";
  }
  // Until no visible window has this title.
  bool 等候消失(const QString& 標題, int 毫秒 = 守候毫秒) {
    return 等到([&] { return 找視窗(標題).isEmpty(); }, 毫秒);
  }
  // A message box titled so comes, is answered by the key (its focus
  // given first: a key sent before would reach the window below) and goes;
  // the window the test works in gets the focus back. With 由程式還焦點
  // the test gives it none: the program must hand the keys back itself (the
  // test's display has no window manager to do it).
  ::testing::AssertionResult 應答(const QString& 標題, const QString& 鍵 = QStringLiteral("Return"),
                                  bool 由程式還焦點 = false) {
    QString w;
    if (!等到([&] { return !(w = 找視窗(標題)).isEmpty(); }))
      return ::testing::AssertionFailure() << "no message box \"" << 標題.toStdString() << "\"";
    if (!聚焦(w)) return ::testing::AssertionFailure() << "the box \"" << 標題.toStdString() << "\" takes no focus";
    操作({"key", 鍵});
    if (!等到([&] { return !操作({"search", "--onlyvisible", "--name", 標題}).split(u'\n').contains(w); }))
      return ::testing::AssertionFailure() << "the box \"" << 標題.toStdString() << "\" stays after " << 鍵.toStdString();
    // What the answer set off is done first (the next message shown with
    // the focus, the focus handed back): the focus given below would else
    // race it.
    if (!跟上())
      return ::testing::AssertionFailure() << "the program does not answer after \"" << 標題.toStdString() << "\"";
    if (由程式還焦點 && !等到([&] { return 焦點() == 作業視窗; }))
      return ::testing::AssertionFailure() << "the keys are not back in the window after \"" << 標題.toStdString()
                                           << "\" (focus on " << 焦點().toStdString() << ")";
    if (可見(作業視窗) && !((由程式還焦點 || 聚焦(作業視窗)) && 等候靜止(作業視窗)))
      return ::testing::AssertionFailure() << "the window below does not settle after \"" << 標題.toStdString() << "\"";
    return ::testing::AssertionSuccess();
  }
  // Until the file holds something other than it held.
  ::testing::AssertionResult 等候改變(const QString& 檔名, const QString& 原有, int 毫秒 = 守候毫秒) {
    if (等到([&] { return 讀取(檔名) != 原有; }, 毫秒)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << 檔名.toStdString() << " was not written";
  }
  // The main window focused again; its close picture ends the program.
  // What the program wrote to its error output.
  QString 結束程式() {
    EXPECT_TRUE(聚焦(視窗)) << "the main window does not take the focus back";
    作業視窗 = 視窗;
    點(14490 + 60 + 157, 170 + 157);
    EXPECT_TRUE(shop->waitForFinished(守候毫秒)) << "the close picture did not end the program";
    TestDisplay::stopProcess(*shop);
    const QString 錯誤輸出 = QString::fromLocal8Bit(shop->readAllStandardError());
    shop.reset();
    return 錯誤輸出;
  }
  // The window's size in pixels ("1000x700"; "" when it cannot be read).
  QString 大小(const QString& w) {
    const QString g = 操作({"getwindowgeometry", w});
    const qsizetype at = g.indexOf(QStringLiteral("Geometry: "));
    return at < 0 ? QString() : g.mid(at + 10).section(u'\n', 0, 0).trimmed();
  }
  // Runs xdotool with these arguments on the test's display.
  QString 操作(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(xdotool, args);
    EXPECT_TRUE(p.waitForFinished(守候毫秒)) << args.join(' ').toStdString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // A click at a point of the main window (or of another window), in twips
  // from its top-left, taken by the program before the test goes on (what
  // it opens is open, what it focuses has the keys).
  void 點(int x, int y, const QString& 於 = QString()) {
    操作({"mousemove", "--window", 於.isEmpty() ? 視窗 : 於, QString::number(x / 15), QString::number(y / 15), "click",
          "1"});
    跟上();
  }
  // A scanner: the digits 3 ms apart, then Enter.
  void 掃描(const QString& 條碼) {
    操作({"type", "--delay", "3", 條碼});
    操作({"key", "Return"});
    跟上();
  }
  void 按鍵(const QString& 鍵) {
    操作({"key", 鍵});
    跟上();
  }
  // Types the text into the focused box, each character by its own key.
  void 打字(const QString& 文字) {
    操作({"type", "--delay", "30", 文字});
    跟上();
  }

  // The window the test works in: it gets the focus back after a message.
  QString 作業視窗;
  // The program's main window as it started: the pings go to it.
  QString 程式窗;
  // The Chinese characters the test types: each gets a key of its own.
  std::u32string 中文字;
  const QString 主標題 = QStringLiteral("Norvik Tavelo");
  TestDisplay display;
  QTemporaryDir folder;
  QString xdotool;
  QProcessEnvironment env;
  std::unique_ptr<QProcess> shop;
  QString 視窗;

 private:
  std::unique_ptr<回音> 探_;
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
