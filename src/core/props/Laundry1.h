#pragma once

#include "core/Mono.h"

namespace veltrana {

// The laundry; nothing in the story moves it.
class Laundry1 final : public Mono {
 public:
  Laundry1() : Mono("Laundry1", "LAUNDRY_1") {}
};

}  // namespace veltrana
