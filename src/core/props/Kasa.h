#pragma once

#include "core/Mono.h"

namespace veltrana {

// The umbrella: in its place, taken.
class Kasa final : public Mono {
 public:
  Kasa() : Mono("Kasa", "KASA") {}
};

}  // namespace veltrana
