#pragma once

#include <memory>
#include <vector>

namespace rt {

class Clock;
class Timer;

// Running timers of the process, fired in order of their due time.
class Timers {
 public:
  void add(Timer* timer);
  void remove(Timer* timer);
  // Fires every timer that fell due by `now`, each at most once.
  void fireDue(double now);
  bool empty() const { return timers_.empty(); }

 private:
  std::vector<Timer*> timers_;
};

}  // namespace rt
