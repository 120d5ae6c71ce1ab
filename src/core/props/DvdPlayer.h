#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The DVD player: unpowered, on, cord missed, cord plugged in, tray open.
class DvdPlayer final : public Mono {
 public:
  DvdPlayer() : Mono("DvdPlayer", storyflag::DVD_PLAYER.key) {}
};

}  // namespace veltrana
