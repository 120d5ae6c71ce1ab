#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class PopupScene;

// The day card that opens chapters 1 to 5: the day's logo, a chime at frame 25, and at frame 172 it asks the
// play screen to close it and start the section. It takes no input.
class DayStartPop : public PopClip {
 public:
  static constexpr int SOUND_FRAME = 25;
  static constexpr int HOLD_FRAME = 172;

  DayStartPop();

  void _start(PopupScene& scene);
  // Day 1 to 5: the frame of `logo`.
  void _open(int dayNo);
  void _close();
  void _remove();

 private:
  PopupScene* scene_ = nullptr;
};

}  // namespace veltrana
