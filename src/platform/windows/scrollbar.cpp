/*
 * Wraps a QScrollBar as a control, with value_ as the value of record and the widget following it.
 * User moves arrive through valueChanged and userValue; moves made by code go through setValue
 * with the widget's signals blocked, so they don't come back as user moves. During a drag
 * userValue raises onScroll, and dragEnded settles whether onChange follows.
 */
#include "platform/windows/windows_p.h"

#include <QScrollBar>

namespace platform {

static QScrollBar* barOf(const Control* c) { return static_cast<QScrollBar*>(c->widget()); }

ScrollBar::ScrollBar(Container* parent, const char* name, bool horizontal)
    : Control(parent, name, false), horizontal_(horizontal) {
  auto* w = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical);
  w->setStyle(controlLook());
  w->setFocusPolicy(Qt::StrongFocus);
  attachWidget(w);
  if (horizontal) Move(0, 0, 1215, 255);
  else Move(0, 0, 255, 1215);
  w->installEventFilter(new EventRouter(this, EventRouter::NoClick, true));
  applyRange();
  QObject::connect(w, &QScrollBar::valueChanged, w, [this, w](int v) { userValue(v, w->isSliderDown()); });
  QObject::connect(w, &QScrollBar::sliderPressed, w, [this] { valueAtDragStart_ = value_; });
  QObject::connect(w, &QScrollBar::sliderReleased, w, [this] { dragEnded(); });
}

// A reversed pair is sorted and the bar mirrored: min 10, max 0 becomes the range 0..10 with 10 at
// the starting end. value_ stays as it was, even out of range.
void ScrollBar::applyRange() {
  QScrollBar* w = barOf(this);
  const bool was = w->blockSignals(true);
  w->setRange(std::min(min_, max_), std::max(min_, max_));
  w->setInvertedAppearance(min_ > max_);
  w->setInvertedControls(min_ > max_);
  w->setSingleStep(small_);
  w->setPageStep(large_);
  w->setValue(value_);
  w->blockSignals(was);
}

void ScrollBar::userValue(int v, bool dragging) {
  if (v == value_) return;
  value_ = v;
  raise(dragging ? onScroll : onChange);
}

// Dragging from 3 to 7 and back to 3 raises no onChange.
void ScrollBar::dragEnded() {
  if (value_ != valueAtDragStart_) raise(onChange);
  valueAtDragStart_ = value_;
}

void ScrollBar::setValue(const int& v) {
  const int nv = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  QScrollBar* w = barOf(this);
  const bool was = w->blockSignals(true);
  w->setValue(nv);
  w->blockSignals(was);
  if (nv == value_) return;
  // Stored before the raise, so a handler sees the new value.
  value_ = nv;
  raise(onChange);
}

void ScrollBar::setMin(const int& v) {
  min_ = v;
  applyRange();
  // Clamps value_ to the new range: value 2, max 10, min set to 5 gives 5 and one onChange.
  setValue(value_);
}

void ScrollBar::setMax(const int& v) {
  max_ = v;
  applyRange();
  setValue(value_);
}

void ScrollBar::setSmallChange(const int& v) { small_ = std::max(1, v); applyRange(); }
void ScrollBar::setLargeChange(const int& v) { large_ = std::max(1, v); applyRange(); }

void ScrollBar::copyDesign(const Control& from) {
  Control::copyDesign(from);
  if (auto* o = dynamic_cast<const ScrollBar*>(&from)) {
    min_ = o->min_, max_ = o->max_, small_ = o->small_, large_ = o->large_;
    // Assigned directly, so copying raises no onChange.
    value_ = o->value_;
    applyRange();
  }
}

}  // namespace platform
