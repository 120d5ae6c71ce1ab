#pragma once

#include "core/Mono.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Her toothbrush cup: with the brush, brush taken.
class BrushCup final : public Mono {
 public:
  BrushCup() : Mono("BrushCup", storyflag::BRUSH_CUP.key) {}
};

}  // namespace veltrana
