#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

// A picture that never takes a touch itself, so it does not shield what lies beneath it.
class Symbol54 final : public rt::MovieClip {
 public:
  static constexpr const char* SYMBOL = "シンボル54_576";
  Symbol54();
};

}  // namespace veltrana
