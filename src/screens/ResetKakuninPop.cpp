/*
 * Links the first reset question to the last: yes opens the final one before closing this one,
 * while no closes it with the close sound added.
 */
#include "screens/ResetKakuninPop.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

ResetKakuninPop::ResetKakuninPop() : TitlePop("ResetKakuninPop", false) {}

void ResetKakuninPop::wire() {
  tap("yes_btn", &ResetKakuninPop::_yes_btn);
  tap("no_btn", &ResetKakuninPop::_no_btn);
}

void ResetKakuninPop::_yes_btn() {
  clickSound();
  scene_->openResetKakuninPop2();
  scene_->closeResetKakuninPop();
}

void ResetKakuninPop::_no_btn() {
  clickSound();
  closeSound();
  scene_->closeResetKakuninPop();
}

}  // namespace veltrana
