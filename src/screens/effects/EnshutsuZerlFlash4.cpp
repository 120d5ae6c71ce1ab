/*
 * Builds a silent effect that holds its picture from frame 133.
 */
#include "screens/effects/EnshutsuZerlFlash4.h"

namespace veltrana {

EnshutsuZerlFlash4::EnshutsuZerlFlash4() : OneShotEffect(SYMBOL, 133) {}

}  // namespace veltrana
