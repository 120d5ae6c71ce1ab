#pragma once

#include "core/Mono.h"

namespace veltrana {

// Her toothbrush cup: with the brush, brush taken.
class BrushCup final : public Mono {
 public:
  BrushCup() : Mono("BrushCup", "BRUSH_CUP") {}
};

}  // namespace veltrana
