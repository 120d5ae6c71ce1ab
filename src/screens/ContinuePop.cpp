/*
 * Shows a card that plays to its hold frame and then waits for a tap, with an ad placed on
 * opening, started by frame scripts and stopped on closing.
 */
#include "screens/ContinuePop.h"

#include "core/GameShell.h"
#include "screens/PopupScene.h"

namespace veltrana {

ContinuePop::ContinuePop() : PopClip("ContinuePop") {
  holdOnFirstFrame(true);
  addFrameScript(AD_FRAME, [this] { startAd(); });
  addFrameScript(HOLD_FRAME, [this] {
    stop();
    stat = 2;
    startAd();
  });
}

void ContinuePop::_start(PopupScene& scene, GameShell& shell) {
  scene_ = &scene;
  shell_ = &shell;
  // Dropping the listener first leaves a single registration even when _start runs again.
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ContinuePop::_tap);
}

void ContinuePop::_open() {
  showAtOrigin();
  gotoAndPlay(2);
  // The card has one layout: its ad does not wait for the ad gate.
  if (auto* d = part("ad_dummy"))
    shell_->setAd(GameShell::AD_450_375, d->x, d->y, d->width(), d->height(), AD_RELOAD_SEC);
}

void ContinuePop::startAd() {
  if (shell_) shell_->startAd(GameShell::AD_450_375);
}

void ContinuePop::_tap() {
  // Taps before the hold frame are ignored, since the script there is what sets stat to 2.
  if (stat == 2) scene_->closeContinuePop();
}

void ContinuePop::_close() {
  park();
  if (shell_) shell_->stopAd(GameShell::AD_450_375);
}

void ContinuePop::_remove() {
  stop();
  _close();
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
}

}  // namespace veltrana
