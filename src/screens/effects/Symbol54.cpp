/*
 * Turns off the clip's own touches once frame 1 runs.
 */
#include "screens/effects/Symbol54.h"

namespace veltrana {

Symbol54::Symbol54() : rt::MovieClip(SYMBOL) {
  addFrameScript(1, [this] { mouseEnabled = false; });
}

}  // namespace veltrana
