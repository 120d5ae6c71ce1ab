/*
 * Starts the reset chain: yes opens the next question, then closes this one without the close
 * sound; no plays it and closes.
 */
#include "screens/ResetPop.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

ResetPop::ResetPop() : TitlePop("ResetPop", false) {}

void ResetPop::wire() {
  tap("yes_btn", &ResetPop::_yes_btn);
  tap("no_btn", &ResetPop::_no_btn);
}

void ResetPop::_yes_btn() {
  clickSound();
  scene_->openResetKakuninPop();
  scene_->closeResetPop();
}

void ResetPop::_no_btn() {
  clickSound();
  closeSound();
  scene_->closeResetPop();
}

}  // namespace veltrana
