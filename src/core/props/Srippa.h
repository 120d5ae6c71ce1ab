#pragma once

#include "core/Mono.h"

namespace veltrana {

// The slippers: not worn, worn.
class Srippa final : public Mono {
 public:
  Srippa() : Mono("Srippa", "SRIPPA") {}
};

}  // namespace veltrana
