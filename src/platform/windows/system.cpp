#include "platform/windows/system.h"

#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/windows/form.h"
#include "platform/windows/windows_p.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLockFile>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <memory>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace platform {

ScreenObject Screen;
ClipboardObject Clipboard;

namespace {
int g_screenW = 0, g_screenH = 0;
bool g_maximiseUnanswered = false;
bool g_privateClipboard = false;
QString g_clipboard;
std::set<int> g_held;
// Pairs of keys (smaller code first) that were down together at some moment
// since the pair was last looked at.
std::set<std::pair<int, int>> g_together;
std::function<void()> g_beep;
std::function<bool(const QString&)> g_web;
std::unique_ptr<QLockFile> g_lock;
bool g_ended = false;

QSize realScreen() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().size();
  return QSize(1024, 768);
}

// Keys pressed while a message box was open and not yet released. The key
// that answers a box ends there: once the box has closed, its release and
// its repeats reach no control (a KeyUp check would otherwise show its box
// again at the release of the very Enter that closed it).
std::set<quint32> g_boxKeys;

quint32 keyIdentity(const QKeyEvent* k) {
  // The scan code names the key alike at press and release; events made
  // without one (tests, tools) are named by their key.
  return k->nativeScanCode() ? 0x80000000u | k->nativeScanCode() : quint32(k->key()) & 0x7fffffffu;
}

// True when the event is to be dropped.
bool answeredKey(const QKeyEvent* k, bool press) {
  const quint32 id = keyIdentity(k);
  if (messageBoxOpen()) {
    if (press && !k->isAutoRepeat()) g_boxKeys.insert(id);
    return false;
  }
  if (!g_boxKeys.count(id)) return false;
  if (press && !k->isAutoRepeat()) {  // a new press: the key is the user's again
    g_boxKeys.erase(id);
    return false;
  }
  if (!press && !k->isAutoRepeat()) g_boxKeys.erase(id);
  return true;
}

class KeyTracker : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (answeredKey(k, e->type() == QEvent::KeyPress)) return true;
      if (k->isAutoRepeat()) return false;
      int code = 0;
      if (k->key() == Qt::Key_Shift) code = vbKeyShift;
      else if (k->key() == Qt::Key_Escape) code = vbKeyEscape;
      else if (k->key() == Qt::Key_Control) code = vbKeyControl;
      if (code) setKeyHeld(code, e->type() == QEvent::KeyPress);
    } else if (e->type() == QEvent::ApplicationDeactivate) {
      // Their releases go to another program: nothing counts as held any
      // more. A combination pressed before stays remembered until looked at.
      g_held.clear();
      g_boxKeys.clear();
    }
    return false;
  }
};
}  // namespace

int ScreenObject::width() const {
  return (g_screenW > 0 ? g_screenW : realScreen().width()) * kTwipsPerPixel;
}

int ScreenObject::height() const {
  return (g_screenH > 0 ? g_screenH : realScreen().height()) * kTwipsPerPixel;
}

namespace {
std::function<void(int)> g_pointerWatcher;
// The pointers message boxes covered, the innermost box's last.
std::vector<int> g_pointerUnderBox;

// A message box shows the normal pointer while it waits for its answer.
void messageBoxFrame(bool open) {
  if (open) {
    g_pointerUnderBox.push_back(Screen.MousePointer);
    if (Screen.MousePointer != vbDefault) Screen.MousePointer = vbDefault;
  } else if (!g_pointerUnderBox.empty()) {
    const int before = g_pointerUnderBox.back();
    g_pointerUnderBox.pop_back();
    if (Screen.MousePointer != before) Screen.MousePointer = before;
  }
}
}  // namespace

void ScreenObject::setMousePointer(const int& v) {
  // From the first pointer set on, message boxes show the normal one.
  static const bool framed = (setMessageBoxFrame(messageBoxFrame), true);
  (void)framed;
  if (qApp && pointer_ != vbDefault) QApplication::restoreOverrideCursor();
  const bool changed = v != pointer_;
  pointer_ = v;
  if (qApp && v != vbDefault) QApplication::setOverrideCursor(cursorFor(v));
  if (changed && g_pointerWatcher) g_pointerWatcher(v);
}

BusyPointer::BusyPointer() : before_(Screen.MousePointer) { Screen.MousePointer = vbHourglass; }
BusyPointer::~BusyPointer() { Screen.MousePointer = before_; }

void setPointerWatcher(std::function<void(int)> watcher) { g_pointerWatcher = std::move(watcher); }

int ScreenObject::fontCount() const { return static_cast<int>(screenFontNames().size()); }

QString ScreenObject::Fonts(int index) const { return screenFontNames().value(index); }

void setScreenSize(int widthPixels, int heightPixels) {
  g_screenW = widthPixels;
  g_screenH = heightPixels;
}

