#pragma once

#include "core/Bg.h"

namespace veltrana {

// The first look at the intercom's monitor: a popup that plays by itself and, at its end, hands over to
// the time-attack card with the tense track.
class Sec1Bg20 : public Bg {
 public:
  static constexpr int END_FRAME = 132;

  Sec1Bg20();

 private:
  void monitorSeen();
};

}  // namespace veltrana
