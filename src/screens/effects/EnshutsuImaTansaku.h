#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// The current girlfriend searching the room.
class EnshutsuImaTansaku final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "演出_今カノ探索_210";
  EnshutsuImaTansaku();
};

}  // namespace veltrana
