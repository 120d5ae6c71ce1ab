#pragma once

#include "core/Mono.h"

namespace veltrana {

// The middle drawer: shut, open.
class Chest2 final : public Mono {
 public:
  Chest2() : Mono("Chest2", "CHEST2") {}
};

}  // namespace veltrana
