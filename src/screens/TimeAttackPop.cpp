/*
 * Runs the card as a small state machine on its own timeline. _open plays to the hold frame, whose
 * script sets stat to 2, and only then is a tap passed to the scene; _close plays the way out
 * until the end frame parks the card.
 */
#include "screens/TimeAttackPop.h"

#include "core/Main.h"
#include "screens/PopupScene.h"

namespace veltrana {

TimeAttackPop::TimeAttackPop() : PopClip("TimeAttackPop") {
  holdOnFirstFrame(true);
  addFrameScript(HOLD_FRAME, [this] {
    stop();
    stat = 2;
  });
  addFrameScript(END_FRAME, [this] { park(); });
}

void TimeAttackPop::_start(PopupScene& scene) {
  scene_ = &scene;
  // Removing first keeps a repeated _start from adding a second listener.
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &TimeAttackPop::_tap);
}

void TimeAttackPop::_open(int frameNo) {
  Main::kaihiSound.play(Main::soundTransform100);
  showAtOrigin();
  if (auto* card = clipPart("_in")) card->gotoAndStop(frameNo);
  gotoAndPlay("OPEN");
}

void TimeAttackPop::_tap() {
  if (stat != 2) return;
  // Leaving state 2 before the call makes a further tap return at the check above.
  stat = 3;
  scene_->closeTimeAttackPop();
}

void TimeAttackPop::_close() {
  stat = 3;
  gotoAndPlay("CLOSE");
}

void TimeAttackPop::_remove() {
  stop();
  park();
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

}  // namespace veltrana
