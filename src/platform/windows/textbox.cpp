#include "platform/windows/windows_p.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace platform {

// Positions in the original's text count a line break as two characters
// (CR LF); the multi-line editor counts one.
static int toEditorPos(const QString& vbText, int pos) {
  int q = 0;
  for (int i = 0; i < pos && i < vbText.size(); ++i) {
    if (vbText[i] == QLatin1Char('\r') && i + 1 < vbText.size() && vbText[i + 1] == QLatin1Char('\n')) continue;
    ++q;
  }
  return q;
}

static int toVbPos(const QString& editorText, int pos) {
  int v = 0;
  for (int i = 0; i < pos && i < editorText.size(); ++i) v += editorText[i] == QLatin1Char('\n') ? 2 : 1;
  return v;
}

struct TextBox::Impl : TextInput {
  TextBox* box = nullptr;
  QLineEdit* line = nullptr;
  QPlainTextEdit* plain = nullptr;
  QString last;

  QWidget* editor() const { return line ? static_cast<QWidget*>(line) : plain; }
  // The editor of a box not seen yet is made when its text is worked on.
  void need() const {
    if (!line && !plain) box->widget();
  }
  QString currentText() const override {
    need();
    return line ? line->text() : plain->toPlainText();
  }
  int selectionLength() const override {
    need();
    return line ? static_cast<int>(line->selectedText().size())
                : static_cast<int>(plain->textCursor().selectedText().size());
  }
  void insertText(const QString& s) override {
    need();
    if (line) line->insert(s);
    else plain->textCursor().insertText(s);
  }
  void backspace() override {
    need();
    if (line) {
      line->backspace();
    } else {
      QTextCursor c = plain->textCursor();
      if (c.hasSelection()) c.removeSelectedText();
      else c.deletePreviousChar();
    }
  }
  QString selected() const {
    if (!line && !plain) return QString();  // nothing typed into it yet
    return line ? line->selectedText()
                : plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  }
  void copy() override {
    if (!box->passwordChar().isEmpty()) return;
    const QString s = selected();
    if (!s.isEmpty()) Clipboard.SetText(s);
  }
  void cut() override {
    if (!box->passwordChar().isEmpty()) return;
    copy();
    if (selectionLength() > 0) insertText(QString());
  }
  void undo() override {
    need();
    if (line) line->undo();
    else plain->undo();
  }
  void selectAll() override {
    need();
    if (line) line->selectAll();
    else plain->selectAll();
  }
  bool multiLine() const override { return box->multiLine(); }
  bool readOnly() const override { return box->locked(); }
  int maxLength() const override { return box->maxLength(); }
  Control* owner() const override { return box; }
  void nativeKey(QKeyEvent* e) override {
    need();
    static_cast<QObject*>(editor())->event(e);
  }

  void changed() {
    const QString t = box->text();
    if (t == last) return;
    last = t;
    box->raise(box->onChange);
  }
};

// Input method modes 2 and 3 switch it off for the box.
static bool imeOff(int mode) { return mode == 2 || mode == 3; }

// The one place that decides whether the input method composes in a box.
bool composesIn(Holds h, int imeMode) {
  switch (h) {
    case Holds::Unset: return !imeOff(imeMode);
    case Holds::Words: return true;
    case Holds::Digits:
    case Holds::Amount:
    case Holds::Quantity:
    case Holds::Date:
    case Holds::Code:
    case Holds::Barcode:
    case Holds::Phone:
    case Holds::Password: return false;
  }
  return false;
}

const char* holdsName(Holds h) {
  switch (h) {
    case Holds::Unset: return "unset";
    case Holds::Words: return "words";
    case Holds::Digits: return "digits";
    case Holds::Amount: return "amount";
    case Holds::Quantity: return "quantity";
    case Holds::Date: return "date";
    case Holds::Code: return "code";
    case Holds::Barcode: return "barcode";
    case Holds::Phone: return "phone";
    case Holds::Password: return "password";
  }
  return "?";
}

