#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The rabbit head: in its place, taken.
class ZerlHead final : public Mono {
 public:
  ZerlHead() : Mono("ZerlHead", storyflag::ZERL_HEAD.key) {}
};

}  // namespace veltrana
