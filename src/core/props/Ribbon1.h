#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her ribbon: in its place, taken.
class Ribbon1 final : public Mono {
 public:
  Ribbon1() : Mono("Ribbon1", "RIBBON_1") {}
};

}  // namespace veltrana
