#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her lip cream: in its place, taken.
class LipCream1 final : public Mono {
 public:
  LipCream1() : Mono("LipCream1", "LIP_CREAM_1") {}
};

}  // namespace veltrana
