#pragma once

#include <cstdint>
#include <vector>

#include "runtime/library/SymbolDef.h"

namespace rt {

// Mono 16-bit samples of a placeholder tone, for backends that need real audio. The same definition always
// gives the same samples; no sample goes beyond the definition's gain.
std::vector<std::int16_t> synthesize(const SoundDef& def, int sampleRate);

}  // namespace rt
