#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her shampoo: in its place, taken.
class Shampoo1 final : public Mono {
 public:
  Shampoo1() : Mono("Shampoo1", "SHAMPOO_1") {}
};

}  // namespace veltrana
