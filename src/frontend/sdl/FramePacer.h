#pragma once

namespace frontend {

// When the next frame is due at the game's frame rate. Time is in milliseconds of a steady counter. A frame
// that comes late starts a new schedule instead of a burst of frames to catch up.
class FramePacer {
 public:
  // How long to wait for events while the frame rate is 0 (background: no frames, events still arrive).
  static constexpr double kIdlePollMs = 50;

  // Whether the next frame (or pump of events) should run now.
  bool due(double nowMs) const;
  // A frame ran (or, at rate 0, events were pumped) at `nowMs`.
  void ran(double nowMs, int fps);
  // How long the loop may sleep before it has something to do; 0 when a frame is due.
  double waitMs(double nowMs, int fps) const;

 private:
  static double periodMs(int fps);

  double next_ = 0;
  bool started_ = false;
};

}  // namespace frontend
