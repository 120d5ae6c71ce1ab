#pragma once

#include "core/Mono.h"

namespace veltrana {

// The anime DVD case: on the shelf, taken.
class AnimeDvd final : public Mono {
 public:
  AnimeDvd() : Mono("AnimeDvd", "ANIME_DVD") {}
};

}  // namespace veltrana
