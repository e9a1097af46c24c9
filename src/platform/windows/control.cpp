#include "platform/windows/windows_p.h"

#include "platform/core/cp950.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// Controls that outlive their container (a control array declared before a
// container its members were placed in) lose it quietly: their widgets go
// with the container's widget.
Container::~Container() {
  for (Control* c : children_) c->parent_ = nullptr;
}

void Container::makeShownChildren() {
  // By index: making a widget adds no control, but stays safe if it did.
  for (size_t i = 0; i < children_.size(); ++i) {
    Control* c = children_[i];
    if (c->waiting_ && c->visible_) c->makeNow();
  }
}

namespace {
class ShowWatch : public QObject {
 public:
  ShowWatch(QWidget* host, std::function<void()> shown) : QObject(host), shown_(std::move(shown)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o == parent()) shown_();
    return false;
  }

 private:
  std::function<void()> shown_;
};
}  // namespace

void Container::watchShow(QWidget* host) {
  host->installEventFilter(new ShowWatch(host, [this] { makeShownChildren(); }));
}

// ---- Control ---------------------------------------------------------------

Control::Control(Container* parent, const char* name, bool lightweight)
    : parent_(parent), name_(name ? QString::fromUtf8(name) : QString()), lightweight_(lightweight) {
  if (parent_) {
    parent_->children_.push_back(this);
    stackAt(true);
  }
}

Control::~Control() {
  if (Form* f = parent_ ? parent_->ownerForm() : nullptr; f && f->focusMemory == this) f->focusMemory = nullptr;
  if (parent_) {
    for (auto* v : {&parent_->children_, &parent_->stack_}) v->erase(std::remove(v->begin(), v->end(), this), v->end());
  }
  delete widget_.data();
}

QWidget* Control::widget() const {
  if (waiting_) const_cast<Control*>(this)->makeNow();
  return widget_;
}

void Control::deferWidget() {
  waiting_ = true;
  makeIfSeen();  // one made in a container already on screen is seen at once
}

void Control::makeIfSeen() {
  if (waiting_ && visible_ && parent_ && parent_->hostWidget()->isVisible()) makeNow();
}

void Control::makeNow() {
  if (!waiting_) return;
  waiting_ = false;
  makeWidget();
  if (Form* f = form()) f->tabOrderChanged();
}

Form* Control::form() const { return parent_ ? parent_->ownerForm() : nullptr; }

QString Control::name() const {
  return index_ >= 0 ? name_ + u'(' + QString::number(index_) + u')' : name_;
}

void Control::setArrayIdentity(const QString& name, int index) {
  name_ = name;
  index_ = index;
  if (widget_) widget_->setObjectName(this->name());
}

void Control::attachWidget(QWidget* w) {
  QWidget* old = widget_.data();
  widget_ = w;
  if (parent_) w->setParent(parent_->hostWidget());
  w->setObjectName(name());
  w->setMouseTracking(true);
  w->setAttribute(Qt::WA_NoMousePropagation);
  w->setAcceptDrops(false);
  applyGeometry();
  applyFont();
  applyColors();
  setEnabled(enabled_);
  setToolTipText(toolTip_);
  setMousePointer(mousePointer_);
  if (!tabStop_) setTabStop(false);
  placeInStack();
  if (parent_) applyVisibility();
  delete old;
}

void Control::applyGeometry() {
  if (!widget_ || !parent_) return;
  const int inset = parent_->insetPixels();
  widget_->setGeometry(inset + toPixels(left_), inset + toPixels(top_),
                       std::max(0, toPixels(width_)), std::max(0, toPixels(height_)));
}

void Control::applyVisibility() {
  if (widget_) widget_->setVisible(visible_);
}

void Control::applyFont() {
  if (widget_) widget_->setFont(screenFont(font_));
}

