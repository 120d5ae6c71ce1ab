#pragma once

#include "core/Mono.h"

namespace veltrana {

// The pen stand: scissors in it, scissors taken, a later state.
class PenStand final : public Mono {
 public:
  PenStand() : Mono("PenStand", "PENSTAND") {}
};

}  // namespace veltrana
