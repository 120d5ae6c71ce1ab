#pragma once

#include "core/Mono.h"

namespace veltrana {

// The planter: in its place, at the railing.
class Planter final : public Mono {
 public:
  Planter() : Mono("Planter", "PLANTER") {}
};

}  // namespace veltrana
