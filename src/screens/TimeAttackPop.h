#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class PopupScene;

// The card before a timed puzzle's clock starts: opens from "OPEN" to frame 12 and holds; a tap on the held
// card has the play screen start the countdown and close the card, which ends at frame 23.
class TimeAttackPop : public PopClip {
 public:
  static constexpr int HOLD_FRAME = 12;
  static constexpr int END_FRAME = 23;

  TimeAttackPop();

  void _start(PopupScene& scene);
  // Card 1 to 4: the picture of the inner clip `_in`.
  void _open(int frameNo);
  void _close();
  void _remove();
  void _tap();

 private:
  PopupScene* scene_ = nullptr;
};

}  // namespace veltrana
