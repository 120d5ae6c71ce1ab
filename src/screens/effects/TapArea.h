#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

// The puzzle rooms' invisible tap area: never seen, yet it takes touches, unlike a hidden clip.
class TapArea final : public rt::MovieClip {
 public:
  static constexpr const char* SYMBOL = "タップエリア_8";
  TapArea();
};

}  // namespace veltrana
