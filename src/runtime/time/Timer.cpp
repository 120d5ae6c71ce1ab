/*
 * Keeps a timer's due time and its place in the runtime's scheduler, which calls fire() once that
 * time has come. start() registers the timer; stop() and the destructor take it off, since the
 * scheduler holds a plain pointer.
 */
#include "runtime/time/Timer.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delay_(std::max(delayMs, 0.0)), repeat_(std::max(repeatCount, 0)) {}

Timer::~Timer() {
  if (running_ && Runtime::exists()) Runtime::current().timers().remove(this);
}

void Timer::start() {
  if (running_ || !Runtime::exists()) return;
  running_ = true;
  due_ = Runtime::current().clock().sinceStart() + delay_;
  Runtime::current().timers().add(this);
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  if (Runtime::exists()) Runtime::current().timers().remove(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::setDelay(double ms) {
  delay_ = std::max(ms, 0.0);
  if (running_ && Runtime::exists()) due_ = Runtime::current().clock().sinceStart() + delay_;
}

// With delay 100 and due 200, firing at 210 makes the next due time 300, but firing at 350 makes
// it 450.
void Timer::fire(double now) {
  ++count_;
  // Missed periods are dropped rather than delivered in a burst.
  due_ = due_ + delay_ > now ? due_ + delay_ : now + delay_;
  TimerEvent tick(TimerEvent::TIMER);
  dispatchEvent(tick);
  // A TIMER handler may have stopped the timer, and then no completion is sent.
  if (repeat_ > 0 && count_ >= repeat_ && running_) {
    stop();
    TimerEvent done(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(done);
  }
}

std::shared_ptr<Timer> setTimeout(std::function<void()> fn, double ms) {
  auto timer = std::make_shared<Timer>(ms, 1);
  timer->addEventListener(TimerEvent::TIMER, [fn = std::move(fn)](Event&) { fn(); });
  timer->start();
  return timer;
}

}  // namespace rt
