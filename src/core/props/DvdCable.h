#pragma once

#include "core/Mono.h"

namespace veltrana {

// The DVD player's cord: not found, found.
class DvdCable final : public Mono {
 public:
  DvdCable() : Mono("DvdCable", "DVD_CABLE") {}
};

}  // namespace veltrana
