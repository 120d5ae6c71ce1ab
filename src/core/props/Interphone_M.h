#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The intercom seen up close; the same flag as Interphone_S.
class Interphone_M final : public Mono {
 public:
  Interphone_M() : Mono("Interphone_M", storyflag::INTERPHONE.key) {}
};

}  // namespace veltrana
