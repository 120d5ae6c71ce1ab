#pragma once

#include "core/Mono.h"

namespace veltrana {

// The rabbit head: in its place, taken.
class ZerlHead final : public Mono {
 public:
  ZerlHead() : Mono("ZerlHead", "ZERL_HEAD") {}
};

}  // namespace veltrana
