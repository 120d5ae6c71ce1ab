#include "core/props/Key.h"

#include "story/StoryFlags.h"

namespace veltrana {

Key::Key() : Mono("Key", storyflag::KEY.key) {
  // Frame 1 is the empty spot: the key shows only from frame 2 on.
  addFrameScript(1, [this] { visible = false; });
  addFrameScript(2, [this] { visible = true; });
}

}  // namespace veltrana
