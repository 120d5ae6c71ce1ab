#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The umbrella: in its place, taken.
class Kasa final : public Mono {
 public:
  Kasa() : Mono("Kasa", storyflag::KASA.key) {}
};

}  // namespace veltrana
