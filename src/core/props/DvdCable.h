#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The DVD player's cord: not found, found.
class DvdCable final : public Mono {
 public:
  DvdCable() : Mono("DvdCable", storyflag::DVD_CABLE.key) {}
};

}  // namespace veltrana
