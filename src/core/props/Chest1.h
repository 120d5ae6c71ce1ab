#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The top drawer of the cell's chest: shut, open.
class Chest1 final : public Mono {
 public:
  Chest1() : Mono("Chest1", storyflag::CHEST1.key) {}
};

}  // namespace veltrana
