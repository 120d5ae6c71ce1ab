/*
 * Plays the click sound and hands closing to the scene. _start must run before a tap can arrive,
 * since the handler uses the scene pointer it stores.
 */
#include "screens/TutoPop.h"

#include "core/Main.h"
#include "screens/PopupScene.h"

namespace veltrana {

TutoPop::TutoPop() : FadePop("TutoPop", 0) {}

void TutoPop::_start(PopupScene& scene) {
  scene_ = &scene;
  onTap("close_btn", this, &TutoPop::_close_btn);
}

void TutoPop::_open(int) { beginOpen(); }

void TutoPop::_close_btn() {
  Main::clickSound.play(Main::clickSoundTransform);
  scene_->closeTutoPop();
}

void TutoPop::dropListeners() { dropTaps("close_btn"); }

}  // namespace veltrana
