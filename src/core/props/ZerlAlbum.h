#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her photo album: shut, opened.
class ZerlAlbum final : public Mono {
 public:
  ZerlAlbum() : Mono("ZerlAlbum", "ZERL_ALBUM") {}
};

}  // namespace veltrana