// A control's palette: the one it has with the back colour as background
// and the fore colour as text. Controls of one kind start with one palette
// and most take the same colours, so the palettes made are kept and shared.
static QPalette coloredPalette(const QPalette& from, Color fore, Color back) {
  struct Made {
    qint64 from;
    QPalette::ResolveMask mask;
    Color fore, back;
    QPalette palette;
  };
  // Kept for the program's life (palettes outlive no application this way).
  static auto& made = *new std::vector<Made>;
  fore = resolveColor(fore);
  back = resolveColor(back);
  const qint64 key = from.cacheKey();
  const QPalette::ResolveMask mask = from.resolveMask();
  for (const Made& m : made)
    if (m.from == key && m.mask == mask && m.fore == fore && m.back == back) return m.palette;
  QPalette pal = from;
  const QColor f = qcolor(fore), b = qcolor(back);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, b);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    pal.setColor(QPalette::Active, role, f);
    pal.setColor(QPalette::Inactive, role, f);
  }
  if (made.size() >= 64) made.erase(made.begin());
  made.push_back({key, mask, fore, back, pal});
  return pal;
}

void Control::applyColors() {
  if (!widget_) return;
  if (paintsOwnColours_) {
    widget_->update();
    return;
  }
  const QPalette& now = widget_->palette();
  const QPalette pal = coloredPalette(now, foreColor_, backColor_);
  if (!(pal == now && pal.resolveMask() == now.resolveMask())) widget_->setPalette(pal);
  widget_->update();
}

Color Control::resolvedFore() const { return resolveColor(foreColor_); }
Color Control::resolvedBack() const { return resolveColor(backColor_); }

void Control::setLeft(const int& v) { left_ = v; applyGeometry(); }
void Control::setTop(const int& v) { top_ = v; applyGeometry(); }
void Control::setWidth(const int& v) { width_ = v; applyGeometry(); }
void Control::setHeight(const int& v) { height_ = v; applyGeometry(); }

void Control::Move(int left, int top) {
  setLeft(left);
  setTop(top);
}

void Control::Move(int left, int top, int width, int height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

void Control::passFocusOn() {
  QWidget* w = widget_;
  Form* f = form();
  if (!w || !f || f == this) return;
  // The window's focus, whether or not it is the active window (it gets
  // that focus back when it is activated again).
  QWidget* focused = w->window()->focusWidget();
  if (!focused || !(focused == w || w->isAncestorOf(focused))) return;
  // From the control that holds it (the deepest whose widget holds it).
  const Control* holder = this;
  for (const Control* c : f->allControls())
    if (c->widget_ && (c->widget_ == focused || c->widget_->isAncestorOf(focused))) holder = c;
  if (Control* next = f->nextFocusAfter(holder, this)) {
    QWidget* target = next->widget_->focusProxy() ? next->widget_->focusProxy() : next->widget_.data();
    target->setFocus(Qt::TabFocusReason);
  }
  // Nowhere to go: the form itself takes the keys.
  if (focused == w->window()->focusWidget()) focused->clearFocus();
}

void Control::setVisible(const bool& v) {
  if (!v && visible_) passFocusOn();
  visible_ = v;
  makeIfSeen();
  applyVisibility();
}

void Control::setEnabled(const bool& v) {
  if (!v && enabled_) passFocusOn();
  enabled_ = v;
  if (!widget_) return;
  widget_->setEnabled(v);
  // A disabled control takes no mouse: the container gets it there.
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, mouseless_ || !v);
  widget_->setAttribute(Qt::WA_NoMousePropagation, !mouseless_ && v);
  widget_->update();
}

void Control::setToolTipText(const QString& v) {
  toolTip_ = v;
  if (widget_) widget_->setToolTip(v);
}

void Control::setMousePointer(const int& v) {
  mousePointer_ = v;
  if (!widget_) return;
  if (v == vbDefault) widget_->unsetCursor();
  else widget_->setCursor(cursorFor(v));
}

void Control::setFont(const FontSetting& f) {
  font_ = f;
  applyFont();
}
void Control::setFontName(const QString& v) { font_.name = v; applyFont(); }
void Control::setFontSize(const double& v) { font_.size = v; applyFont(); }
void Control::setFontBold(const bool& v) { font_.bold = v; applyFont(); }
void Control::setFontItalic(const bool& v) { font_.italic = v; applyFont(); }
void Control::setFontUnderline(const bool& v) { font_.underline = v; applyFont(); }

