/*
 * Counts loops in cnt: frame 22 jumps back until two repeats are done, and frames 1 and 2 reset
 * the count.
 */
#include "screens/SaveMark.h"

namespace veltrana {

SaveMark::SaveMark() : rt::MovieClip("SaveMark") {
  addFrameScript(1, [this] {
    stop();
    visible = false;
    cnt = 0;
  });
  addFrameScript(2, [this] {
    visible = true;
    cnt = 0;
  });
  addFrameScript(LOOP_FRAME, [this] {
    if (cnt >= REPEATS) return;
    ++cnt;
    gotoAndPlay(LOOP_BACK_TO);
  });
}

}  // namespace veltrana
