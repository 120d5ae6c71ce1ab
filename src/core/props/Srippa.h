#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The slippers: not worn, worn.
class Srippa final : public Mono {
 public:
  Srippa() : Mono("Srippa", storyflag::SRIPPA.key) {}
};

}  // namespace veltrana
