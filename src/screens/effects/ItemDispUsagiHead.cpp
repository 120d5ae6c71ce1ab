/*
 * Passes no sound to the base and stops on frame 12.
 */
#include "screens/effects/ItemDispUsagiHead.h"

namespace veltrana {

ItemDispUsagiHead::ItemDispUsagiHead() : OneShotEffect(SYMBOL, 12) {}

}  // namespace veltrana
