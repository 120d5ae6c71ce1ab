#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The bottom drawer: shut, open.
class Chest3 final : public Mono {
 public:
  Chest3() : Mono("Chest3", storyflag::CHEST3.key) {}
};

}  // namespace veltrana
