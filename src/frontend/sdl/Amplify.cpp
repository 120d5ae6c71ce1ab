/*
 * Scales samples in place, clamping before the conversion, because a product such as 40000 does
 * not fit in Sint16.
 */
#include "frontend/sdl/Amplify.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void amplify(Sint16* samples, std::size_t count, float gain) {
  for (std::size_t i = 0; i < count; ++i) {
    const float louder = static_cast<float>(samples[i]) * gain;
    samples[i] = static_cast<Sint16>(std::lround(std::clamp(louder, -32768.0f, 32767.0f)));
  }
}

}  // namespace frontend
