/*
 * Hands the final yes to the scene's resetGameData with the decisive sound and no close call of
 * its own; no closes the popup without a reset.
 */
#include "screens/ResetKakuninPop2.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

ResetKakuninPop2::ResetKakuninPop2() : TitlePop("ResetKakuninPop2", false) {}

void ResetKakuninPop2::wire() {
  tap("yes_btn", &ResetKakuninPop2::_yes_btn);
  tap("no_btn", &ResetKakuninPop2::_no_btn);
}

void ResetKakuninPop2::_yes_btn() {
  Main::sentakuSound.play(Main::soundTransform100);
  scene_->resetGameData();
}

void ResetKakuninPop2::_no_btn() {
  clickSound();
  closeSound();
  scene_->closeResetKakuninPop2();
}

}  // namespace veltrana
