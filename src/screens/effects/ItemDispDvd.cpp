/*
 * Sounds on frame 2, just as the picture appears, and stops on 12.
 */
#include "screens/effects/ItemDispDvd.h"

#include "core/Main.h"

namespace veltrana {

ItemDispDvd::ItemDispDvd() : OneShotEffect(SYMBOL, 12, {&Main::itemDispSound, &Main::soundTransform100, {2}}) {}

}  // namespace veltrana
