#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class PopupScene;

// Turns a page under a black screen: darkens from "OPEN" to frame 34, advances the story there and clears
// from "CLOSE" to frame 64. stat stays 2 through the clearing, so the fade counts as active until it ends.
class BlackFadePop : public PopClip {
 public:
  static constexpr int DARK_FRAME = 34;
  static constexpr int END_FRAME = 64;

  BlackFadePop();

  void _start(PopupScene& scene);
  // From any state: a fade asked for while this one clears is turned straight into the clearing.
  void _open();
  void _close();
  void _remove();

 private:
  void atFullBlack();

  PopupScene* scene_ = nullptr;
};

}  // namespace veltrana
