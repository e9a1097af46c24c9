#pragma once
// Internal to the windows library (and its tests): widget plumbing.
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/system.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QKeyEvent;
class QMouseEvent;
class QTextLayout;
class QMenu;
class QWindow;
class QStyle;

namespace platform {

QColor qcolor(Color c);
Qt::CursorShape cursorFor(int mousePointer);

// The part of the screen a window can take, in pixels: the screen of
// `window` less what the system keeps for itself (task bars, panels); the
// whole test screen when one is set (setScreenSize).
QRect availableScreenArea(const QWidget* window);
// A window asked to be maximised that the window system leaves where it
// stood (an X server with no window manager never answers the request)
// takes the screen's available area itself, this long after the request.
inline constexpr int kMaximiseAnswerMs = 200;
// Tests: the window system leaves every request to maximise unanswered.
void setMaximiseUnanswered(bool on);
bool maximiseUnanswered();

// Key code of a key event (vbKey...), 0 for keys without one.
int vbKeyCode(const QKeyEvent* e);
// The key code KeyDown and KeyUp give for a character that no key of the
// keyboard stands for: one an input method committed, or a character typed
// through a layout with no key code for it.
constexpr int kProcessedKey = 229;
int vbShift(Qt::KeyboardModifiers m);
int vbButton(Qt::MouseButton b);
int vbButtons(Qt::MouseButtons b);
// The character code a key event gives to KeyPress (Enter 13, Backspace 8,
// Esc 27, Ctrl+letter 1..26, Shift+Insert 22, a character), 0 for none.
int keyAsciiOf(const QKeyEvent* e);

// Text drawn the way the controls and surfaces draw it: lines one em apart,
// the em box of each line from its top (so TextHeight of one line = em).
int emPixels(const QFont& f);
// The printer's font with its em in twips (for a painter scaled to twips).
QFont printerDrawingFont(const FontSetting& f);
// Lets go of the text widths kept by their texts' storage whose texts
// nothing else holds any more (a window destroyed: its captions and rows).
void forgetUnheldTextWidths();
// Pixels of a twips value.
int toPixels(int twips);
int baselineOffset(int em);  // from the line's top
// Lines of a text (CR LF, CR or LF separate them).
QStringList textLines(const QString& text);
bool hasLineBreak(const QString& text);
// Print of a surface or the printer: each line of `text` with its top-left
// at (x, y) (`put` gets the line, x, y, its width and height), the next line
// below it; afterwards x returns to 0 and y moves down a line, or with
// newLine false x moves right by the last line's width. (A template: a page
// prints thousands of texts, most of them one line, split by no list.)
template <class Width, class Height, class Put>
void printLines(const QString& text, bool newLine, int& x, int& y, const Width& width, const Height& height,
                const Put& put) {
  auto one = [&](const QString& line, bool last) {
    const int w = width(line), h = height(line);
    put(line, x, y, w, h);
    if (last && !newLine) {
      x += w;
    } else {
      x = 0;
      y += h;
    }
  };
  if (!hasLineBreak(text)) {
    one(text, true);
    return;
  }
  const QStringList lines = textLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) one(lines[i], i == lines.size() - 1);
}
// Draws text in a box: alignment 0 left, 1 right, 2 centre; wrap breaks
// long lines at the box's width.
void drawTextBlock(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                   int alignment, bool wrap);

// Routes the mouse, focus and (optionally) key events of a control's widget
// to its events. Installed on the widget (and on a scroll area's viewport).
class EventRouter : public QObject {
 public:
  enum ClickRule {
    ClickOnRelease,  // Click after MouseUp (labels, images, picture boxes, text boxes, forms)
    ClickByWidget,   // the widget raises Click itself (buttons)
    NoClick,         // Click comes from elsewhere (lists: the selection)
  };
  EventRouter(Control* c, ClickRule rule, bool keys);
  bool eventFilter(QObject* o, QEvent* e) override;
  // Right button presses do not reach the widget (lists).
  bool swallowRightButton = false;
  // Key events: generic KeyDown / KeyPress / KeyUp, then the widget.
  bool routeKeys;
  // Called for the key press after KeyDown; returns true when it took the
  // key (text boxes do their own KeyPress). Empty: the generic handling.
  std::function<bool(QKeyEvent*, QWidget*)> keyHandler;

