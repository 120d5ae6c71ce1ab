#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her towel: in its place, taken.
class Towel1 final : public Mono {
 public:
  Towel1() : Mono("Towel1", storyflag::TOWEL_1.key) {}
};

}  // namespace veltrana
