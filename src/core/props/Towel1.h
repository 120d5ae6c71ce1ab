#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her towel: in its place, taken.
class Towel1 final : public Mono {
 public:
  Towel1() : Mono("Towel1", "TOWEL_1") {}
};

}  // namespace veltrana
