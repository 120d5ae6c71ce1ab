/*
 * Finds a room's tap area by composing its child name from the number.
 */
#include "core/Room.h"

#include <string>

namespace veltrana {

rt::DisplayObject* Room::tap(int j) const {
  if (j < 0 || j >= TAP_NUM) return nullptr;
  return getChildByName("tap" + std::to_string(j));
}

}  // namespace veltrana
