#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her rubbish bag: untouched, gone through.
class ZerlGomibukuro final : public Mono {
 public:
  ZerlGomibukuro() : Mono("ZerlGomibukuro", storyflag::ZERL_GOMIBUKURO.key) {}
};

}  // namespace veltrana
