#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The anime DVD case: on the shelf, taken.
class AnimeDvd final : public Mono {
 public:
  AnimeDvd() : Mono("AnimeDvd", storyflag::ANIME_DVD.key) {}
};

}  // namespace veltrana
