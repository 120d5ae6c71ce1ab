#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// The scene of the spoken line, with a tear falling on frame 35.
class EnshutsuNeKorekara final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "演出_ね_これから__434";
  EnshutsuNeKorekara();
};

}  // namespace veltrana
