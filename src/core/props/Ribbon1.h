#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her ribbon: in its place, taken.
class Ribbon1 final : public Mono {
 public:
  Ribbon1() : Mono("Ribbon1", storyflag::RIBBON_1.key) {}
};

}  // namespace veltrana
