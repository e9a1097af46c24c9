/*
 * Keeps the settings of check boxes, option buttons and push buttons and shows them through Qt
 * widgets that are made late. A setter stores its field and updates the widget if made() returns
 * one; makeWidget reads the same fields, so what was set before the widget existed is not lost. A
 * user's click arrives through Qt's clicked signal and leads to onClick. For the two buttons with
 * a value, value_ decides and not the widget's own state, which is set to match after a click.
 * With style 1 the face is painted from the owner's caption and picture.
 */
#include "platform/windows/windows_p.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {

// A push-button face with a picture above the caption (graphical style);
// disabled, the picture is drawn greyed as the caption is.
void paintGraphical(QWidget* w, const QString& caption, const Picture& pic, bool down) {
  QStylePainter p(w);
  QStyleOptionButton opt;
  opt.initFrom(w);
  opt.state |= down ? QStyle::State_Sunken | QStyle::State_On : QStyle::State_Raised;
  p.drawPrimitive(QStyle::PE_PanelButtonCommand, opt);
  const QRect r = w->rect().adjusted(2, 2, -2, -2);
  const int em = emPixels(w->font());
  const int shift = down ? 1 : 0;
  int textTop = r.bottom() - em;
  if (!pic.isNull()) {
    const QSize s = pic.image().size();
    // One line of text is kept free at the bottom for the caption. In a control 50 pixels high
    // with a 16 pixel font, r is 46 high and areaH 30, so a picture 20 high starts 5 pixels below
    // the top of r.
    const int areaH = caption.isEmpty() ? r.height() : r.height() - em;
    QPoint at(r.left() + (r.width() - s.width()) / 2 + shift, r.top() + (areaH - s.height()) / 2 + shift);
    p.drawImage(at, w->isEnabled() ? pic.image() : greyedImage(pic.image()));
  } else {
    textTop = r.top() + (r.height() - em) / 2;
  }
  if (!caption.isEmpty()) {
    QString text = caption;
    // This style shows no mnemonic underline, so the ampersands are dropped.
    text.remove(QLatin1Char('&'));
    p.setPen(w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawTextBlock(p, QRect(r.left() + shift, textTop + shift, r.width(), em), text, w->font(), 2, false);
  }
}

// The whole control answers the mouse, not only its indicator and text.
class CheckWidget : public QCheckBox {
 public:
  // Set by makeWidget straight after construction. Painting reads style, caption and picture
  // through it each time, which is why their setters need no more than a redraw.
  CheckBox* owner = nullptr;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  // Graphical: a push button that stays down while ticked.
  void paintEvent(QPaintEvent* e) override {
    // Value 2 (partly checked) is drawn held down as well, since only the unchecked state counts
    // as up.
    if (owner && owner->style() == 1)
      runPainter([&] { paintGraphical(this, owner->caption(), owner->picture(), checkState() != Qt::Unchecked); });
    else QCheckBox::paintEvent(e);
  }
};

class OptionWidget : public QRadioButton {
 public:
  OptionButton* owner = nullptr;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent* e) override {
    if (owner && owner->style() == 1)
      runPainter([&] { paintGraphical(this, owner->caption(), owner->picture(), isChecked()); });
    else QRadioButton::paintEvent(e);
  }
};

// The graphical face is down only while the button is pressed, as it has no state to keep.
class ButtonWidget : public QPushButton {
 public:
  CommandButton* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (owner && owner->style() == 1)
      runPainter([&] { paintGraphical(this, owner->caption(), owner->picture(), isDown()); });
    else QPushButton::paintEvent(e);
  }
};

}  // namespace

// ---- CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(Container* parent, const char* name) : Control(parent, name, false) { deferWidget(); }

// Three states are allowed only while the value is 2; otherwise Qt would step through the grey
// state when the user clicks.
static void showCheck(QCheckBox* w, int value) {
  w->setTristate(value == 2);
  w->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::makeWidget() {
  auto* w = new CheckWidget;
  w->owner = this;
  w->setStyle(controlLook());
  w->setAutoFillBackground(true);
  w->setText(caption_);
  if (value_ != 0) showCheck(w, value_);
  attachWidget(w);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickByWidget, true));
  // Qt has already changed its own state when this runs, so the new value is worked out from
  // value_ and shown again. From 2, Qt goes to unchecked, but setValue(1) then ticks the box.
  QObject::connect(w, &QCheckBox::clicked, w, [this] { setValue(value_ == 1 ? 0 : 1); });
}

void CheckBox::setCaption(const QString& v) {
  caption_ = v;
  if (auto* w = static_cast<QCheckBox*>(made())) w->setText(v);
}

void CheckBox::setValue(const int& v) {
  const int nv = std::clamp(v, 0, 2);
  // The widget is updated even when the value stays the same, to undo a change Qt made by itself.
  // Setting the state from code does not emit clicked, so this does not come back here.
  if (auto* w = static_cast<QCheckBox*>(made())) showCheck(w, nv);
  if (nv == value_) return;
  // Stored before the event, so a handler reads the new value and can set it again without raising
  // a second click.
  value_ = nv;
  raise(onClick);
}

