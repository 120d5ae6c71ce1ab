#pragma once

#include "core/Mono.h"

namespace veltrana {

// The intercom on the wall, as a room holds it in interphone_mc.
class Interphone_S final : public Mono {
 public:
  Interphone_S() : Mono("Interphone_S", "INTERPHONE") {}
};

}  // namespace veltrana
