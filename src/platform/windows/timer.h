#pragma once
// Timers. Interval in milliseconds; Enabled switches the timer on and off.
//  - Switched on while already on, a timer is not restarted (its next tick
//    stays where it was). A new Interval while on starts the count afresh.
//  - Interval 0 never ticks.
//  - The one-shot pattern: switched on by code, the handler switches it off.
//  - A handler still running (e.g. waiting in a modal message box) is never
//    entered again by its own timer; other timers keep running.
//  - Unlike the original's default, a timer starts switched OFF: set
//    Enabled = true in the design values of a timer that runs from the start.
// Time is real (QTimer) unless tests switch to virtual time.
#include "platform/windows/property.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class Form;

class Timer {
 public:
  explicit Timer(Form* form, const char* name = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int interval() const { return interval_; }
  void setInterval(const int& ms);
  bool enabled() const { return enabled_; }
  void setEnabled(const bool& on);
  QString name() const { return name_; }

  Prop<Timer, int, &Timer::interval, &Timer::setInterval> Interval{this};
  Prop<Timer, bool, &Timer::enabled, &Timer::setEnabled> Enabled{this};
  ReadProp<Timer, QString, &Timer::name> Name{this};

  std::function<void()> onTimer;

  // Whether the timer will tick (on, with an interval above 0).
  bool running() const { return enabled_ && interval_ > 0; }
  Form* form() const { return form_; }

  void tick();  // internal: the interval has passed

  struct Impl;

 private:
  friend void advanceTime(int ms);
  friend void useVirtualTime(bool on);
  friend void stopTimersOf(Form* f);
  void restart();
  void stop();
  Form* form_;
  QString name_;
  int interval_ = 0;
  bool enabled_ = false;
  bool inHandler_ = false;
  std::unique_ptr<Impl> d_;
};

// ---- Virtual time (tests) ------------------------------------------------------
// Switches every timer made from now on (and every running one) to virtual
// time: nothing ticks until advanceTime.
void useVirtualTime(bool on);
bool virtualTime();
// Moves virtual time forward by ms; due timers tick in order of their due
// time (ties: the one switched on first), each in its handler's boundary.
void advanceTime(int ms);
// Milliseconds of virtual time passed since it was switched on.
long long virtualNow();

}  // namespace platform
