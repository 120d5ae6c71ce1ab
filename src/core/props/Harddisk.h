#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The metal box: shut, lid off, magnet taken.
class Harddisk final : public Mono {
 public:
  Harddisk() : Mono("Harddisk", storyflag::HARDDISK.key) {}
};

}  // namespace veltrana
