#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her shampoo: in its place, taken.
class Shampoo1 final : public Mono {
 public:
  Shampoo1() : Mono("Shampoo1", storyflag::SHAMPOO_1.key) {}
};

}  // namespace veltrana
