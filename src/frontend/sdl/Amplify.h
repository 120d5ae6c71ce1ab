#pragma once

#include <SDL.h>

#include <cstddef>

namespace frontend {

// Multiplies 16-bit samples by `gain`, clipping at the sample limits (how gains above 1 sound louder).
void amplify(Sint16* samples, std::size_t count, float gain);

}  // namespace frontend
