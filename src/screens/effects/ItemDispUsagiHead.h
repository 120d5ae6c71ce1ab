#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// Shows the rabbit head found, without a sound of its own.
class ItemDispUsagiHead final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "アイテム表示演出_うさぎあたま_132";
  ItemDispUsagiHead();
};

}  // namespace veltrana
