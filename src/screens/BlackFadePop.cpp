/*
 * Plays a fade whose dark frame stops the clip, advances the scene and then asks to be closed,
 * which starts the clearing half.
 */
#include "screens/BlackFadePop.h"

#include "screens/PopupScene.h"

namespace veltrana {

BlackFadePop::BlackFadePop() : PopClip("BlackFadePop") {
  holdOnFirstFrame(true);
  addFrameScript(DARK_FRAME, [this] { atFullBlack(); });
  addFrameScript(END_FRAME, [this] { park(); });
}

void BlackFadePop::_start(PopupScene& scene) { scene_ = &scene; }

void BlackFadePop::_open() {
  showAtOrigin();
  gotoAndPlay("OPEN");
}

void BlackFadePop::_close() { gotoAndPlay("CLOSE"); }

void BlackFadePop::atFullBlack() {
  stop();
  stat = 2;
  if (!scene_) return;
  // The story advances while the screen is still black, before the clearing is requested.
  scene_->toNext();
  scene_->closeBlackFadePop();
}

void BlackFadePop::_remove() {
  stop();
  park();
}

}  // namespace veltrana
