#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class PopupScene;

// Played when a timed puzzle is solved: runs from "OPEN" to frame 32, asks to be closed there and ends at
// frame 64. A second opening while it runs is ignored, so the countdown board and the room may both ask.
class ClearPop : public PopClip {
 public:
  static constexpr int HOLD_FRAME = 32;
  static constexpr int END_FRAME = 64;

  ClearPop();

  void _start(PopupScene& scene);
  void _open();
  void _close();
  void _remove();

 private:
  PopupScene* scene_ = nullptr;
};

}  // namespace veltrana
