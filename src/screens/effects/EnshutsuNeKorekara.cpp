/*
 * Sounds the tear on frame 35 and stops on frame 250.
 */
#include "screens/effects/EnshutsuNeKorekara.h"

#include "core/Main.h"

namespace veltrana {

EnshutsuNeKorekara::EnshutsuNeKorekara()
    : OneShotEffect(SYMBOL, 250, {&Main::tearDropSound, &Main::soundTransform150, {35}}) {}

}  // namespace veltrana
