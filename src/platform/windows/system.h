#pragma once
// The rest of the platform the windows use: screen, clipboard, key state,
// beep, web pages, single instance, start-up and the end of the program.
// Every piece can be replaced in tests (tests/support does it).
#include "platform/core/services.h"
#include "platform/windows/property.h"

#include <QString>
#include <functional>

class QApplication;

namespace platform {

// ---- Screen ------------------------------------------------------------------
// Screen.Width / Screen.Height in twips, TwipsPerPixelX / Y (15), the
// application-wide mouse pointer (vbHourglass while busy), and the fonts a
// user can choose: Screen.Fonts(i) for i from 0 to Screen.FontCount - 1
// (font.h, screenFontNames).
class ScreenObject {
 public:
  int width() const;
  int height() const;
  int twipsPerPixelX() const { return kTwipsPerPixel; }
  int twipsPerPixelY() const { return kTwipsPerPixel; }
  int mousePointer() const { return pointer_; }
  void setMousePointer(const int& v);
  int fontCount() const;
  QString Fonts(int index) const;  // "" outside the list

  ReadProp<ScreenObject, int, &ScreenObject::width> Width{this};
  ReadProp<ScreenObject, int, &ScreenObject::height> Height{this};
  ReadProp<ScreenObject, int, &ScreenObject::twipsPerPixelX> TwipsPerPixelX{this};
  ReadProp<ScreenObject, int, &ScreenObject::twipsPerPixelY> TwipsPerPixelY{this};
  Prop<ScreenObject, int, &ScreenObject::mousePointer, &ScreenObject::setMousePointer> MousePointer{this};
  ReadProp<ScreenObject, int, &ScreenObject::fontCount> FontCount{this};

 private:
  int pointer_ = 0;
};
extern ScreenObject Screen;
// Tests: the screen's size in pixels (0, 0: the real screen's).
void setScreenSize(int widthPixels, int heightPixels);

// The wait pointer (vbHourglass) while a step that may take a while runs:
// a print laid out and sent, a year of records read, the goods and stock
// read again. The pointer from before comes back at the end of the scope,
// also when the step fails or throws. A message box shown meanwhile is
// answered with the normal pointer, and the wait pointer comes back after
// it (every message box does this, see setMessageBoxFrame).
//   { BusyPointer 忙碌; r = 印出清單(...); }
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  int before_;
};
// Tests: told of every change of the screen's mouse pointer (the new one);
// empty: none.
void setPointerWatcher(std::function<void(int pointer)> watcher);

// ---- Clipboard (text) ----------------------------------------------------------
class ClipboardObject {
 public:
  QString GetText() const;
  void SetText(const QString& text);
  void Clear();
};
extern ClipboardObject Clipboard;
// Tests: keep the clipboard in memory (true) or use the system's (false).
void usePrivateClipboard(bool on);

// ---- Keys held -----------------------------------------------------------------
// Whether a key (vbKeyShift, vbKeyEscape, vbKeyControl) is held down now, as
// our own windows saw it (key events of other programs are not seen).
bool keyHeld(int vbKeyCode);
// Whether the two keys were held down together at some moment since this
// pair was last asked about (or are held together now). Asking forgets the
// past: a combination pressed and let go between two looks of a timer is
// seen at the next look, once.
bool keysPressedTogether(int vbKeyCodeA, int vbKeyCodeB);
// Tests (and the key tracker): set the state of a key.
void setKeyHeld(int vbKeyCode, bool held);
// Nothing held and nothing remembered.
void releaseAllKeys();

// ---- Beep, web pages -------------------------------------------------------
void Beep();
void setBeepHandler(std::function<void()> h);  // empty: the system beep
// Opens a web address in the system's browser; false when it could not.
bool openWebAddress(const QString& url);
void setWebOpener(std::function<bool(const QString&)> h);  // empty: the system's

// ---- Single instance -------------------------------------------------------
// Takes the program folder's lock (a lock file beside the data folders);
// false when another running copy holds it. Kept until the program ends
// (or releaseSingleInstance).
bool acquireSingleInstance();
void releaseSingleInstance();

// ---- Start and end -----------------------------------------------------------
// Call once after the QApplication exists: installs the real message box and
// end handler, the key tracker and the application font.
void initWindows();
// Runs the event loop until the program ends; returns at once when the
// program already ended during start-up.
int runEventLoop();
// Whether endProgram has run (the real end handler sets it).
bool programEnded();

// The real message box (what initWindows installs): modal, Chinese buttons
// "確定", "是", "否"; CR LF in the text is a line break; returns 1, 6 or 7
// (Esc or closing a Yes/No box gives 7).
int showMessageBox(const QString& text, int flags, const QString& title);

}  // namespace platform
