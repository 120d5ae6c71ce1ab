#pragma once

#include "core/Mono.h"

namespace veltrana {

// The mirror; nothing in the story moves it.
class Mirror1 final : public Mono {
 public:
  Mirror1() : Mono("Mirror1", "MIRROR_1") {}
};

}  // namespace veltrana
