#pragma once
// A stand-in for the system's input method front end on the offscreen
// platform, which has none. A composition is shown in the box with the
// focus as the front end shows chewing's: a QInputMethodEvent with the
// preedit, the front end keeping its own copy. The front end's own commit
// (chewing's Enter) sends that copy as the commit. What it does when the
// composition ends otherwise is one of two kinds of front end:
//
// - AtFocusChange, as Debian 12's fcitx5 Qt front end does: Qt's request to
//   commit is ignored; when the focus object changes (after the old box's
//   focus-out and the new control's focus-in, before the press that moved
//   the focus reaches the control pressed) the copy is committed into the
//   box that had the focus; told to drop the composition (reset), it
//   commits its copy into the focus object, then forgets it.
// - OnRequest: it commits its copy when Qt asks it to, which Qt does first
//   when the focus is about to move; told to reset, it forgets its copy.
// - Late, as a table engine (cangjie) behind fcitx5 does: Qt's request
//   leaves its copy alone; told to reset, or the focus gone from the box,
//   it commits the copy a moment later (over D-Bus for the real one; here a timer) into
//   whatever has the focus then: the next box, the next cell, a warning
//   box, a list. `settle()` waits until it has.
//
// Only one stand-in at a time.
#include "platform/windows/windows_p.h"
#include "support/harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace shoptest {

class TestInputMethod : public QObject {
 public:
  enum Kind { AtFocusChange, OnRequest, Late };
  explicit TestInputMethod(Kind kind) : kind_(kind) {
    platform::setInputMethodReset([this] { reset(); });
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, this, [this](QObject* now) {
      if (kind_ == AtFocusChange && now != box_) commitCopy(box_);
      // The engine is told of the focus change as of a reset.
      if (kind_ == Late && now != box_) reset();
    });
    qApp->installEventFilter(this);
  }
  ~TestInputMethod() override { platform::setInputMethodReset(nullptr); }

  // Chewing shows `preedit` in the box that has the focus (the box's
  // widget, or its editor).
  void compose(const QString& preedit) {
    box_ = QGuiApplication::focusObject();
    copy_ = preedit;
    QInputMethodEvent e(preedit, {});
    if (box_) QCoreApplication::sendEvent(box_, &e);
  }
  // The input method's own commit (chewing's Enter).
  void commitByEnter() { commitCopy(box_); }
  // A late commit still to come.
  bool pending() const { return late_ > 0; }
  // Waits until the late commits have come (false: still pending after
  // `ms`, a guard against a hang).
  bool settle(int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (pending() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !pending();
  }
  // The composition the front end holds (empty once committed or dropped).
  QString copy() const { return copy_; }
  // What the front end committed, in order.
  QStringList commits;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Qt asks the front end to commit just before the focus moves.
    if (kind_ == OnRequest && e->type() == QEvent::FocusAboutToChange && o == box_) commitCopy(box_);
    return false;
  }

 private:
  void reset() {
    if (kind_ == AtFocusChange) commitCopy(QGuiApplication::focusObject());
    if (kind_ == Late && !copy_.isEmpty()) {
      const QString text = copy_;
      ++late_;
      QTimer::singleShot(3, this, [this, text] {
        --late_;
        if (QObject* to = QGuiApplication::focusObject()) send(to, text);
      });
    }
    copy_.clear();
  }
  void commitCopy(QObject* to) {
    if (copy_.isEmpty() || !to) return;
    const QString text = copy_;
    copy_.clear();
    send(to, text);
  }
  void send(QObject* to, const QString& text) {
    commits << text;
    QInputMethodEvent e;
    e.setCommitString(text);
    QCoreApplication::sendEvent(to, &e);
  }
  Kind kind_;
  int late_ = 0;
  QPointer<QObject> box_;
  QString copy_;
};

// The system's warning box takes the focus while it shows: the front end
// sees the focus leave the box (and a late copy comes in meanwhile);
// closed, it gives the focus back. For the message boxes of `env`.
inline void warningTakesTheFocus(TestEnv& env, TestInputMethod& im) {
  env.onBox = [&im](const ShownBox&) {
    QWidget* back = QApplication::focusWidget();
    QWidget* before = QApplication::activeWindow();
    auto* ok = new QPushButton(QStringLiteral("確定"));
    ok->show();
    QApplication::setActiveWindow(ok);
    ok->setFocus();
    QCoreApplication::processEvents();
    im.settle();
    delete ok;
    if (before) QApplication::setActiveWindow(before);
    if (back) back->setFocus();
    return platform::vbOK;
  };
}

}  // namespace shoptest
