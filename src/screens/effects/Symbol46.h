#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

// Waits hidden and still until something plays it from its frame 2.
class Symbol46 final : public rt::MovieClip {
 public:
  static constexpr const char* SYMBOL = "シンボル46_464";
  Symbol46();
};

}  // namespace veltrana
