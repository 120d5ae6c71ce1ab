#pragma once

#include "core/Mono.h"

namespace veltrana {

// The bottom drawer: shut, open.
class Chest3 final : public Mono {
 public:
  Chest3() : Mono("Chest3", "CHEST3") {}
};

}  // namespace veltrana