void Control::setForeColor(const Color& c) {
  foreColor_ = c;
  applyColors();
}

void Control::setBackColor(const Color& c) {
  backColor_ = c;
  applyColors();
}

void Control::setTabIndex(const int& v) {
  tabIndex_ = v;
  if (Form* f = form()) f->tabOrderChanged();
}

void Control::setTabStop(const bool& v) {
  tabStop_ = v;
  if (!widget_) return;
  const Qt::FocusPolicy p = widget_->focusPolicy();
  if (p == Qt::NoFocus) return;
  widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::SetFocus() {
  if (!widget_ || !visible_ || !enabled_) return;
  if (!widget_->isVisible() || !widget_->isEnabled()) return;
  QWidget* target = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
  if (target->focusPolicy() == Qt::NoFocus) return;
  target->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
  QWidget* f = QApplication::focusWidget();
  return widget_ && f && (f == widget_ || widget_->isAncestorOf(f));
}

void Control::stackAt(bool front) {
  auto& v = parent_->stack_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // Lightweight controls always lie below the windowed ones: to the front
  // means just below the lowest windowed one; a windowed control to the
  // back goes just below the lowest other windowed one.
  const auto firstWindowed =
      std::find_if(v.begin(), v.end(), [](const Control* c) { return !c->lightweight_; });
  if (lightweight_) v.insert(front ? firstWindowed : v.begin(), this);
  else if (front) v.push_back(this);
  else v.insert(firstWindowed, this);
}

// The widget goes just below the next made control above it in the
// container's order, or to the top when there is none.
void Control::placeInStack() {
  if (!widget_ || !parent_) return;
  const auto& v = parent_->stack_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it != v.end()) {
    for (++it; it != v.end(); ++it) {
      if ((*it)->widget_) {
        widget_->stackUnder((*it)->widget_);
        return;
      }
    }
  }
  widget_->raise();
}

void Control::ZOrder(int position) {
  if (!parent_) {  // a form
    if (!widget_) return;
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    if (position == 0) { widget_->raise(); widget_->activateWindow(); }
    else widget_->lower();
    return;
  }
  stackAt(position == 0);
  if (!widget_) return;
  if (position != 0 && lightweight_) widget_->lower();
  else placeInStack();
}

void Control::Refresh() {
  if (widget_) widget_->repaint();
}

void Control::copyDesign(const Control& from) {
  Move(from.left_, from.top_, from.width_, from.height_);
  setEnabled(from.enabled_);
  tag_ = from.tag_;
  setToolTipText(from.toolTip_);
  setMousePointer(from.mousePointer_);
  setTabStop(from.tabStop_);
  setFont(from.font_);
  foreColor_ = from.foreColor_;
  setBackColor(from.backColor_);
}

// ---- Event routing -----------------------------------------------------------

EventRouter::EventRouter(Control* c, ClickRule rule, bool keys)
    : QObject(c->widget()), routeKeys(keys), c_(c), rule_(rule) {}

