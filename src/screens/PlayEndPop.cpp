/*
 * Asks a yes/no question in one of two layouts, placing an ad over ad_dummy when sinsaCheck
 * passes. The ad is set up in _open, started once the popup is fully open and stopped when it
 * closes. _start has to come first, since _open and both buttons use the references it keeps.
 */
#include "screens/PlayEndPop.h"

#include "core/GameShell.h"
#include "core/Main.h"
#include "runtime/text/TextField.h"
#include "screens/PopupScene.h"

namespace veltrana {

PlayEndPop::PlayEndPop() : FadePop("PlayEndPop", FADE_STEP) { stop(); }

void PlayEndPop::_start(PopupScene& scene, GameShell& shell) {
  scene_ = &scene;
  shell_ = &shell;
  onTap("yes_btn", this, &PlayEndPop::_yes_btn);
  onTap("no_btn", this, &PlayEndPop::_no_btn);
}

void PlayEndPop::_open(int autoModeFlg) {
  // A refused opening leaves frame, ad and question as they were.
  if (!beginOpen()) return;
  if (!shell_->sinsaCheck()) {
    gotoAndStop(2);
  } else {
    gotoAndStop(1);
    if (auto* d = part("ad_dummy"))
      shell_->setAd(GameShell::AD_300_250, d->x, d->y, d->width(), d->height(), AD_RELOAD_SEC);
  }
  if (auto* t = textPart("msg_text")) t->setText(autoModeFlg == 0 ? TITLE_QUESTION : REPLAY_QUESTION);
}

void PlayEndPop::fullyOpened() {
  if (!shell_->sinsaCheck()) return;
  shell_->stopAd(GameShell::AD_450_375);
  shell_->startAd(GameShell::AD_300_250);
}

void PlayEndPop::closing() {
  // shell_ is null until _start, and closing may be called before that.
  if (shell_) shell_->stopAd(GameShell::AD_300_250);
}

void PlayEndPop::_yes_btn() {
  Main::sentakuSound.play(Main::soundTransform100);
  scene_->toTitle();
}

void PlayEndPop::_no_btn() {
  Main::clickSound.play(Main::clickSoundTransform);
  scene_->closePlayEndPop();
}

void PlayEndPop::dropListeners() {
  dropTaps("yes_btn");
  dropTaps("no_btn");
}

}  // namespace veltrana
