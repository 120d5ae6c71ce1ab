/*
 * Plays a clip that pauses at its hold frame, asks the scene to close it and then runs on to the
 * frame that parks it.
 */
#include "screens/ClearPop.h"

#include "screens/PopupScene.h"

namespace veltrana {

ClearPop::ClearPop() : PopClip("ClearPop") {
  holdOnFirstFrame(false);
  addFrameScript(HOLD_FRAME, [this] {
    stop();
    stat = 2;
    if (scene_) scene_->closeClearPop();
  });
  addFrameScript(END_FRAME, [this] { park(); });
}

void ClearPop::_start(PopupScene& scene) { scene_ = &scene; }

void ClearPop::_open() {
  if (stat != 0) return;
  showAtOrigin();
  gotoAndPlay("OPEN");
}

void ClearPop::_close() {
  // Nonzero, so _open does nothing while the closing half plays.
  stat = 3;
  gotoAndPlay("CLOSE");
}

void ClearPop::_remove() {
  stop();
  park();
}

}  // namespace veltrana
