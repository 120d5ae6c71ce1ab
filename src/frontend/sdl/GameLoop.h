#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/render/StageRenderer.h"
#include "frontend/sdl/DisplayWait.h"
#include "frontend/sdl/EventRouter.h"
#include "frontend/sdl/FramePacer.h"

namespace rt {
class Runtime;
}

namespace frontend {

class Window;

// Runs the game in its window: events, then a frame at the game's rate, then the picture, drawn and presented
// only when it changed (the display tree, the window's size, a web-view panel) or the window lost it, and then
// drawn only where it changed. Between frames it sleeps until the next one is due or an event comes; at frame
// rate 0 it pumps events about every 50 ms. After a quiet sleep it leaves SDL's events unpumped for up to
// kQuietPumpMs: there is nothing new on the display, and a pump reads the connection several times over. What SDL
// keeps to itself may wait that long: a quit it made of a signal that came while the loop was not sleeping (one
// that comes during the sleep ends it).
class GameLoop {
 public:
  static constexpr double kQuietPumpMs = 500;

  GameLoop(rt::Runtime& runtime, Window& window);

  // Until the window closes or the game asks to end, or once `quitAfterDrawn` frames were presented (0: never).
  void run(std::uint64_t quitAfterDrawn = 0);
  // One pass at `nowMs` (steady milliseconds): every pending event, then a frame if one is due, then the
  // picture if it changed. False once the loop should end.
  bool step(double nowMs);
  // Work the first picture does not need (opening the audio device, say): run once it is presented.
  void afterFirstFrame(std::function<void()> task);
  std::uint64_t framesDrawn() const { return drawn_; }
  // The runtime's frame count when the last picture was presented.
  std::uint64_t lastDrawnFrame() const { return lastDrawnFrame_; }
  // When the first picture was presented, on the steady clock every process of the machine shares.
  std::chrono::steady_clock::time_point firstDrawnAt() const { return firstDrawnAt_; }

 private:
  void draw(const StageFit& fit);
  // False when the time passed and nothing came.
  bool sleep(int ms);
  // Every pending event to the game; false when one ends the loop.
  bool pumpEvents(double now);
  static double nowMs();

  rt::Runtime& runtime_;
  Window& window_;
  EventRouter router_;
  DisplayWait displayWait_;
  FramePacer pacer_;
  StageRenderer renderer_;
  std::vector<std::function<void()>> deferred_;
  bool quiet_ = false;  // the last sleep ended with nothing new
  double pumpedAt_ = 0;
  std::uint64_t drawn_ = 0;
  std::uint64_t lastDrawnFrame_ = 0;
  std::chrono::steady_clock::time_point firstDrawnAt_;
};

}  // namespace frontend
