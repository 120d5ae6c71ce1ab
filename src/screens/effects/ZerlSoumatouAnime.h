#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// The memories of the former girlfriend flashing past, one sound for each.
class ZerlSoumatouAnime final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "ヴェルカ思い出走馬灯アニメーション_178";
  ZerlSoumatouAnime();
};

}  // namespace veltrana
