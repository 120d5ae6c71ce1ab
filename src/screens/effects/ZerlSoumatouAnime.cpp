/*
 * Sounds on four frames, 9, 74, 138 and 203, and stops on 241.
 */
#include "screens/effects/ZerlSoumatouAnime.h"

#include "core/Main.h"

namespace veltrana {

ZerlSoumatouAnime::ZerlSoumatouAnime()
    : OneShotEffect(SYMBOL, 241, {&Main::soumatouSound, &Main::soundTransform100, {9, 74, 138, 203}}) {}

}  // namespace veltrana
