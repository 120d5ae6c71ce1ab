#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The intercom on the wall, as a room holds it in interphone_mc.
class Interphone_S final : public Mono {
 public:
  Interphone_S() : Mono("Interphone_S", storyflag::INTERPHONE.key) {}
};

}  // namespace veltrana
