#include "core/props/Key.h"

namespace veltrana {

Key::Key() : Mono("Key", "KEY") {
  // Frame 1 is the empty spot: the key shows only from frame 2 on.
  addFrameScript(1, [this] { visible = false; });
  addFrameScript(2, [this] { visible = true; });
}

}  // namespace veltrana
