#pragma once

#include "core/Mono.h"

namespace veltrana {

// The top drawer of the cell's chest: shut, open.
class Chest1 final : public Mono {
 public:
  Chest1() : Mono("Chest1", "CHEST1") {}
};

}  // namespace veltrana
