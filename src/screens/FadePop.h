#pragma once

#include <string_view>

#include "screens/PopClip.h"

namespace veltrana {

// A popup that fades in and out in code: 0.1 of opacity a frame for ten frames, the state changing on the
// eleventh. Its owner calls play_loop every frame. stat: 0 closed, 1 fading in, 2 open, 3 fading out.
class FadePop : public PopClip {
 public:
  void play_loop();
  void _close();
  // Ends at once, from any state.
  void _remove();

  // Frames counted in the current fade.
  int cnt = 0;

 protected:
  static constexpr int FADE_FRAMES = 10;
  static constexpr double FADE_STEP = 0.1;

  FadePop(std::string_view symbol, double openingAlpha);
  // The common start of every _open: false, and nothing done, unless the popup is closed.
  bool beginOpen();
  virtual void fullyOpened() {}
  virtual void closing() {}
  virtual void dropListeners() = 0;

 private:
  void fadeIn();
  void fadeOut();

  double openingAlpha_;
};

}  // namespace veltrana
