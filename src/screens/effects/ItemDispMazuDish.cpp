/*
 * Sounds on frame 1, while the picture is still hidden, and stops on 12.
 */
#include "screens/effects/ItemDispMazuDish.h"

#include "core/Main.h"

namespace veltrana {

ItemDispMazuDish::ItemDispMazuDish()
    : OneShotEffect(SYMBOL, 12, {&Main::itemDispSound, &Main::soundTransform100, {1}}) {}

}  // namespace veltrana