void CheckBox::setStyle(const int& v) {
  style_ = v;
  redraw();
}

void CheckBox::setPicture(const platform::Picture& p) {
  picture_ = p;
  redraw();
}

void CheckBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const CheckBox*>(&from)) {
    setCaption(o->caption_);
    style_ = o->style_;
    picture_ = o->picture_;
    // Assigned directly, because setValue would raise onClick for a mere copy.
    value_ = o->value_;
    if (auto* w = static_cast<QCheckBox*>(made())) showCheck(w, value_);
  }
}

// ---- OptionButton --------------------------------------------------------------

OptionButton::OptionButton(Container* parent, const char* name) : Control(parent, name, false) { deferWidget(); }

void OptionButton::makeWidget() {
  auto* w = new OptionWidget;
  w->owner = this;
  w->setStyle(controlLook());
  // setValue keeps the buttons of a container exclusive. Qt's own exclusion would also refuse to
  // uncheck the checked button, which setValue(false) has to do.
  w->setAutoExclusive(false);
  w->setAutoFillBackground(true);
  w->setText(caption_);
  w->setChecked(value_);
  attachWidget(w);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickByWidget, true));
  QObject::connect(w, &QRadioButton::clicked, w, [this] {
    // Without Qt's exclusion, a click on the chosen button unchecks it. It is checked again here,
    // and no onClick follows.
    if (value_) static_cast<QRadioButton*>(widget())->setChecked(true);
    else setValue(true);
  });
}

void OptionButton::setCaption(const QString& v) {
  caption_ = v;
  if (auto* w = static_cast<QRadioButton*>(made())) w->setText(v);
}

// Choosing a button first clears the other option buttons among the container's direct children,
// without an event for them. onClick is raised only when this button goes from false to true;
// clearing it is silent.
void OptionButton::setValue(const bool& v) {
  auto* w = static_cast<QRadioButton*>(made());
  if (!v) {
    value_ = false;
    if (w) w->setChecked(false);
    return;
  }
  if (container()) {
    for (Control* c : container()->children()) {
      auto* o = dynamic_cast<OptionButton*>(c);
      if (!o || o == this) continue;
      o->value_ = false;
      if (auto* ow = static_cast<QRadioButton*>(o->made())) ow->setChecked(false);
    }
  }
  if (w) w->setChecked(true);
  if (value_) return;
  value_ = true;
  raise(onClick);
}

void OptionButton::setStyle(const int& v) {
  style_ = v;
  redraw();
}

void OptionButton::setPicture(const platform::Picture& p) {
  picture_ = p;
  redraw();
}

void OptionButton::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const OptionButton*>(&from)) {
    setCaption(o->caption_);
    style_ = o->style_;
    picture_ = o->picture_;
  }
}

// ---- CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Container* parent, const char* name) : Control(parent, name, false) { deferWidget(); }

void CommandButton::makeWidget() {
  auto* w = new ButtonWidget;
  w->owner = this;
  w->setStyle(controlLook());
  // Otherwise a dialog could let this button answer Enter while the focus is elsewhere.
  w->setAutoDefault(false);
  w->setDefault(false);
  w->setText(caption_);
  attachWidget(w);
  if (mouseOnly_) w->setFocusPolicy(Qt::NoFocus);
  auto* router = new EventRouter(this, EventRouter::ClickByWidget, true);
  router->keyHandler = [this](QKeyEvent* e, QWidget*) {
    if (mouseOnly_) return true;  // no key reaches it
    // Enter is passed to onKeyPress as 13, and the handler may change it to 0 to stop the click. A
    // raise that returns false stops it too. In both cases the key counts as handled, so the
    // widget does not see it.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    int k = 13;
    if (!raise(onKeyPress, k)) k = 0;
    if (k != 0) raise(onClick);
    return true;
  };
  w->installEventFilter(router);
  QObject::connect(w, &QPushButton::clicked, w, [this] { raise(onClick); });
}

void CommandButton::setCaption(const QString& v) {
  caption_ = v;
  if (auto* w = static_cast<QPushButton*>(made())) w->setText(v);
}

void CommandButton::setStyle(const int& v) {
  style_ = v;
  redraw();
}

void CommandButton::setPicture(const platform::Picture& p) {
  picture_ = p;
  redraw();
}

void CommandButton::setMouseOnly(const bool& v) {
  mouseOnly_ = v;
  QWidget* w = made();
  if (!w) return;  // applied when made
  // A new focus policy does not take away focus the button already has, so it is cleared first.
  if (v && hasFocus()) w->clearFocus();
  w->setFocusPolicy(v ? Qt::NoFocus : tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void CommandButton::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const CommandButton*>(&from)) {
    setCaption(o->caption_);
    style_ = o->style_;
    picture_ = o->picture_;
    setMouseOnly(o->mouseOnly_);
  }
}

}  // namespace platform
