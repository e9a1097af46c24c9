#include "platform/windows/form.h"

#include "platform/core/memory_policy.h"
#include "platform/windows/timer.h"
#include "platform/windows/windows_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <map>

namespace platform {

namespace {

class FormWidget : public QWidget {
 public:
  explicit FormWidget(Form* f) : form_(f) {}

  // Asks the window system to maximise the window (and shows it), and
  // looks again a moment later. A window system with no window manager
  // (an X server run kiosk-style) never answers: the window would stay at
  // its own size, larger or smaller than the screen.
  void askMaximised() {
    if (maximiseUnanswered()) {
      // What such a window system does: the window is marked maximised
      // and stays where it is.
      overrideWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      show();
    } else {
      showMaximized();
    }
    // Where it stands once shown; the answer comes later, as window-system
    // events (so in real time, in tests too).
    const QRect asked = geometry();
    QTimer::singleShot(kMaximiseAnswerMs, this, [this, asked] { fillIfUnanswered(asked); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    runPainter([&] { form_->paintOn(p); });
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (!filling_) form_->windowGeometryChanged();
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    if (!filling_) form_->windowGeometryChanged();
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !filling_) form_->windowGeometryChanged();
  }
  void closeEvent(QCloseEvent* e) override {
    // Closing by the window system is an Unload, as the original had it,
    // unless the window takes the close itself.
    e->ignore();
    Form* f = form_;
    // A name still composing in the window is the user's text before the
    // window's own handlers look at it.
    endFocusedComposition(this);
    runHandler(f, [f] {
      if (f->onSystemClose) f->onSystemClose();
      else Unload(*f);
    });
  }

 private:
  // A window still meant to be maximised that stands where it stood when
  // asked was left unanswered: it takes the screen's available area itself
  // and stays maximised; the form sees one change.
  void fillIfUnanswered(const QRect& asked) {
    if (form_->windowState() != 2 || !isVisible() || geometry() != asked) return;
    const QRect area = availableScreenArea(this);
    if (frameGeometry() == area) return;
    // A frame (none without a window manager) stays around the inside.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    filling_ = true;
    setGeometry(area.marginsRemoved(frame));
    // Placing a window drops its maximised mark; it is still maximised.
    overrideWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    filling_ = false;
    form_->windowGeometryChanged();
  }

  Form* form_;
  bool filling_ = false;
};

std::map<std::type_index, std::unique_ptr<Form>>& instances() {
  static std::map<std::type_index, std::unique_ptr<Form>> m;
  return m;
}
std::vector<std::unique_ptr<Form>>& unloaded() {
  static std::vector<std::unique_ptr<Form>> v;
  return v;
}

void scheduleDestroy() {
  if (!qApp) return;
  QMetaObject::invokeMethod(qApp, [] { destroyUnloaded(); }, Qt::QueuedConnection);
}

}  // namespace

Form::Form() : Control(nullptr, nullptr, false) {
  setBackColor(vbButtonFace);
  auto* w = new FormWidget(this);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setFocusPolicy(Qt::NoFocus);
  attachWidget(w);
  w->installEventFilter(new EventRouter(this, EventRouter::ClickOnRelease, true));
  watchShow(w);
  visible_ = false;
  width_ = 4800;
  height_ = 3600;
  applyWindowFlags();
  applyWindowGeometry();
}

Form::~Form() { stopTimersOf(this); }

int Form::extraWidth() const { return borderStyle_ == 0 ? 0 : 120; }
int Form::extraHeight() const { return borderStyle_ == 0 ? 0 : 510; }
int Form::canvasWidth() const { return width_ - extraWidth(); }
int Form::canvasHeight() const { return height_ - extraHeight(); }

QWidget* Form::hostWidget() const { return widget(); }

void Form::canvasChanged() { redraw(); }

void Form::applyColors() { canvasChanged(); }

void Form::paintOn(QPainter& p) const { paintCanvas(p); }

void Form::applyWindowGeometry() {
  QWidget* w = widget();
  if (!w || state_ != 0) return;
  syncing_ = true;
  w->move(toPixels(left_), toPixels(top_));
  w->resize(std::max(1, toPixels(width_ - extraWidth())), std::max(1, toPixels(height_ - extraHeight())));
  syncing_ = false;
}

void Form::windowGeometryChanged() {
  QWidget* w = widget();
  if (!w || syncing_) return;
  const Qt::WindowStates s = w->windowState();
  const int newState = (s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0;
  bool changed = newState != state_;
  state_ = newState;
  if (state_ != 1) {
    const int nw = w->width() * kTwipsPerPixel + extraWidth();
    const int nh = w->height() * kTwipsPerPixel + extraHeight();
    // Only a real change of pixels: the stored twips stay as set otherwise.
    if (toPixels(width_ - extraWidth()) != w->width()) { width_ = nw; changed = true; }
    if (toPixels(height_ - extraHeight()) != w->height()) { height_ = nh; changed = true; }
    if (toPixels(left_) != w->x()) left_ = w->x() * kTwipsPerPixel;
    if (toPixels(top_) != w->y()) top_ = w->y() * kTwipsPerPixel;
  }
  if (changed) raise(onResize);
}

void Form::setLeft(const int& v) { left_ = v; applyWindowGeometry(); }
void Form::setTop(const int& v) { top_ = v; applyWindowGeometry(); }

void Form::setWidth(const int& v) {
  if (v == width_) return;
  width_ = v;
  applyWindowGeometry();
  canvasChanged();
  raise(onResize);
}

void Form::setHeight(const int& v) {
  if (v == height_) return;
  height_ = v;
  applyWindowGeometry();
  canvasChanged();
  raise(onResize);
}

void Form::setCaption(const QString& v) {
  caption_ = v;
  if (widget()) widget()->setWindowTitle(v);
}

void Form::applyWindowFlags() {
  QWidget* w = widget();
  if (!w) return;
  const bool shown = w->isVisible();
  Qt::WindowFlags f = Qt::Window;
  if (borderStyle_ == 0) f |= Qt::FramelessWindowHint;
  else f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (borderStyle_ == 2) f |= Qt::WindowMaximizeButtonHint;
  w->setWindowFlags(f);
  w->setWindowTitle(caption_);
  applyWindowGeometry();
  if (shown) w->show();
}

void Form::setBorderStyle(const int& v) {
  if (v == borderStyle_) return;
  borderStyle_ = v;
  applyWindowFlags();
  canvasChanged();
}

int Form::windowState() const { return state_; }

void Form::setWindowState(const int& v) {
  if (v < 0 || v > 2) return;
  state_ = v;
  QWidget* w = widget();
  if (!w || !w->isVisible()) return;
  syncing_ = true;
  if (v == 0) w->showNormal();
  else if (v == 1) w->showMinimized();
  else static_cast<FormWidget*>(w)->askMaximised();
  syncing_ = false;
  if (v == 0) applyWindowGeometry();
  windowGeometryChanged();
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  raise(onLoad);
}

void Form::Show() {
  if (!loaded_) Load();
  if (unloading_) return;
  visible_ = true;
  applyTabOrder();
  QWidget* w = widget();
  if (state_ == 2) static_cast<FormWidget*>(w)->askMaximised();
  else if (state_ == 1) w->showMinimized();
  else {
    applyWindowGeometry();
    w->show();
  }
  // The controls made while showing join the keyboard order before the
  // window takes the focus.
  applyTabOrder();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  w->activateWindow();
}

void Form::Hide() {
  visible_ = false;
  if (widget()) widget()->hide();
}

void Form::setVisible(const bool& v) {
  if (v) Show();
  else Hide();
}

void Form::leaveHandler() {
  --busy_;
  if (busy_ == 0 && unloading_) scheduleDestroy();
}

std::vector<Control*> Form::allControls() const {
  std::vector<Control*> out;
  std::function<void(const Container*)> walk = [&](const Container* c) {
    for (Control* k : c->children()) {
      out.push_back(k);
      if (auto* inner = dynamic_cast<const Container*>(k)) walk(inner);
    }
  };
  walk(this);
  return out;
}

Control* Form::findControl(const QString& name) const {
  for (Control* c : allControls())
    if (c->name() == name) return c;
  return nullptr;
}

std::vector<Control*> Form::keyboardOrder() const {
  const std::vector<Control*> all = allControls();
  std::vector<std::pair<long long, Control*>> order;
  for (size_t i = 0; i < all.size(); ++i) {
    Control* c = all[i];
    // A control not made yet was never seen: it takes its place when made.
    QWidget* w = c->widget_;
    if (!w || c->isLightweight() || w->focusPolicy() == Qt::NoFocus) continue;
    const long long key = c->tabIndex() >= 0 ? c->tabIndex() : (1LL << 40) + static_cast<long long>(i);
    order.emplace_back(key, c);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Control*> out;
  out.reserve(order.size());
  for (const auto& o : order) out.push_back(o.second);
  return out;
}

void Form::applyTabOrder() {
  if (!tabOrderDirty_) return;
  tabOrderDirty_ = false;
  const std::vector<Control*> order = keyboardOrder();
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget_, order[i]->widget_);
}

Control* Form::nextFocusAfter(const Control* from, const Control* leaving) const {
  const std::vector<Control*> order = keyboardOrder();
  const QWidget* host = widget();
  const QWidget* gone = leaving ? leaving->widget_.data() : nullptr;
  auto takes = [&](const Control* c, bool tabStopOnly) {
    const QWidget* w = c->widget_;
    if (gone && (w == gone || gone->isAncestorOf(w))) return false;
    if (!w->isVisibleTo(host) || !w->isEnabled()) return false;
    return !tabStopOnly || (w->focusPolicy() & Qt::TabFocus);
  };
  const auto at = std::find(order.begin(), order.end(), from);
  const size_t start = at == order.end() ? 0 : static_cast<size_t>(at - order.begin()) + 1;
  for (const bool tabStopOnly : {true, false})
    for (size_t k = 0; k < order.size(); ++k) {
      Control* c = order[(start + k) % order.size()];
      if (takes(c, tabStopOnly)) return c;
    }
  return nullptr;
}

// ---- Default instances -------------------------------------------------------

namespace detail {
Form* findInstance(std::type_index type) {
  auto it = instances().find(type);
  return it == instances().end() ? nullptr : it->second.get();
}

void addInstance(std::type_index type, std::unique_ptr<Form> form) {
  instances()[type] = std::move(form);
}
}  // namespace detail

void Unload(Form& f) {
  if (f.unloading_ || !f.loaded_) return;
  if (QWidget* w = f.made()) endFocusedComposition(w);
  f.raise(f.onUnload);
  f.Hide();
  stopTimersOf(&f);
  f.loaded_ = false;
  for (auto it = instances().begin(); it != instances().end(); ++it) {
    if (it->second.get() != &f) continue;
    f.unloading_ = true;
    unloaded().push_back(std::move(it->second));
    instances().erase(it);
    scheduleDestroy();
    break;
  }
}

void destroyUnloaded() {
  auto& v = unloaded();
  bool destroyed = false, giveBack = false;
  for (auto it = v.begin(); it != v.end();) {
    if ((*it)->isBusy()) {
      ++it;
      continue;
    }
    std::unique_ptr<Form> dead = std::move(*it);
    it = v.erase(it);
    destroyed = true;
    giveBack = giveBack || dead->giveBackMemoryWhenDestroyed;
    dead.reset();
  }
  if (!destroyed) return;  // every one still busy: they come back here
  // The widths measured for its texts go with the window.
  forgetUnheldTextWidths();
  if (giveBack) giveBackFreedMemory();
}

void unloadAll() {
  auto all = std::move(instances());
  instances().clear();
  for (auto& [type, f] : all) {
    stopTimersOf(f.get());
    f->Hide();
  }
  all.clear();
  auto gone = std::move(unloaded());
  unloaded().clear();
}

}  // namespace platform
