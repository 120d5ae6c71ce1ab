#pragma once

#include <string_view>

#include "runtime/display/MovieClip.h"

namespace veltrana {

// The tap layer of a view (or a room picture in a novel frame): the invisible tap areas tap0 to tap8 and,
// in some rooms, the intercom prop interphone_mc. It does nothing by itself.
class Room : public rt::MovieClip {
 public:
  static constexpr int TAP_NUM = 9;

  explicit Room(std::string_view symbol) : rt::MovieClip(symbol) {}

  // Tap area j, or nullptr when the room has none of that number.
  rt::DisplayObject* tap(int j) const;
};

}  // namespace veltrana
