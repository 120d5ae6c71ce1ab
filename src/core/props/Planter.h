#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The planter: in its place, at the railing.
class Planter final : public Mono {
 public:
  Planter() : Mono("Planter", storyflag::PLANTER.key) {}
};

}  // namespace veltrana
