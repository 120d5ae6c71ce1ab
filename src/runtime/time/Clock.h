#pragma once

#include <chrono>

namespace rt {

// Wall time (milliseconds since the epoch) and a steady counter since start (milliseconds) that a change
// of the system time cannot skew.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  virtual double sinceStart() const = 0;
};

class RealClock : public Clock {
 public:
  double now() const override;
  double sinceStart() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when told: the headless driver advances it by a frame's length before each frame.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double wallStart = 1'800'000'000'000.0) : wall_(wallStart) {}
  double now() const override { return wall_ + elapsed_; }
  double sinceStart() const override { return elapsed_; }
  void advance(double ms) { elapsed_ += ms > 0 ? ms : 0; }

 private:
  double wall_;
  double elapsed_ = 0;
};

}  // namespace rt