bool takesComposition(const Control& c) {
  if (auto* b = dynamic_cast<const TextBox*>(&c))
    return composesIn(b->holds(), b->imeMode()) && !b->locked() && b->passwordChar().isEmpty();
  if (auto* b = dynamic_cast<const ComboBox*>(&c)) return composesIn(b->holds(), 0) && !b->locked();
  return false;
}

// Whether the editor takes composition, as the editors decide it (not while
// read-only), less where the box takes plain keys. The editors switch it on
// again themselves when made editable or given a password echo.
static void applyImeMode(QWidget* editor, const Control& c) {
  if (editor) editor->setAttribute(Qt::WA_InputMethodEnabled, takesComposition(c));
}

// Input method text, the context menu and the middle-button paste of the
// system go through the same filter as typed keys.
class TextExtras : public QObject {
 public:
  TextExtras(QObject* parent, Control* c, TextInput* in) : QObject(parent), c_(c), in_(in) {
    if (parent == c->widget()) parent->setProperty(kTextControl, QVariant::fromValue(static_cast<void*>(c)));
    in->extras = this;
  }
  static constexpr const char* kTextControl = "textControl";
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(e);
        const bool wasComposing = in_->composing();
        in_->preedit = im->preeditString();
        // The key that ended a composition (committed or given up) is
        // released after this event: that release is the input method's.
        if (wasComposing && !in_->composing()) in_->releaseOwed = true;
        if (im->commitString().isEmpty()) return false;
        const QString commit = im->commitString();
        QInputMethodEvent rest(im->preeditString(), im->attributes());
        if (QWidget* w = c_->widget()) static_cast<QObject*>(w)->event(&rest);
        if (!c_->enabled()) return true;
        const TextInput::Typing typing(in_);
        // As a typed character: KeyDown, KeyPress (each character), Change,
        // KeyUp, with the processed key's code.
        int code = kProcessedKey;
        const int shift = vbShift(QGuiApplication::keyboardModifiers());
        // A handler may close the window: the box's state goes with it.
        const std::weak_ptr<int> alive = in_->life;
        Control* c = c_;
        if (!c->raise(c->onKeyDown, code, shift) || code == 0 || alive.expired()) return true;
        in_->commit(commit);
        if (alive.expired()) return true;
        int up = kProcessedKey;
        c->raise(c->onKeyUp, up, shift);
        return true;
      }
      case QEvent::ContextMenu: {
        if (!c_->enabled()) return true;
        std::unique_ptr<QMenu> menu(textContextMenu(*c_));
        menu->exec(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
      }
      case QEvent::FocusAboutToChange:
      case QEvent::FocusOut: {
        // The focus leaves a box that composes (a click elsewhere, Tab, a
        // button, the box hidden): the composition is the user's text,
        // committed before anything else happens, whether or not the input
        // method commits it itself at the focus change. Not for a pop-up
        // (a menu) or another window: the focus comes back to the box.
        const auto r = static_cast<QFocusEvent*>(e)->reason();
        if (e->type() == QEvent::FocusOut) keepSelection_ = false;
        if (o == c_->widget() && in_->composing() && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason &&
            r != Qt::ActiveWindowFocusReason)
          endComposition(*c_);
        return false;
      }
      case QEvent::FocusIn:
        // The press that gives the focus places the caret after GotFocus
        // has run; a selection GotFocus made is kept through that press.
        keepSelection_ = false;
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
          if (auto* box = dynamic_cast<TextBox*>(c_); box && box->selLength() > 0) {
            keepSelection_ = true;
            selStart_ = box->selStart();
            selLength_ = box->selLength();
          }
        return false;
      case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton;
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::MiddleButton) return true;
        if (!keepSelection_ || m->button() != Qt::LeftButton) return false;
        keepSelection_ = false;
        auto* box = dynamic_cast<TextBox*>(c_);
        QWidget* w = c_->widget();
        if (!box || !w || o != w) return false;
        static_cast<QObject*>(w)->event(e);
        if (box->text().size() >= selStart_ + selLength_) {
          box->SelStart = selStart_;
          box->SelLength = selLength_;
        }
        return true;
      }
      case QEvent::Drop:
      case QEvent::DragEnter:
        return true;
      case QEvent::InputMethodQuery: {
        // The editor answers the input method's question whether it takes
        // composition by itself (yes while enabled), whatever the widget's
        // attribute says: a box that takes plain keys answers no here, so
        // a scanner's digits and Enter reach the box as plain keys.
        if (o != c_->widget() || takesComposition(*c_)) return false;
        auto* query = static_cast<QInputMethodQueryEvent*>(e);
        static_cast<QObject*>(o)->event(query);
        if (query->queries() & Qt::ImEnabled) query->setValue(Qt::ImEnabled, false);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  Control* c_;
  TextInput* in_;
  bool keepSelection_ = false;
  int selStart_ = 0, selLength_ = 0;
};