QRect availableScreenArea(const QWidget* window) {
  if (g_screenW > 0 && g_screenH > 0) return QRect(0, 0, g_screenW, g_screenH);
  QScreen* s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void setMaximiseUnanswered(bool on) { g_maximiseUnanswered = on; }
bool maximiseUnanswered() { return g_maximiseUnanswered; }

QString ClipboardObject::GetText() const {
  if (g_privateClipboard || !qApp) return g_clipboard;
  return QGuiApplication::clipboard()->text();
}

void ClipboardObject::SetText(const QString& text) {
  if (g_privateClipboard || !qApp) g_clipboard = text;
  else QGuiApplication::clipboard()->setText(text);
}

void ClipboardObject::Clear() {
  if (g_privateClipboard || !qApp) g_clipboard.clear();
  else QGuiApplication::clipboard()->clear();
}

void usePrivateClipboard(bool on) {
  g_privateClipboard = on;
  g_clipboard.clear();
}

bool keyHeld(int vbKeyCode) { return g_held.count(vbKeyCode) != 0; }

void setKeyHeld(int vbKeyCode, bool held) {
  if (!held) {
    g_held.erase(vbKeyCode);
    return;
  }
  for (int other : g_held)
    if (other != vbKeyCode) g_together.insert(std::minmax(other, vbKeyCode));
  g_held.insert(vbKeyCode);
}

bool keysPressedTogether(int vbKeyCodeA, int vbKeyCodeB) {
  const bool seen = g_together.erase(std::minmax(vbKeyCodeA, vbKeyCodeB)) != 0;
  return seen || (keyHeld(vbKeyCodeA) && keyHeld(vbKeyCodeB));
}

void releaseAllKeys() {
  g_held.clear();
  g_together.clear();
  g_boxKeys.clear();
}

void installKeyTracker() {
  static KeyTracker* tracker = nullptr;
  if (tracker || !qApp) return;
  tracker = new KeyTracker(qApp);
  qApp->installEventFilter(tracker);
}

void Beep() {
  if (g_beep) g_beep();
  else QApplication::beep();
}

void setBeepHandler(std::function<void()> h) { g_beep = std::move(h); }

bool openWebAddress(const QString& url) {
  if (g_web) return g_web(url);
  return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void setWebOpener(std::function<bool(const QString&)> h) { g_web = std::move(h); }

bool acquireSingleInstance() {
  if (g_lock) return true;
  auto lock = std::make_unique<QLockFile>(path(QStringLiteral(".程式執行中.lock")));
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return false;
  g_lock = std::move(lock);
  return true;
}

void releaseSingleInstance() { g_lock.reset(); }

// Runs a modal box and hands the keyboard back to the window that was
// active before it. Without a window manager (a till run kiosk-style) the
// X input focus falls to the root window when a box closes, and the next
// scan would be lost until the cashier clicks the window.
void execGivingFocusBack(QDialog& box) {
  QPointer<QWidget> owner = QApplication::activeWindow();
  QPointer<QWidget> focus = owner ? owner->focusWidget() : nullptr;
  box.exec();
  if (!owner || !owner->isVisible() || g_ended) return;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) owner->raise();
  owner->activateWindow();
  if (focus && focus->isVisible() && focus->isEnabled() && focus->window() == owner && !owner->focusWidget())
    focus->setFocus(Qt::ActiveWindowFocusReason);
}

int showMessageBox(const QString& text, int flags, const QString& title) {
  QString body = text;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box;
  box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
  box.setText(body);
  switch (flags & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  box.setWindowModality(Qt::ApplicationModal);
  // A box with a short text is narrow; the window manager then cuts its
  // title to a character or two. The box is made as wide as its title
  // (in the title bar's larger font) and the title bar's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont titleFont = QApplication::font();
    titleFont.setPixelSize(std::max(16, emPixels(titleFont) * 5 / 4));
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 160;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  if ((flags & 7) == vbYesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    execGivingFocusBack(box);
    return box.clickedButton() == yes ? vbYes : vbNo;
  }
  QPushButton* ok = box.addButton(QStringLiteral("確定"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  execGivingFocusBack(box);
  return vbOK;
}

void initWindows() {
  setMessageBoxHandler(showMessageBox);
  setEndHandler([] {
    g_ended = true;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
  });
  QApplication::setQuitOnLastWindowClosed(false);
  installKeyTracker();
  installClickOrder();
  installCommittedCopyDrop();
  QApplication::setFont(screenFont(FontSetting{}));
}

int runEventLoop() {
  int rc = 0;
  if (!g_ended) rc = QApplication::exec();
  unloadAll();
  releaseSingleInstance();
  return rc;
}

bool programEnded() { return g_ended; }

}  // namespace platform
