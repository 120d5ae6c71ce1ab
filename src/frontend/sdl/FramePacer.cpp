#include "frontend/sdl/FramePacer.h"

#include <algorithm>

namespace frontend {

double FramePacer::periodMs(int fps) { return fps > 0 ? 1000.0 / fps : kIdlePollMs; }

bool FramePacer::due(double nowMs) const { return !started_ || nowMs >= next_; }

void FramePacer::ran(double nowMs, int fps) {
  const double period = periodMs(fps);
  // On schedule: keep the cadence exact. Late by a whole period or more (a stall, a rate change): start over.
  next_ = started_ && nowMs - next_ < period ? next_ + period : nowMs + period;
  started_ = true;
}

double FramePacer::waitMs(double nowMs, int fps) const {
  if (due(nowMs)) return 0;
  return std::min(next_ - nowMs, periodMs(fps));
}

}  // namespace frontend