QObject* makeTextExtras(QObject* parent, Control* c, TextInput* in) {
  return new TextExtras(parent, c, in);
}

namespace {
std::function<void()> g_inputMethodReset;
}  // namespace

void setInputMethodReset(std::function<void()> reset) { g_inputMethodReset = std::move(reset); }

Control* textControlOf(QWidget* w) {
  return w ? static_cast<Control*>(w->property(TextExtras::kTextControl).value<void*>()) : nullptr;
}

TextInput::OwedCopy TextInput::owedCopy;

bool endComposition(Control& c) {
  TextInput* in = textInputOf(c);
  QPointer<QWidget> w = c.widget();
  if (!in || !in->composing() || !w) return false;
  // Committed as the input method commits: through the box's filter. The
  // input method's copy is owed from now on: it may come while this
  // commit's handlers run (a warning box of theirs takes the focus).
  const QString shown = in->preedit;
  in->preedit.clear();
  QInputMethodEvent commit;
  commit.setCommitString(shown);
  TextInput::owedCopy = {shown, w, &commit};
  QCoreApplication::sendEvent(w, &commit);
  if (TextInput::owedCopy.ownCommit == &commit) TextInput::owedCopy.ownCommit = nullptr;
  // The input method drops its own copy (told while the box has the focus;
  // otherwise the focus change told it already).
  if (w && QGuiApplication::focusObject() == w.data()) {
    if (g_inputMethodReset) g_inputMethodReset();
    else QGuiApplication::inputMethod()->reset();
  }
  return true;
}

namespace {
// The input method's copies of what the program committed (TextInput's
// order of events): dropped wherever they arrive, at once or late, in any
// box, any list, any window; the next key, preedit or other text ends the
// debt.
class CommittedCopyDrop : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    TextInput::OwedCopy& owed = TextInput::owedCopy;
    if (owed.text.isEmpty()) return false;
    if (e->type() == QEvent::KeyPress) {
      owed = {};
      return false;
    }
    if (e->type() != QEvent::InputMethod || e == owed.ownCommit) return false;
    auto* im = static_cast<QInputMethodEvent*>(e);
    // A copy may come more than once: fcitx5's Qt module commits what it
    // showed as the focus leaves, and a table engine its own later.
    const bool copy = im->preeditString().isEmpty() && im->commitString() == owed.text;
    if (!copy && (!im->preeditString().isEmpty() || !im->commitString().isEmpty())) owed = {};
    return copy;
  }
};
}  // namespace

namespace {
// One filter of kind F over the whole application, installed once.
template <class F>
void installOnce() {
  static F* filter = nullptr;
  if (filter || !qApp) return;
  filter = new F(qApp);
  qApp->installEventFilter(filter);
}
}  // namespace

void installCommittedCopyDrop() { installOnce<CommittedCopyDrop>(); }

bool endFocusedComposition(QWidget* window) {
  QWidget* f = QApplication::focusWidget();
  if (!f || (window && f->window() != window)) return false;
  Control* c = textControlOf(f);
  return c && endComposition(*c);
}

