/*
 * Uses alpha 0 rather than visible, which would also end the touches.
 */
#include "screens/effects/TapArea.h"

namespace veltrana {

TapArea::TapArea() : rt::MovieClip(SYMBOL) {
  addFrameScript(1, [this] { alpha = 0; });
}

}  // namespace veltrana
