#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// Shows the DVD found; it sounds on its second frame.
class ItemDispDvd final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "アイテム表示演出_DVD_63";
  ItemDispDvd();
};

}  // namespace veltrana
