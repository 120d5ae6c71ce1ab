#pragma once

#include <functional>
#include <memory>

#include "runtime/display/EventDispatcher.h"

namespace rt {

class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  using Event::Event;
};

// A repeating timer (repeatCount 0: for ever) that fires TIMER events from the frame's first step.
// It fires at most once per step, so a long pause delivers one event, not a burst.
class Timer : public EventDispatcher {
 public:
  Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  void setDelay(double ms);
  int repeatCount() const { return repeat_; }

  // Called by the scheduler when the timer falls due.
  void fire(double now);
  double due() const { return due_; }

 private:
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
};

// One-shot call after `ms`; the returned handle cancels it when dropped or reset.
std::shared_ptr<Timer> setTimeout(std::function<void()> fn, double ms);

}  // namespace rt
