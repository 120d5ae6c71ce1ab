#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The middle drawer: shut, open.
class Chest2 final : public Mono {
 public:
  Chest2() : Mono("Chest2", storyflag::CHEST2.key) {}
};

}  // namespace veltrana
