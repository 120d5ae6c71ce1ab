/*
 * Builds a silent effect that holds its picture from frame 160.
 */
#include "screens/effects/EnshutsuImaTansaku.h"

namespace veltrana {

EnshutsuImaTansaku::EnshutsuImaTansaku() : OneShotEffect(SYMBOL, 160) {}

}  // namespace veltrana
