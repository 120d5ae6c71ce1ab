/*
 * Switches visibility by frame script, so a replay from frame 1 hides it again until frame 2.
 */
#include "story/chapter01/InterphoneEffect.h"

namespace veltrana {

InterphoneEffect::InterphoneEffect() : Room(SYMBOL) {
  addFrameScript(1, [this] { visible = false; });
  addFrameScript(2, [this] { visible = true; });
  addFrameScript(LAST_FRAME, [this] { stop(); });
}

}  // namespace veltrana