namespace {
// A control shown at `at` (in w's terms) that takes no mouse because it is
// disabled: the press goes to w beneath it.
bool disabledControlAt(QWidget* w, const QPoint& at) {
  const QObjectList& kids = w->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* kid = qobject_cast<QWidget*>(*it);
    if (!kid || kid->isWindow() || !kid->isVisible() || !kid->geometry().contains(at)) continue;
    if (!kid->isEnabled()) return true;
  }
  return false;
}

// The order of a click, seen before any widget takes it: a press that comes
// to a window is noted by the lists (the entry under the pointer), and a
// press on anything but the box that composes commits that composition
// before the control pressed acts: as the press reaches the control (a
// control that takes the focus has it committed at the focus change
// already; a label, a picture or a grid drawn on a picture box takes no
// focus), so that what the commit's handlers hide or move under the pointer
// still takes the click. A press on a control greyed until the box holds
// text (a save button greyed while the box was empty) is committed as the
// press reaches the window, before the window finds the control under the
// pointer: brought to life by the text, it takes the click, as it would
// have had the text come in before the press.
class ClickOrder : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
    QWidget* f = QApplication::focusWidget();
    if (o->isWindowType()) {
      auto* window = static_cast<QWindow*>(o);
      const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
      notePressInLists(window, at);
      if (!f || f->window()->windowHandle() != window) return false;
      QWidget* top = f->window();
      QWidget* pressed = top->childAt(at);
      if (!pressed) pressed = top;
      if (pressed != f && !f->isAncestorOf(pressed) && disabledControlAt(pressed, pressed->mapFrom(top, at)))
        if (Control* c = textControlOf(f)) endComposition(*c);
      return false;
    }
    if (!o->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(o);
    if (!f || f == target || f->isAncestorOf(target)) return false;
    if (Control* c = textControlOf(f)) endComposition(*c);
    return false;
  }
};
}  // namespace

void installClickOrder() { installOnce<ClickOrder>(); }


QMenu* textContextMenu(Control& c) {
  TextInput* in = textInputOf(c);
  auto* menu = new QMenu;
  auto add = [&](const QString& text, const char* name, std::function<void()> fn, bool on) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(on);
    QObject::connect(a, &QAction::triggered, menu, [fn, &c] { runHandler(c.form(), fn); });
  };
  const bool editable = in && !in->readOnly();
  const bool hasSel = in && in->selectionLength() > 0;
  add(QStringLiteral("復原"), "edit-undo", [in] { in->undo(); }, editable);
  menu->addSeparator();
  add(QStringLiteral("剪下"), "edit-cut", [in] { in->cut(); }, editable && hasSel);
  add(QStringLiteral("複製"), "edit-copy", [in] { in->copy(); }, hasSel);
  add(QStringLiteral("貼上"), "edit-paste", [in] { in->paste(); }, editable);
  add(QStringLiteral("刪除"), "edit-delete", [in] { in->insertText(QString()); }, editable && hasSel);
  menu->addSeparator();
  add(QStringLiteral("全選"), "select-all", [in] { in->selectAll(); }, in != nullptr);
  return menu;
}

// ---- TextBox -----------------------------------------------------------------

TextBox::TextBox(Container* parent, const char* name)
    : Control(parent, name, false), d_(std::make_unique<Impl>()) {
  d_->box = this;
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
  deferWidget();
}

void TextBox::makeWidget() { makeEditor(); }

TextBox::~TextBox() {
  // The editor outlives the box's state by a moment (~Control deletes it):
  // what reaches it meanwhile (a commit the input method sends as the
  // focus leaves it) is the editor's alone.
  if (QWidget* w = made()) QObject::disconnect(w, nullptr, w, nullptr);
}

