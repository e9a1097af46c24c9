#pragma once
// Test harness for windows: a temporary program folder, a fixed today, a
// screen size, virtual time for timers, scripted message boxes with a log,
// the recording printer, a private clipboard, and helpers that click, type,
// press keys and move the mouse on controls the way a person would (through
// the window system path: hit testing, mouse capture, double clicks).
//
//   TEST(主視窗, 條碼) {
//     shoptest::TestEnv env;             // before any window is made
//     auto& w = platform::instance<主視窗>();
//     shoptest::show(w);
//     env.answers({platform::vbYes});
//     shoptest::typeText(w.條碼編號, "4710001\r");
//     env.advance(150);                   // the one-shot reload runs
//     EXPECT_EQ(env.boxes.at(0).title, "提示");
//   }
#include "platform/windows/windows.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (int i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
  *os << '}';
}

namespace shoptest {

// The offscreen QApplication of a test program, made on first use.
void ensureApplication();

// A message box that was shown.
struct ShownBox {
  QString text;
  int flags = 0;
  QString title;
  int answer = 0;
  int pointer = 0;  // the screen's mouse pointer while it was shown
  int buttons() const { return flags & 7; }    // vbOKOnly 0, vbYesNo 4
  int icon() const { return flags & 0x70; }   // vbCritical 16 ... vbInformation 64, 0 none
};

class TestEnv {
 public:
  TestEnv();
  ~TestEnv();
  TestEnv(const TestEnv&) = delete;
  TestEnv& operator=(const TestEnv&) = delete;

  // The temporary program folder (removed afterwards).
  QString folder() const { return dir_.path(); }
  // Today (and now); 2024年5月15日 10:00 unless set.
  void setToday(int year, int month, int day, int hour = 10, int minute = 0);
  // Screen size in pixels; 1024 x 768 unless set.
  void setScreen(int widthPixels, int heightPixels);
  // Virtual time moves on: due timers tick in order; then pending events run.
  void advance(int ms);

  // Message boxes take these answers in order; with none left an OK box
  // answers 1 and a Yes/No box 7 (counted in `unanswered`).
  void answers(std::initializer_list<int> a);
  // Decides the answer instead of the queue (e.g. to let time pass while
  // the box is open); returns the answer.
  std::function<int(const ShownBox&)> onBox;
  std::vector<ShownBox> boxes;
  int unanswered = 0;

  // Every change of the screen's mouse pointer, in order (the new one).
  std::vector<int> pointers;
  int endCalls = 0;  // endProgram calls (the program is not ended)
  int beeps = 0;
  std::vector<QString> urls;  // web addresses opened
  std::shared_ptr<platform::RecordingPrinter> printer;

 private:
  QTemporaryDir dir_;
  std::deque<int> answers_;
};

// ---- Windows and controls ------------------------------------------------------
// Shows a form and makes it the active window (so focus and keys work).
void show(platform::Form& f);
// Runs pending events: queued calls, deferred unloads, repaints.
void settle();
// A control by name ("條碼編號", "購買量(3)"); fails the test when missing.
platform::Control& find(platform::Form& f, const QString& name);

// Mouse, in twips relative to the control (default: its centre). The events
// go through the window, so they reach whatever lies at that point.
void click(platform::Control& c, int x = -1, int y = -1);
void rightClick(platform::Control& c, int x = -1, int y = -1);
void dblClick(platform::Control& c, int x = -1, int y = -1);
void mouseDown(platform::Control& c, int button = platform::vbLeftButton, int x = -1, int y = -1,
               int shift = 0);
void mouseUp(platform::Control& c, int button = platform::vbLeftButton, int x = -1, int y = -1,
             int shift = 0);
// Moves the pointer to the point (with the buttons held that were pressed).
void mouseMove(platform::Control& c, int x = -1, int y = -1);
void click(platform::Form& f, const QString& name);
void dblClick(platform::Form& f, const QString& name);
// Whether a press anywhere on the control reaches it: at none of its four
// corners does anything lie over it (a shown control).
bool wholeUnderPointer(platform::Control& c);

// Keys, to the control (focused first when it can take the focus).
// typeText: each character as a key press and release ("\r" is Enter,
// "\b" Backspace, "\x1b" Esc, "\t" Tab).
void typeText(platform::Control& c, const QString& text);
void typeText(platform::Form& f, const QString& name, const QString& text);
// A key by its code (vbKeyF5, vbKeyDown, vbKeyA with vbCtrlMask ...).
void pressKey(platform::Control& c, int vbKeyCode, int shift = 0);
// A pick from a combo box's list as a person makes it: the box pressed with
// the mouse drops its list down, and entry `index` is clicked there.
void pickFromList(platform::ComboBox& c, int index);
// The same by keys: Alt+Down drops the list (the entry shown is the
// current one), the keys given move in it, Enter chooses.
void pickByKeys(platform::ComboBox& c, std::initializer_list<int> moves = {});
// Ctrl+V, Shift+Insert, and the context menu's paste.
void pasteCtrlV(platform::Control& c);
void pasteShiftInsert(platform::Control& c);
void pasteFromMenu(platform::Control& c);

// ---- Printing a list ------------------------------------------------------------
// What the list-printing page P_列印 printed once a window's print button
// had opened it: the subject it was given (its Tag), and after its print
// was confirmed, the documents that reached the printer and their texts
// (every page). The page must be open.
struct PrintedList {
  QString subject;
  int documents = 0;
  QStringList texts;
};
PrintedList printFromListPage(TestEnv& env);

}  // namespace shoptest
