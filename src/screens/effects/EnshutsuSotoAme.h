/*
 * Ties a library symbol to an effect that plays through once and stops.
 */
#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// Rain outside.
class EnshutsuSotoAme final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "演出_外_雨_222";
  EnshutsuSotoAme();
};

}  // namespace veltrana