 private:
  bool mouse(QWidget* w, QMouseEvent* e);
  Control* c_;
  ClickRule rule_;
  bool afterDouble_ = false;
  // The key pressed as the processed key (its release may come without its
  // character, once the layout no longer has it).
  bool processedDown_ = false;
  quint32 processedScan_ = 0;
};

// The key press pipeline of text boxes and editable combo boxes: KeyPress
// per character (paste character by character), MaxLength, Locked.
class TextInput {
 public:
  virtual ~TextInput() { delete extras.data(); }
  virtual QString currentText() const = 0;
  virtual int selectionLength() const = 0;
  virtual void insertText(const QString& s) = 0;  // replaces the selection
  virtual void backspace() = 0;
  virtual void copy() = 0;
  virtual void cut() = 0;
  virtual void undo() = 0;
  virtual void selectAll() = 0;
  virtual bool multiLine() const { return false; }
  virtual bool readOnly() const = 0;
  virtual int maxLength() const = 0;
  virtual Control* owner() const = 0;
  virtual void nativeKey(QKeyEvent* e) = 0;  // keys without a character

  // Handles a key press after KeyDown; true when handled.
  bool keyPress(QKeyEvent* e);
  // Paste: KeyPress(22) first, then each character through KeyPress.
  void paste();
  void pasteText(const QString& text);  // the characters only
  // A committed input-method string: each character through KeyPress.
  void commit(const QString& text);
  // Runs a typed character code (after KeyPress accepted it).
  void applyChar(int code);

  // ---- The input state, and the order of events it relies on ----
  //
  // A composition ends in one of two ways. The input method's own commit
  // (chewing's Enter, a table engine's last key) comes as one input-method
  // event with the text and no preedit, then the release of the key that
  // ended it. Anything else ends it in this order:
  //   1. the press comes to the window (ClickOrder notes it; a press on a
  //      control greyed until the box holds text commits here);
  //   2. FocusAboutToChange, then FocusOut, at the box that composes: the
  //      program commits what the box shows itself (endComposition), through
  //      the box's own input path, before anything else acts; a click on a
  //      control that takes no focus commits as the press reaches it (3);
  //   3. the press reaches the widget under the pointer;
  //   4. the input method, told to drop its composition, or at the focus
  //      change, or asked by Qt, may commit its own copy of that text, once
  //      or twice: at once, inside 2 (fcitx5's Qt module at the focus
  //      change, or into the box composing while a warning box of that
  //      commit has the focus), and later, over D-Bus, after 3 (a table
  //      engine such as cangjie, told to reset): into whatever has the focus
  //      then (the box that composed, the next box or cell, a warning box,
  //      a list).
  // So the copy is owed back application-wide (`owedCopy`): dropped wherever
  // and whenever it arrives, until the next key, preedit or other text,
  // whatever box or window holds the focus then (one filter on the
  // application sees it before any widget does). Nothing else is kept across a composition's
  // end: a box holds only what it shows while it composes (`preedit`) and
  // whether the release of the key that ended it is still to come.
  //
  // What the input method shows while it composes (empty: nothing
  // composes); its keys are the input method's, none reaches a handler. A
  // composition ended by anything but the input method's own commit is
  // committed as shown.
  QString preedit;
  bool composing() const { return !preedit.isEmpty(); }
  // A composition ended by the input method (committed or given up): the
  // release of the key that ended it (chewing's Enter, Esc) is still to
  // come, and is the input method's too.
  bool releaseOwed = false;
  // The text the program committed for the input method, and the box it
  // went to: the input method's copy of it is not typed a second time.
  struct OwedCopy {
    QString text;
    QPointer<QWidget> box;
    // The program's own commit on its way through the boxes' filters.
    const QEvent* ownCommit = nullptr;
  };
  static OwedCopy owedCopy;
  // The filter of the box's editor (it goes with the box's input state:
  // nothing reaches this state once it is gone).
  QPointer<QObject> extras;
  // Expires with the input state: a handler that closed the window while
  // the state's own code runs it stops there.
  std::shared_ptr<int> life = std::make_shared<int>(0);
  // Above 0 while a key or a commit typed into the box runs its handlers:
  // text they set into the box leaves the caret after it, where the typing
  // goes on.
  int typing = 0;
  struct Typing {
    explicit Typing(TextInput* in) : in_(in) {
      if (in_) {
        ++in_->typing;
        life_ = in_->life;
      }
    }
    ~Typing() {
      // Not when a handler closed the window and its boxes are gone.
      if (in_ && !life_.expired()) --in_->typing;
    }
    Typing(const Typing&) = delete;
    Typing& operator=(const Typing&) = delete;
    TextInput* in_;
    std::weak_ptr<int> life_;
  };

