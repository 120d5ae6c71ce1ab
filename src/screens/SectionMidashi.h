#pragma once

#include <string_view>

#include "runtime/display/MovieClip.h"

namespace veltrana {

// One heading line of the retry list over the library symbol of the same name; hidden until it is given a text.
class SectionMidashi : public rt::MovieClip {
 public:
  SectionMidashi();
  // Shows the heading as plain text.
  void _set(std::string_view heading);
};

}  // namespace veltrana
