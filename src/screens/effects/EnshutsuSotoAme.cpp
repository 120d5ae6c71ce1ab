/*
 * Builds a silent effect that holds its picture from frame 47.
 */
#include "screens/effects/EnshutsuSotoAme.h"

namespace veltrana {

EnshutsuSotoAme::EnshutsuSotoAme() : OneShotEffect(SYMBOL, 47) {}

}  // namespace veltrana