 private:
  // Pasted or committed text, character by character; a character the
  // files cannot hold is kept out (and told), the rest goes on.
  void typeText(const QString& text, bool pasted);
  // Tells the user that these characters cannot be stored.
  void refuse(const std::u32string& chars);
};

// A widget painted by a function (labels, images, shapes, surfaces).
class PaintWidget : public QWidget {
 public:
  explicit PaintWidget(std::function<void(QPainter&)> paint, QWidget* parent = nullptr)
      : QWidget(parent), paint_(std::move(paint)) {}
  void setPainter(std::function<void(QPainter&)> paint) { paint_ = std::move(paint); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::function<void(QPainter&)> paint_;
};

// Number of lines a text takes in a box `widthPx` wide, wrapped.
int wrappedLineCount(const QFont& font, const QString& text, int widthPx);

// Ends the composition the input method shows in a text box or an editable
// combo box as its own commit would: the text shown goes in through the
// box's input path (KeyDown, KeyPress for each character, Change, KeyUp),
// and the input method, if the box still has the focus, is told to drop its
// copy (never asked to commit: some input methods ignore that). For a
// click elsewhere, a button, a window closing, code setting the text.
// False when nothing composes there.
bool endComposition(Control& c);
// The same for the control that has the keyboard focus, when it lies in
// `window` (any window when null).
bool endFocusedComposition(QWidget* window = nullptr);
// Tests: how the input method is told to drop a composition (by default
// QInputMethod::reset()), for a stand-in of the system's input method.
void setInputMethodReset(std::function<void()> reset);
// The text box or editable combo box whose editor is `w`; null for others.
Control* textControlOf(QWidget* w);

// A press that came to a window, before the widget under it takes it (the
// focus change, the input method's commit there and the handlers that
// commit runs come in between): a list remembers the entry under the
// pointer, and picks that entry when the press reaches it (lists.cpp).
void notePressInLists(QWindow* window, const QPointF& at);

// The context menu of a text box or of an editable combo box (cut, copy,
// paste, delete, select all); the caller owns it. Its paste action is
// "edit-paste" and runs the filtered paste.
QMenu* textContextMenu(Control& c);
// Input-method text, the context menu, the middle-button paste and drops of
// a text control go through `in` (installed as an event filter).
QObject* makeTextExtras(QObject* parent, Control* c, TextInput* in);
TextInput* textBoxInput(TextBox& b);
TextInput* comboInput(ComboBox& b);
// The text input of a text box or an editable combo box; null for others.
TextInput* textInputOf(Control& c);
// Whether the input method composes in this text box or combo box: what it
// holds, its IMEMode, and not while it is read-only.
bool takesComposition(const Control& c);

// Paints a Picture into a rectangle (stretched) or at a point.
void paintPicture(QPainter& p, const Picture& pic, const QRect& target);

// The look of the controls' standard widgets: buttons, check boxes, option
// buttons, text boxes, combo boxes and scroll bars (the marks and drop-down
// button at the original platform's sizes), painted with one palette for
// each set of colours.
QStyle* controlLook();

// The application-wide key state tracker (Shift, Esc, Ctrl held).
void installKeyTracker();
// The order of a click while a name composes (ClickOrder, textbox.cpp).
void installClickOrder();
// The input method's copy of a composition the program committed, dropped
// wherever it arrives (TextInput::owedCopy).
void installCommittedCopyDrop();

// Switches off every timer of a form (it is being unloaded).
void stopTimersOf(Form* f);

}  // namespace platform
