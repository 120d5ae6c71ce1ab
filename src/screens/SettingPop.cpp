/*
 * Turns taps in the settings popup into changes of Main's sound flags and text speed. Each handler
 * writes the new value to Main, has Main apply it and then calls redraw, which derives the button
 * frames from Main again, so the popup keeps no copy of the settings. _start must come before
 * _open, as redraw reads through main_.
 */
#include "screens/SettingPop.h"

#include <utility>

#include "core/GameShell.h"
#include "core/Main.h"
#include "screens/SettingOwner.h"

namespace veltrana {

namespace {
// One table serves both _start and dropListeners, so a button added here is also released.
const std::pair<const char*, void (SettingPop::*)()> kButtons[] = {
    {"bgm_btn", &SettingPop::_bgm_btn},   {"se_btn", &SettingPop::_se_btn},       {"late_btn", &SettingPop::_late_btn},
    {"fast_btn", &SettingPop::_fast_btn}, {"close_btn", &SettingPop::_close_btn},
};
}

SettingPop::SettingPop() : FadePop("SettingPop", FADE_STEP) {}

void SettingPop::_start(SettingOwner& scene, Main& main, GameShell& shell) {
  scene_ = &scene;
  main_ = &main;
  shell_ = &shell;
  for (const auto& [button, handler] : kButtons) onTap(button, this, handler);
}

void SettingPop::_open() {
  if (beginOpen()) redraw();
}

void SettingPop::redraw() {
  // Frame 1 stands for sound on, frame 2 for off: the flag is 0 while sound is allowed.
  if (auto* b = clipPart("bgm_btn")) b->gotoAndStop(main_->soundNgBGM == 0 ? 1 : 2);
  if (auto* b = clipPart("se_btn")) b->gotoAndStop(main_->soundNgSE == 0 ? 1 : 2);
  // Frames count from 1, so speeds 0, 1 and 2 show frames 1, 2 and 3.
  if (auto* b = clipPart("textSpeed_btn")) b->gotoAndStop(main_->textSpeed + 1);
  setShown("fast_btn", main_->textSpeed < TEXT_SPEED_MAX);
  setShown("late_btn", main_->textSpeed > 0);
}

void SettingPop::_bgm_btn() {
  Main::clickSound.play(Main::clickSoundTransform);
  main_->soundNgBGM = main_->soundNgBGM == 0 ? 1 : 0;
  main_->soundSetBGM();
  redraw();
}

void SettingPop::_se_btn() {
  // The click still sounds at the volume of the old setting.
  Main::clickSound.play(Main::clickSoundTransform);
  main_->soundNgSE = main_->soundNgSE == 0 ? 1 : 0;
  main_->soundSetSE();
  redraw();
}

void SettingPop::stepTextSpeed(int step) {
  const int speed = main_->textSpeed + step;
  // At speed 2 a step of 1 gives 3 and returns before the click, leaving everything as it was.
  if (speed < 0 || speed > TEXT_SPEED_MAX) return;
  Main::clickSound.play(Main::clickSoundTransform);
  main_->textSpeed = speed;
  main_->setTextSpeed();
  redraw();
}

void SettingPop::_late_btn() { stepTextSpeed(-1); }
void SettingPop::_fast_btn() { stepTextSpeed(1); }

void SettingPop::_close_btn() {
  // In any state but 2 the tap is dropped, with no sound and no call to the owner.
  if (stat != 2) return;
  if (auto* b = clipPart("close_btn")) b->gotoAndPlay("TAP");
  Main::clickSound.play(Main::clickSoundTransform);
  scene_->closeSettingPop();
}

void SettingPop::fullyOpened() {
  if (auto* icon = part("icon2"))
    shell_->setAd(GameShell::AD_ICON2, icon->x, icon->y, icon->width(), icon->height(), ICON_RELOAD_SEC);
  shell_->startAd(GameShell::AD_ICON2);
}

void SettingPop::closing() {
  // shell_ is null until _start has run.
  if (shell_) shell_->stopAd(GameShell::AD_ICON2);
}

void SettingPop::dropListeners() {
  for (const auto& [button, handler] : kButtons) dropTaps(button);
}

}  // namespace veltrana