void TextBox::makeEditor() {
  const QString old = made() ? text() : QString();
  QWidget* w = nullptr;
  QWidget* mouseTarget = nullptr;
  if (multiLine_) {
    auto* e = new QPlainTextEdit;
    for (QScrollBar* bar : {e->verticalScrollBar(), e->horizontalScrollBar()}) bar->setStyle(controlLook());
    e->setTabChangesFocus(true);
    e->setPlainText(QString(old).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    e->viewport()->setMouseTracking(true);
    e->viewport()->setAttribute(Qt::WA_NoMousePropagation);
    e->viewport()->setAcceptDrops(false);
    d_->plain = e;
    d_->line = nullptr;
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] { d_->changed(); });
    w = e;
    mouseTarget = e->viewport();
  } else {
    auto* e = new QLineEdit;
    e->setStyle(controlLook());
    if (!old.isEmpty()) {  // a new editor is empty with its cursor at 0 already
      e->setText(old);
      e->setCursorPosition(0);
    }
    d_->line = e;
    d_->plain = nullptr;
    QObject::connect(e, &QLineEdit::textChanged, e, [this] { d_->changed(); });
    w = e;
  }
  w->setContextMenuPolicy(Qt::DefaultContextMenu);
  attachWidget(w);
  auto* extras = new TextExtras(w, this, d_.get());
  w->installEventFilter(extras);
  auto* router = new EventRouter(this, EventRouter::ClickOnRelease, true);
  router->keyHandler = [this](QKeyEvent* e, QWidget*) { return d_->keyPress(e); };
  w->installEventFilter(router);
  if (mouseTarget) {
    mouseTarget->installEventFilter(extras);
    mouseTarget->installEventFilter(router);
  }
  setLocked(locked_);
  setPasswordChar(passwordChar_);
  setAlignment(alignment_);
  setBorderStyle(borderStyle_);
  setScrollBars(scrollBars_);
  setImeMode(imeMode_);
  d_->last = text();
}

QString TextBox::text() const {
  if (d_->line) return d_->line->text();
  if (d_->plain) return d_->plain->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return QString();
}

void TextBox::setText(const QString& v) {
  // The text it has already: nothing changes (no Change; the caret, the
  // selection and a composition showing stay).
  if (v == text()) return;
  // A composition showing is the user's text: it goes in first, as typed,
  // and the text set replaces it.
  const bool wasComposing = d_->composing();
  if (wasComposing) {
    endComposition(*this);
    if (v == text()) return;
  }
  // A box not seen yet stays without an editor while it stays empty.
  if (!v.isEmpty()) d_->need();
  if (d_->line) {
    // The caret of a box being typed in (a handler of its key or commit, or
    // a composition just ended) goes after the text set, where the typing
    // goes on; of any other box, before it.
    const bool typing = d_->typing > 0 || wasComposing;
    d_->line->setText(v);
    d_->line->setCursorPosition(typing ? static_cast<int>(v.size()) : 0);
  } else if (d_->plain) {
    QString t = v;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t != d_->plain->toPlainText()) d_->plain->setPlainText(t);
  }
  d_->changed();
}

void TextBox::setLocked(const bool& v) {
  locked_ = v;
  if (d_->line) d_->line->setReadOnly(v);
  if (d_->plain) d_->plain->setReadOnly(v);
  applyImeMode(made(), *this);
}


void TextBox::setPasswordChar(const QString& v) {
  passwordChar_ = v.left(1);
  if (!d_->line) return;
  if (!passwordChar_.isEmpty() && d_->line->property("maskChar").toString() != passwordChar_) {
    d_->line->setProperty("maskChar", passwordChar_);
    // The box reads the character from its style when the style changes.
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(d_->line, &changed);
  }
  d_->line->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
  applyImeMode(made(), *this);
}

int TextBox::selStart() const {
  if (!d_->editor()) return 0;
  if (d_->line) return d_->line->hasSelectedText() ? d_->line->selectionStart() : d_->line->cursorPosition();
  const QTextCursor c = d_->plain->textCursor();
  return toVbPos(d_->plain->toPlainText(), c.selectionStart());
}

