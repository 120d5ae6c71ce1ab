#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her small box: shut, open with the key, open and empty.
class ZerlKobako final : public Mono {
 public:
  ZerlKobako() : Mono("ZerlKobako", storyflag::ZERL_KOBAKO.key) {}
};

}  // namespace veltrana
