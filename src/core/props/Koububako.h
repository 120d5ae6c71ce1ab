#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// The tool box: shut, open, emptied. (The class and its flag are spelled differently.)
class Koububako final : public Mono {
 public:
  Koububako() : Mono("Koububako", storyflag::KOUGUBAKO.key) {}
};

}  // namespace veltrana