bool EventRouter::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return mouse(w, static_cast<QMouseEvent*>(e));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      if (w != c_->widget()) return false;
      // Switching windows or opening a pop-up is no focus change within the
      // form; the first focus of a newly shown window is one.
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      Form* f = c_->form();
      if (e->type() == QEvent::FocusIn) {
        const bool back = (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) && f &&
                          f->focusMemory == c_;
        if (f) f->focusMemory = c_;
        if (!back) c_->raise(c_->onGotFocus);
      } else if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
        c_->raise(c_->onLostFocus);
      }
      return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      if (!routeKeys) return false;
      // A disabled or hidden control receives nothing.
      if (!c_->enabled() || !w->isVisible()) return true;
      auto* k = static_cast<QKeyEvent*>(e);
      // While the input method composes in a box, its keys are the input
      // method's: no handler sees them (one that set the box's text or moved
      // the focus would end the composition). So is the release of the key
      // that committed it.
      TextInput* in = textInputOf(*c_);
      if (in) {
        const bool release = e->type() == QEvent::KeyRelease;
        if (in->composing() || (release && in->releaseOwed)) {
          if (release) in->releaseOwed = false;
          static_cast<QObject*>(w)->event(e);
          e->accept();
          return true;
        }
        if (!release) in->releaseOwed = false;
      }
      const TextInput::Typing typing(in);
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
          !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Form* f = c_->form()) f->applyTabOrder();
        return false;
      }
      const int shift = vbShift(k->modifiers());
      int code = vbKeyCode(k);
      // A character with no key of its own (a Chinese character from a
      // keyboard layout or a scanner's tool) comes as the processed key.
      if (code == 0 && keyAsciiOf(k) >= 32) code = kProcessedKey;
      if (e->type() == QEvent::KeyRelease) {
        if (code == 0 && processedDown_ && k->nativeScanCode() == processedScan_) code = kProcessedKey;
        if (code == kProcessedKey) processedDown_ = false;
        if (code) c_->raise(c_->onKeyUp, code, shift);
        static_cast<QObject*>(w)->event(e);
        e->accept();
        return true;
      }
      if (code == kProcessedKey) {
        processedDown_ = true;
        processedScan_ = k->nativeScanCode();
      }
      if (code) {
        if (!c_->raise(c_->onKeyDown, code, shift)) code = 0;
        if (code == 0) {
          e->accept();
          return true;
        }
      }
      if (keyHandler && keyHandler(k, w)) {
        e->accept();
        return true;
      }
      int ascii = keyAsciiOf(k);
      const int typed = ascii;
      if (ascii) {
        if (!c_->raise(c_->onKeyPress, ascii)) ascii = 0;
        if (ascii == 0) {
          e->accept();
          return true;
        }
      }
      if (ascii != typed) {
        const char32_t ch = static_cast<char32_t>(ascii);
        QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&ch, 1));
        static_cast<QObject*>(w)->event(&changed);
      } else {
        static_cast<QObject*>(w)->event(e);
      }
      e->accept();
      return true;
    }
    default:
      return false;
  }
}

bool EventRouter::mouse(QWidget* w, QMouseEvent* e) {
  if (!c_->enabled() || !c_->widget()) return false;
  QPoint p = e->position().toPoint();
  if (w != c_->widget()) p = w->mapTo(c_->widget(), p);
  if (auto* box = dynamic_cast<Container*>(c_)) p -= QPoint(box->insetPixels(), box->insetPixels());
  const int x = p.x() * kTwipsPerPixel, y = p.y() * kTwipsPerPixel;
  const int shift = vbShift(e->modifiers());
  const bool right = e->button() == Qt::RightButton;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      afterDouble_ = false;
      c_->raise(c_->onMouseDown, vbButton(e->button()), shift, x, y);
      return swallowRightButton && right;
    case QEvent::MouseButtonRelease: {
      const QPoint local = w == c_->widget() ? e->position().toPoint() : w->mapTo(c_->widget(), e->position().toPoint());
      const bool inside = c_->widget()->rect().contains(local);
      c_->raise(c_->onMouseUp, vbButton(e->button()), shift, x, y);
      if (rule_ == ClickOnRelease && e->button() == Qt::LeftButton && !afterDouble_ && inside)
        c_->raise(c_->onClick);
      afterDouble_ = false;
      return swallowRightButton && right;
    }
    case QEvent::MouseButtonDblClick:
      if (e->button() != Qt::LeftButton || rule_ == ClickByWidget) {
        c_->raise(c_->onMouseDown, vbButton(e->button()), shift, x, y);
        return swallowRightButton && right;
      }
      afterDouble_ = true;
      c_->raise(c_->onDblClick);
      return false;
    case QEvent::MouseMove:
      c_->raise(c_->onMouseMove, vbButtons(e->buttons()), shift, x, y);
      return false;
    default:
      return false;
  }
}

// ---- Typing into text ------------------------------------------------------------

