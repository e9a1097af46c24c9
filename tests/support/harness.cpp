/*
 * Runs Qt windows inside a test process and drives them with synthetic input. A TestEnv makes the
 * application, then puts its own hooks into the platform layer's global settings; its destructor
 * takes them out again, so one environment at a time can own them. Mouse helpers turn a control
 * and a point in twips into a native window and a pixel, while typed keys go straight to the
 * widget that holds the focus. Nearly every helper ends in settle(), so a test sees the effects of
 * an action once the call returns. Lookups that fail throw std::runtime_error.
 */
#include "support/harness.h"

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/windows/windows_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <stdexcept>

namespace shoptest {

using namespace platform;

namespace {
// The handler that was active before quietOffscreen took its place; messages that are not dropped
// are passed on to it.
QtMessageHandler g_originalHandler = nullptr;

// The offscreen platform says so for every window feature it lacks.
void quietOffscreen(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.startsWith(QLatin1String("This plugin does not support")) ||
      msg.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
    return;
  if (g_originalHandler) g_originalHandler(type, ctx, msg);
  else fprintf(stderr, "%s\n", qPrintable(msg));
}
}  // namespace

// Does its work once per process: qApp is set from the first call on. The application is never
// deleted, so it outlives each TestEnv.
void ensureApplication() {
  if (qApp) return;
  // Installed before the application is constructed, because the platform plugin can already print
  // these messages while it starts.
  g_originalHandler = qInstallMessageHandler(quietOffscreen);
  // Qt reads this variable while QApplication is constructed, so it has to be set before. A value
  // already in the environment wins, which lets a run use a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so all three are
  // static and not locals of this call.
  static int argc = 1;
  static char name[] = "shop_test";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  // Tests close windows all the time; without this, closing the last one would ask the application
  // to quit.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(screenFont(FontSetting{}));
  installKeyTracker();
  installClickOrder();
  installCommittedCopyDrop();
}

TestEnv::TestEnv() {
  ensureApplication();
  setProgramFolder(dir_.path());
  setToday(2024, 5, 15);
  setScreen(1024, 768);
  useVirtualTime(true);
  // The hooks below capture this, so they must not outlive the object; the destructor replaces
  // them with null.
  setMessageBoxHandler([this](const QString& text, int flags, const QString& title) {
    ShownBox b{text, flags, title, 0, Screen.MousePointer};
    // With onBox set the queued answers stay untouched. The box is logged only after onBox
    // returns, so boxes does not yet hold it during the callback, and a second box shown meanwhile
    // is logged first.
    if (onBox) {
      b.answer = onBox(b);
    } else if (!answers_.empty()) {
      b.answer = answers_.front();
      answers_.pop_front();
    } else {
      ++unanswered;
      // The low three bits of flags hold the button set: flags 36 gives 36 & 7 = 4, a Yes/No box,
      // which is answered No.
      b.answer = (flags & 7) == vbYesNo ? vbNo : vbOK;
    }
    boxes.push_back(b);
    return b.answer;
  });
  setEndHandler([this] { ++endCalls; });
  setPointerWatcher([this](int p) { pointers.push_back(p); });
  printer = std::make_shared<RecordingPrinter>();
  setPrinterBackend(printer);
  Printer.reset();
  usePrivateClipboard(true);
  setBeepHandler([this] { ++beeps; });
  setWebOpener([this](const QString& url) {
    urls.push_back(url);
    return true;
  });
  releaseAllKeys();
}

TestEnv::~TestEnv() {
  // Windows go first, while the hooks are still in place, since unloading may run form code that
  // shows a box or changes the pointer. settle() then carries out the deferred deletes.
  unloadAll();
  settle();
  Printer.reset();
  setPrinterBackend(nullptr);
  setMessageBoxHandler(nullptr);
  setEndHandler(nullptr);
  setPointerWatcher(nullptr);
  setBeepHandler(nullptr);
  setWebOpener(nullptr);
  setClock(nullptr);
  setScreenSize(0, 0);
  setMaximiseUnanswered(false);
  useVirtualTime(false);
  releaseAllKeys();
  releaseSingleInstance();
  // The body runs before dir_ is destroyed, so the program folder is let go before the directory
  // is removed.
  setProgramFolder(QString());
}

void TestEnv::setToday(int year, int month, int day, int hour, int minute) {
  const QDateTime t(QDate(year, month, day), QTime(hour, minute));
  // The instant is captured by value: the clock gives the same time at each call until setToday is
  // called again.
  setClock([t] { return t; });
}

void TestEnv::setScreen(int w, int h) { setScreenSize(w, h); }

void TestEnv::advance(int ms) {
  advanceTime(ms);
  settle();
}

// Appends behind answers not yet used: answers({6}) followed by answers({7}) gives 6, then 7.
void TestEnv::answers(std::initializer_list<int> a) { answers_.insert(answers_.end(), a); }

// ---- Windows and controls ------------------------------------------------------

void show(Form& f) {
  f.Show();
  QWidget* w = f.widget();
  QApplication::setActiveWindow(w);
  // Waits up to a second for the window to be exposed. The result is dropped on purpose, so
  // running out of time is not an error here.
  if (w->windowHandle()) (void)QTest::qWaitForWindowExposed(w->windowHandle(), 1000);
  settle();
}

void settle() {
  // Deferred deletes are sent explicitly because processEvents() alone does not carry them out
  // when called outside the loop. Handling one event can post others, so a delete requested in the
  // first round is done in the second.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

PrintedList printFromListPage(TestEnv& env) {
  Form* page = findWindow(QStringLiteral("P_列印"));
  if (!page) throw std::runtime_error("the list-printing page is not open");
  PrintedList out;
  // Read before the click, because confirming may close the page; page is not used afterwards.
  out.subject = page->tag();
  // The printer's log covers the whole test, so only documents past this count belong to this
  // print: with 2 before and 3 after, documents is 1 and the texts come from index 2.
  const size_t before = env.printer->documents.size();
  click(find(*page, QStringLiteral("確定列印")));
  out.documents = static_cast<int>(env.printer->documents.size() - before);
  for (size_t d = before; d < env.printer->documents.size(); ++d)
    for (const auto& ops : env.printer->documents[d].pages)
      for (const auto& op : ops) out.texts << op.text;
  return out;
}

Control& find(Form& f, const QString& name) {
  Control* c = f.findControl(name);
  if (!c) throw std::runtime_error("no control named " + name.toStdString());
  return *c;
}

namespace {

Qt::MouseButton qtButton(int b) {
  return b == vbRightButton ? Qt::RightButton : b == vbMiddleButton ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::KeyboardModifiers qtMods(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & vbShiftMask) m |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) m |= Qt::ControlModifier;
  if (shift & vbAltMask) m |= Qt::AltModifier;
  return m;
}

// The window and the point in it for (x, y) twips on a control.
QWindow* windowPoint(Control& c, int x, int y, QPoint& at) {
  QWidget* w = c.widget();
  QPoint local = w->rect().center();
  // The centre is used only when both coordinates are negative. If just one is, it counts as 0, so
  // (-1, 0) means the top left corner inside the inset.
  if (x >= 0 || y >= 0) {
    int inset = 0;
    if (auto* box = dynamic_cast<Container*>(&c)) inset = box->insetPixels();
    local = QPoint(inset + (x < 0 ? 0 : x / kTwipsPerPixel), inset + (y < 0 ? 0 : y / kTwipsPerPixel));
  }
  QWidget* top = w->window();
  // The point is given in the top-level window's pixels, so that Qt itself finds the widget under
  // it, as for a real press.
  at = w->mapTo(top, local);
  QWindow* win = top->windowHandle();
  if (!win) throw std::runtime_error("the control's window is not shown");
  return win;
}

QWidget* keyTarget(Control& c) {
  c.SetFocus();
  QWidget* f = QApplication::focusWidget();
  // The focus may land on an inner editor instead of the control's own widget, and the keys must
  // go there. If the focus went elsewhere, they are still sent to the control.
  if (f && (f == c.widget() || c.widget()->isAncestorOf(f))) return f;
  return c.widget();
}

void sendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
  QTest::sendKeyEvent(QTest::Press, target, key, text, mods);
  QTest::sendKeyEvent(QTest::Release, target, key, text, mods);
}

Qt::Key qtKeyOf(int vb) {
  // Letters, digits and function keys are consecutive in both code sets, so the offset carries
  // over: vbKeyA + 21 becomes Key_V.
  if (vb >= vbKeyA && vb <= vbKeyA + 25) return Qt::Key(Qt::Key_A + (vb - vbKeyA));
  if (vb >= vbKey0 && vb <= vbKey0 + 9) return Qt::Key(Qt::Key_0 + (vb - vbKey0));
  if (vb >= vbKeyF1 && vb <= vbKeyF1 + 11) return Qt::Key(Qt::Key_F1 + (vb - vbKeyF1));
  switch (vb) {
    case vbKeyBack: return Qt::Key_Backspace;
    case vbKeyTab: return Qt::Key_Tab;
    case vbKeyReturn: return Qt::Key_Return;
    case vbKeyShift: return Qt::Key_Shift;
    case vbKeyControl: return Qt::Key_Control;
    case vbKeyEscape: return Qt::Key_Escape;
    case vbKeySpace: return Qt::Key_Space;
    case vbKeyPageUp: return Qt::Key_PageUp;
    case vbKeyPageDown: return Qt::Key_PageDown;
    case vbKeyEnd: return Qt::Key_End;
    case vbKeyHome: return Qt::Key_Home;
    case vbKeyLeft: return Qt::Key_Left;
    case vbKeyUp: return Qt::Key_Up;
    case vbKeyRight: return Qt::Key_Right;
    case vbKeyDown: return Qt::Key_Down;
    case vbKeyInsert: return Qt::Key_Insert;
    case vbKeyDelete: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

}  // namespace

void mouseDown(Control& c, int button, int x, int y, int shift) {
  QPoint at;
  QWindow* win = windowPoint(c, x, y, at);
  QTest::mousePress(win, qtButton(button), qtMods(shift), at);
  settle();
}

void mouseUp(Control& c, int button, int x, int y, int shift) {
  QPoint at;
  // The point is worked out afresh, so if the press moved the control, the release follows it to
  // its new place.
  QWindow* win = windowPoint(c, x, y, at);
  QTest::mouseRelease(win, qtButton(button), qtMods(shift), at);
  settle();
}

void mouseMove(Control& c, int x, int y) {
  QPoint at;
  QWindow* win = windowPoint(c, x, y, at);
  QTest::mouseMove(win, at);
  settle();
}

void click(Control& c, int x, int y) {
  // Events run between press and release, so whatever the press set off has happened before the
  // button comes up.
  mouseDown(c, vbLeftButton, x, y);
  mouseUp(c, vbLeftButton, x, y);
}

void rightClick(Control& c, int x, int y) {
  mouseDown(c, vbRightButton, x, y);
  mouseUp(c, vbRightButton, x, y);
}

void dblClick(Control& c, int x, int y) {
  QPoint at;
  QWindow* win = windowPoint(c, x, y, at);
  // The whole press and release sequence is sent in one call; events are settled only after it.
  QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

void click(Form& f, const QString& name) { click(find(f, name)); }

bool wholeUnderPointer(Control& c) {
  QWidget* w = c.widget();
  QWidget* top = w->window();
  for (const QPoint p : {QPoint(0, 0), QPoint(w->width() - 1, 0), QPoint(0, w->height() - 1),
                         QPoint(w->width() - 1, w->height() - 1)}) {
    // childAt gives the innermost widget, so a child of the control counts as the control. A
    // corner that is covered, or clipped away, gives another widget or null.
    QWidget* hit = top->childAt(w->mapTo(top, p));
    if (!hit || !(hit == w || w->isAncestorOf(hit))) return false;
  }
  return true;
}
void dblClick(Form& f, const QString& name) { dblClick(find(f, name)); }

void typeText(Control& c, const QString& text) {
  // Chosen once for the whole text: if a Tab or Enter moves the focus, the remaining characters
  // still go to this widget.
  QWidget* target = keyTarget(c);
  for (char32_t ch : text.toUcs4()) {
    switch (ch) {
      case U'\r': case U'\n': sendKey(target, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier); continue;
      case U'\b': sendKey(target, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier); continue;
      case U'\x1b': sendKey(target, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier); continue;
      case U'\t': sendKey(target, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier); continue;
      default: break;
    }
    const QString s = QString::fromUcs4(&ch, 1);
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    // Both cases share a key and differ in Shift: 'B' is Key_B with Shift. Other printable ASCII
    // characters equal their Qt key code; anything beyond ASCII stays Key_unknown and is carried
    // by the text alone.
    if (ch >= U'a' && ch <= U'z') key = Qt::Key(Qt::Key_A + (ch - U'a'));
    else if (ch >= U'A' && ch <= U'Z') { key = Qt::Key(Qt::Key_A + (ch - U'A')); mods = Qt::ShiftModifier; }
    else if (ch >= U'0' && ch <= U'9') key = Qt::Key(Qt::Key_0 + (ch - U'0'));
    else if (ch < 128) key = Qt::Key(ch);
    sendKey(target, key, s, mods);
  }
  settle();
}

void typeText(Form& f, const QString& name, const QString& text) { typeText(find(f, name), text); }

void pressKey(Control& c, int vbKeyCode, int shift) {
  // A form gets the key on its own widget without a call to SetFocus, so the focus inside it stays
  // where it was.
  QWidget* target = dynamic_cast<Form*>(&c) ? c.widget() : keyTarget(c);
  const Qt::Key key = qtKeyOf(vbKeyCode);
  QString text;
  // Edit boxes insert an event's text, so it must match the key: vbKeyA + 2 with Shift carries
  // "C". A letter with Ctrl carries none and acts as a shortcut; arrows and function keys carry
  // none either.
  if (key == Qt::Key_Return) text = QStringLiteral("\r");
  else if (key == Qt::Key_Escape) text = QStringLiteral("\x1b");
  else if (key == Qt::Key_Space) text = QStringLiteral(" ");
  else if (key == Qt::Key_Backspace) text = QStringLiteral("\b");
  else if (vbKeyCode >= vbKeyA && vbKeyCode <= vbKeyA + 25 && !(shift & vbCtrlMask))
    text = QString(QChar((shift & vbShiftMask) ? 'A' + (vbKeyCode - vbKeyA) : 'a' + (vbKeyCode - vbKeyA)));
  else if (vbKeyCode >= vbKey0 && vbKeyCode <= vbKey0 + 9)
    text = QString(QChar('0' + (vbKeyCode - vbKey0)));
  sendKey(target, key, text, qtMods(shift));
  settle();
}

namespace {

// The dropped list of a combo box; fails the test when it is not shown.
QAbstractItemView* droppedList(ComboBox& c) {
  auto* box = static_cast<QComboBox*>(c.widget());
  QAbstractItemView* v = box->view();
  if (!v || !v->isVisible()) throw std::runtime_error("the combo box's list did not drop down");
  return v;
}

}  // namespace

void pickFromList(ComboBox& c, int index) {
  // The arrow drops the list (the text part of an editable box takes the
  // press as a place for the cursor).
  auto* box = static_cast<QComboBox*>(c.widget());
  // The style decides where the arrow lies, and for an editable box the place can differ, so it is
  // asked with the box's real state.
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.subControls = QStyle::SC_All;
  const QPoint arrow =
      box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box).center();
  // click() takes twips and divides them back, so the multiplication returns exactly the same
  // pixel.
  click(c, arrow.x() * kTwipsPerPixel, arrow.y() * kTwipsPerPixel);
  QAbstractItemView* v = droppedList(c);
  // A long list is scrolled to the entry first, as the user would.
  const QModelIndex entry = v->model()->index(index, 0);
  // Must come before visualRect(), whose result depends on the scroll position.
  v->scrollTo(entry);
  const QPoint local = v->visualRect(entry).center();
  QWidget* top = v->window();
  const QPoint at = v->viewport()->mapTo(top, local);
  // The dropped list is a popup with a window of its own, so the click goes to that window and not
  // to the form's.
  QWindow* win = top->windowHandle();
  if (!win) throw std::runtime_error("the combo box's list has no window");
  QTest::mouseMove(win, at);
  QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
  settle();
}

void pickByKeys(ComboBox& c, std::initializer_list<int> moves) {
  pressKey(c, vbKeyDown, vbAltMask);
  QAbstractItemView* v = droppedList(c);
  QWindow* win = v->window()->windowHandle();
  if (!win) throw std::runtime_error("the combo box's list has no window");
  // The keys go to the popup's window, which handles them while the list is open. With no moves,
  // Enter takes the entry that was current.
  for (int k : moves) QTest::keyClick(win, qtKeyOf(k));
  QTest::keyClick(win, Qt::Key_Return);
  settle();
}

void pasteCtrlV(Control& c) { pressKey(c, vbKeyA + ('V' - 'A'), vbCtrlMask); }
void pasteShiftInsert(Control& c) { pressKey(c, vbKeyInsert, vbShiftMask); }

void pasteFromMenu(Control& c) {
  c.SetFocus();
  // The menu is never shown; its paste action is found by object name, which does not depend on
  // the language, and triggered directly. The pointer deletes the menu at the end.
  std::unique_ptr<QMenu> menu(textContextMenu(c));
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1String("edit-paste")) a->trigger();
  settle();
}

}  // namespace shoptest
