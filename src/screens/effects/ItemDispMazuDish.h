#pragma once

#include "screens/effects/OneShotEffect.h"

namespace veltrana {

// Shows the unappetising dish; unlike the DVD it sounds on its first frame.
class ItemDispMazuDish final : public OneShotEffect {
 public:
  static constexpr const char* SYMBOL = "アイテム表示演出_マズ料理_158";
  ItemDispMazuDish();
};

}  // namespace veltrana