void TextBox::setSelStart(const int& v) {
  if (!d_->editor()) return;  // empty: the caret is at 0
  const int n = static_cast<int>(text().size());
  const int pos = std::clamp(v, 0, n);
  if (d_->line) {
    d_->line->setCursorPosition(pos);
  } else {
    QTextCursor c = d_->plain->textCursor();
    c.setPosition(toEditorPos(text(), pos));
    d_->plain->setTextCursor(c);
  }
}

int TextBox::selLength() const {
  if (!d_->editor()) return 0;
  if (d_->line) return static_cast<int>(d_->line->selectedText().size());
  return static_cast<int>(d_->selected().size());
}

void TextBox::setSelLength(const int& v) {
  if (!d_->editor()) return;  // empty: nothing to select
  const int start = selStart();
  const int n = static_cast<int>(text().size());
  const int len = std::clamp(v, 0, n - start);
  if (d_->line) {
    d_->line->setSelection(start, len);
  } else {
    QTextCursor c = d_->plain->textCursor();
    const QString t = text();
    c.setPosition(toEditorPos(t, start));
    c.setPosition(toEditorPos(t, start + len), QTextCursor::KeepAnchor);
    d_->plain->setTextCursor(c);
  }
}

QString TextBox::selText() const { return d_->selected(); }

void TextBox::setSelText(const QString& v) {
  d_->need();
  QString t = v;
  if (d_->plain) t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  d_->insertText(t);
}

void TextBox::setMultiLine(const bool& v) {
  if (v == multiLine_) return;
  multiLine_ = v;
  if (made()) makeEditor();
}

void TextBox::setScrollBars(const int& v) {
  scrollBars_ = v;
  if (d_->plain) {
    d_->plain->setHorizontalScrollBarPolicy((v & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    d_->plain->setVerticalScrollBarPolicy((v & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    d_->plain->setLineWrapMode((v & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  }
}

void TextBox::setAlignment(const int& v) {
  alignment_ = v;
  Qt::Alignment a = v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  if (d_->line) d_->line->setAlignment(a | Qt::AlignVCenter);
  if (d_->plain) {
    QTextOption o = d_->plain->document()->defaultTextOption();
    o.setAlignment(a);
    d_->plain->document()->setDefaultTextOption(o);
  }
}

void TextBox::setBorderStyle(const int& v) {
  borderStyle_ = v;
  if (d_->line) d_->line->setFrame(v != 0);
  if (d_->plain) d_->plain->setFrameShape(v != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setImeMode(const int& v) {
  const bool before = takesComposition(*this);
  imeMode_ = v;
  applyInputMethod(before);
}

void TextBox::setHolds(Holds v) {
  const bool before = takesComposition(*this);
  holds_ = v;
  applyInputMethod(before);
}

void TextBox::applyInputMethod(bool before) {
  QWidget* w = made();
  applyImeMode(w, *this);
  // The input method asks again only when told: a box that has the focus
  // takes (or stops taking) composition from the next key on.
  if (w && before != takesComposition(*this) && QGuiApplication::focusObject() == w)
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

bool TextBox::composing() const { return d_->composing(); }

void TextBox::commitComposition() { endComposition(*this); }

void TextBox::applyColors() {
  Control::applyColors();
  if (d_->plain) d_->plain->viewport()->setPalette(d_->plain->palette());
}

void TextBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const TextBox*>(&from)) {
    maxLength_ = o->maxLength_;
    if (o->multiLine_ != multiLine_) setMultiLine(o->multiLine_);
    setLocked(o->locked_);
    setPasswordChar(o->passwordChar_);
    setScrollBars(o->scrollBars_);
    setAlignment(o->alignment_);
    setBorderStyle(o->borderStyle_);
    setImeMode(o->imeMode_);
    setHolds(o->holds_);
    setText(o->text());
  }
}

TextInput* textBoxInput(TextBox& b) { return b.impl(); }

TextInput* textInputOf(Control& c) {
  if (auto* b = dynamic_cast<TextBox*>(&c)) return textBoxInput(*b);
  if (auto* cb = dynamic_cast<ComboBox*>(&c)) return comboInput(*cb);
  return nullptr;
}

}  // namespace platform
