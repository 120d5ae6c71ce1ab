/*
 * Stops itself hidden on frame 1; frame 2 shows it and does not stop it.
 */
#include "screens/effects/Symbol46.h"

namespace veltrana {

Symbol46::Symbol46() : rt::MovieClip(SYMBOL) {
  addFrameScript(1, [this] {
    stop();
    visible = false;
  });
  addFrameScript(2, [this] { visible = true; });
}

}  // namespace veltrana
