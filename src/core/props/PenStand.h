#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The pen stand: scissors in it, scissors taken, a later state.
class PenStand final : public Mono {
 public:
  PenStand() : Mono("PenStand", storyflag::PENSTAND.key) {}
};

}  // namespace veltrana
