#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her lip cream: in its place, taken.
class LipCream1 final : public Mono {
 public:
  LipCream1() : Mono("LipCream1", storyflag::LIP_CREAM_1.key) {}
};

}  // namespace veltrana
