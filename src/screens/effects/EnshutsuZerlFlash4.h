#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// The former girlfriend flashing up in chapter 4.
class EnshutsuZerlFlash4 final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "演出_ヴェルカ4章フラッシュ_352";
  EnshutsuZerlFlash4();
};

}  // namespace veltrana
