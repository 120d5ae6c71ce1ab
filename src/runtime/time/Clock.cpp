/*
 * Reads the platform clocks as milliseconds: wall time cut to whole ones, elapsed time with its
 * fraction kept.
 */
#include "runtime/time/Clock.h"

namespace rt {

double RealClock::now() const {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double RealClock::sinceStart() const {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now() - start_).count();
}

}  // namespace rt
