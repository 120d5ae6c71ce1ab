/*
 * Wires the close button to a click sound and leaves the closing itself to the title scene.
 */
#include "screens/TutoPop2.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

TutoPop2::TutoPop2() : TitlePop("TutoPop2", true) {}

void TutoPop2::wire() {
  tap("close_btn", &TutoPop2::_close_btn);
}

void TutoPop2::_close_btn() {
  clickSound();
  scene_->closeTutoPop2();
}

}  // namespace veltrana
