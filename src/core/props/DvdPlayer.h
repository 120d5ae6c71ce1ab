#pragma once

#include "core/Mono.h"

namespace veltrana {

// The DVD player: unpowered, on, cord missed, cord plugged in, tray open.
class DvdPlayer final : public Mono {
 public:
  DvdPlayer() : Mono("DvdPlayer", "DVD_PLAYER") {}
};

}  // namespace veltrana
