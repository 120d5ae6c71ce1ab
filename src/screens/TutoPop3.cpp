/*
 * A tap on the close button sounds the click, then the title scene does the closing.
 */
#include "screens/TutoPop3.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

TutoPop3::TutoPop3() : TitlePop("TutoPop3", true) {}

void TutoPop3::wire() {
  tap("close_btn", &TutoPop3::_close_btn);
}

void TutoPop3::_close_btn() {
  clickSound();
  scene_->closeTutoPop3();
}

}  // namespace veltrana
