/*
 * Plays the day card from frame 2 to its hold frame, then asks the scene to close it, which parks
 * the card at once.
 */
#include "screens/DayStartPop.h"

#include "core/Main.h"
#include "screens/PopupScene.h"

namespace veltrana {

DayStartPop::DayStartPop() : PopClip("DayStartPop") {
  holdOnFirstFrame(true);
  addFrameScript(SOUND_FRAME, [] { Main::dayStartSound.play(Main::soundTransform100); });
  addFrameScript(HOLD_FRAME, [this] {
    stop();
    // Set before the scene is called, so a close made inside that call is not overwritten with 2.
    stat = 2;
    if (scene_) scene_->closeDayStartPop();
  });
}

void DayStartPop::_start(PopupScene& scene) { scene_ = &scene; }

void DayStartPop::_open(int dayNo) {
  showAtOrigin();
  if (auto* logo = clipPart("logo")) logo->gotoAndStop(dayNo);
  gotoAndPlay(2);
}

void DayStartPop::_close() { park(); }

void DayStartPop::_remove() {
  stop();
  park();
}

}  // namespace veltrana
