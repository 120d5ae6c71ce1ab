#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her photo album: shut, opened.
class ZerlAlbum final : public Mono {
 public:
  ZerlAlbum() : Mono("ZerlAlbum", storyflag::ZERL_ALBUM.key) {}
};

}  // namespace veltrana
