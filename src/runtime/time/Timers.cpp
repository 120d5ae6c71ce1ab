#include "runtime/time/Timers.h"

#include <algorithm>

#include "runtime/time/Timer.h"

namespace rt {

void Timers::add(Timer* timer) {
  if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void Timers::remove(Timer* timer) { std::erase(timers_, timer); }

void Timers::fireDue(double now) {
  // Frame steps accumulate floating error; a timer due within a microsecond counts as due.
  constexpr double slack = 1e-3;
  std::vector<Timer*> due;
  for (Timer* t : timers_)
    if (t->due() <= now + slack) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due() < b->due(); });
  std::vector<std::weak_ptr<EventDispatcher>> order;
  for (Timer* t : due) order.push_back(t->weak_from_this());
  for (const auto& weak : order) {
    // A handler may have stopped or dropped a later timer; a dropped one never fires.
    auto held = std::static_pointer_cast<Timer>(weak.lock());
    if (held && held->running()) held->fire(now);
  }
}

}  // namespace rt
