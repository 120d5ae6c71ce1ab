#pragma once

#include "core/Bg.h"

namespace veltrana {

// Room 1305's last look at the intercom: played from frame 2 when the popup opens; at its last frame it closes
// itself and asks the play screen to go on, which leaves the room for 1306.
class Sec1305Bg20 : public Bg {
 public:
  static constexpr const char* SYMBOL = "Sec1305Bg20";
  static constexpr int END_FRAME = 108;

  Sec1305Bg20();

 private:
  void seen();
};

}  // namespace veltrana
