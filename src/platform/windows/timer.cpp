/*
 * Keeps a list of the live timers and drives them from one of two sources: a QTimer each in real
 * time, or due times on one shared clock that advanceTime moves. The setters go through restart
 * and stop, which arm or disarm the source in use, and both sources end in tick, which runs the
 * handler.
 */
#include "platform/windows/timer.h"

#include "platform/windows/dispatch.h"
#include "platform/windows/windows_p.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace platform {

struct Timer::Impl {
  QTimer* q = nullptr;
  long long due = -1;  // virtual time of the next tick, -1 when stopped
  long long seq = 0;   // order of switching on (ties)
};

namespace {
std::vector<Timer*> g_timers;
bool g_virtual = false;
long long g_now = 0;
long long g_seq = 0;
}  // namespace

Timer::Timer(Form* form, const char* name)
    : form_(form), name_(name ? QString::fromUtf8(name) : QString()), d_(std::make_unique<Impl>()) {
  g_timers.push_back(this);
}

Timer::~Timer() {
  g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), this), g_timers.end());
  delete d_->q;
}

void Timer::setInterval(const int& ms) {
  if (ms == interval_) return;
  interval_ = std::max(0, ms);
  if (enabled_) restart();
}

void Timer::setEnabled(const bool& on) {
  if (on == enabled_) return;  // switched on again while on: not restarted
  enabled_ = on;
  if (on) restart();
  else stop();
}

void Timer::restart() {
  stop();
  // An enabled timer with interval 0 stays stopped here; a later setInterval above 0 arms it.
  if (!running()) return;
  if (g_virtual) {
    d_->due = g_now + interval_;
    d_->seq = ++g_seq;
  } else {
    if (!d_->q) {
      d_->q = new QTimer;
      // The QTimer is also the connection's context, so deleting it in the destructor ends the
      // calls into this timer.
      QObject::connect(d_->q, &QTimer::timeout, d_->q, [this] { tick(); });
    }
    d_->q->start(interval_);
  }
}

void Timer::stop() {
  if (d_->q) d_->q->stop();
  d_->due = -1;
}

void Timer::tick() {
  // A tick that falls due meanwhile is dropped, not queued.
  if (!running() || inHandler_) return;  // never entered again while it runs
  inHandler_ = true;
  runHandler(form_, [this] {
    if (onTimer) onTimer();
  });
  inHandler_ = false;
}

void stopTimersOf(Form* f) {
  for (Timer* t : g_timers)
    if (t->form_ == f) t->setEnabled(false);
}

void useVirtualTime(bool on) {
  g_virtual = on;
  // Reset before the restarts below, which count their due times from it.
  g_now = 0;
  for (Timer* t : g_timers) {
    if (t->running()) t->restart();
  }
}

bool virtualTime() { return g_virtual; }
long long virtualNow() { return g_now; }

void advanceTime(int ms) {
  const long long target = g_now + std::max(0, ms);
  for (;;) {
    Timer* next = nullptr;
    for (Timer* t : g_timers) {
      if (!t->running() || t->d_->due < 0 || t->d_->due > target) continue;
      if (!next || t->d_->due < next->d_->due || (t->d_->due == next->d_->due && t->d_->seq < next->d_->seq))
        next = t;
    }
    if (!next) break;
    // The clock stands at the tick's own time while the handler runs, so a timer it switches on
    // counts from there and may still tick in this call.
    g_now = next->d_->due;
    // Moved on before the tick, so that a handler's stop or new interval has the last word.
    // Interval 100 started at 0, advanced by 250: ticks at 100 and 200, then due is 300 and the
    // clock 250.
    next->d_->due += next->interval_;
    next->tick();
  }
  g_now = target;
}

}  // namespace platform