namespace {
// A character the data files cannot hold: code page 950 (its user-defined
// areas included) has no bytes for it. It is kept out of every text box
// where it is typed, pasted or committed by an input method, and the user
// is told, so that no character vanishes in silence on its way to a file.
bool unstorable(char32_t ch) {
  if (ch < 0x80) return false;
  if (ch > 0xFFFF) return true;
  const QChar c(static_cast<char16_t>(ch));
  return c.isSurrogate() || !cp950::canEncode(c);
}

// The characters named once each: "「…」無法存入檔案".
void tellUnstorable(const std::u32string& chars) {
  if (chars.empty()) return;
  QString named;
  std::u32string seen;
  for (char32_t ch : chars) {
    if (seen.find(ch) != std::u32string::npos) continue;
    seen += ch;
    named += QStringLiteral("「") + QString::fromUcs4(&ch, 1) + QStringLiteral("」");
  }
  MsgBox(named + QStringLiteral("無法存入檔案"), vbExclamation, QStringLiteral("提示"));
}
}  // namespace

void TextInput::refuse(const std::u32string& chars) { tellUnstorable(chars); }

bool setStorableText(TextBox& box, const QString& text) {
  std::u32string out;
  for (char32_t ch : text.toStdU32String())
    if (unstorable(ch)) out += ch;
  if (!out.empty()) {
    tellUnstorable(out);
    return false;
  }
  box.Text = text;
  return true;
}

bool TextInput::keyPress(QKeyEvent* e) {
  int code = keyAsciiOf(e);
  if (code == 0) {
    nativeKey(e);
    return true;
  }
  if (unstorable(static_cast<char32_t>(code))) {
    if (!readOnly()) refuse(std::u32string(1, static_cast<char32_t>(code)));
    return true;
  }
  Control* c = owner();
  if (!c->raise(c->onKeyPress, code)) code = 0;
  if (code != 0) applyChar(code);
  return true;
}

void TextInput::applyChar(int code) {
  switch (code) {
    case 22: pasteText(Clipboard.GetText()); return;
    case 3: copy(); return;
    case 24: if (!readOnly()) cut(); return;
    case 26: if (!readOnly()) undo(); return;
    case 1: selectAll(); return;
    case 8: if (!readOnly()) backspace(); return;
    case 13:
      if (multiLine() && !readOnly()) insertText(QStringLiteral("\n"));
      return;
    default: break;
  }
  if (code < 32 && code != 9) return;
  if (readOnly()) return;
  const char32_t ch = static_cast<char32_t>(code);
  const QString s = QString::fromUcs4(&ch, 1);
  if (maxLength() > 0 && currentText().length() - selectionLength() + s.length() > maxLength()) return;
  insertText(s);
}

void TextInput::paste() {
  int code = 22;
  Control* c = owner();
  if (!c->raise(c->onKeyPress, code)) code = 0;
  if (code != 0) applyChar(code);
}

namespace {
// A control character inside pasted or committed text is no key: as a key
// code it would act as one (26 undoes, 8 erases, 24 cuts what came before
// it). It is dropped, the text around it kept; a tab stays text.
bool controlCharacter(char32_t ch) {
  return (ch < 0x20 && ch != U'\t') || (ch >= 0x7F && ch <= 0x9F);
}
}  // namespace

void TextInput::pasteText(const QString& text) { typeText(text, true); }

void TextInput::commit(const QString& text) { typeText(text, false); }

void TextInput::typeText(const QString& text, bool pasted) {
  Control* c = owner();
  // A handler of a character may close the window: its boxes' state goes
  // with it, and the rest of the text has nowhere to go.
  const std::weak_ptr<int> alive = life;
  std::u32string refused;
  for (char32_t ch : text.toUcs4()) {
    if (alive.expired()) return;
    if (pasted && ch == U'\n') {
      if (multiLine() && !readOnly()) insertText(QStringLiteral("\n"));
      continue;
    }
    if (controlCharacter(ch)) continue;
    if (unstorable(ch)) {
      if (!readOnly()) refused += ch;
      continue;
    }
    int code = static_cast<int>(ch);
    if (!c->raise(c->onKeyPress, code)) code = 0;
    if (code != 0 && code != 22) applyChar(code);
  }
  refuse(refused);
}

}  // namespace platform
