/*
 * Opens and closes the messenger popup and passes messages on to the phone body inside it. The
 * state moves from both sides: _open and _close set the moving states and start the timeline, and
 * the scripts on frames 14 and 28 set the resting ones. The feed ad follows that state, starting
 * only on a fully open phone and stopping as soon as closing begins. _start has to come first,
 * since it hands over the scene and the shell.
 */
#include "phone/PhonePop.h"

#include "core/GameShell.h"
#include "phone/LanePageHome.h"
#include "phone/LimePro.h"
#include "phone/PhoneScene.h"
#include "phone/Smapho.h"

namespace veltrana {

namespace {
constexpr double kParkedX = 5000;
}

PhonePop::PhonePop() : rt::MovieClip("PhonePop") {
  smapho_ = getChild<Smapho>("smapho");
  addFrameScript(1, [this] {
    stop();
    visible = false;
  });
  addFrameScript(2, [this] { visible = true; });
  addFrameScript(14, [this] { endOpening(); });
  addFrameScript(28, [this] { endClosing(); });
}

std::optional<double> PhonePop::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void PhonePop::_start(PhoneScene* scene, GameShell* main) {
  scene_ = scene;
  main_ = main;
  if (smapho_) smapho_->_start(this);
}

void PhonePop::_remove() {
  if (smapho_) smapho_->_remove();
  _close();
}

// A number of no heroine is refused too: it would ring the button for a message that is not there.
bool PhonePop::_set(int limeNo) {
  const int c = LimePro::getLimeCharaNo(limeNo);
  if (c < 0 || !checkReplied(c)) return false;
  if (!smapho_) return false;
  // Back to the home page first, so that the unread mark setTalk puts there is in view.
  smapho_->closeAllTalkPage();
  smapho_->setTalk(limeNo);
  return true;
}

// No guard: opening an open phone plays its opening again.
void PhonePop::_open() {
  stat = 1;
  // Undoes the parking far to the right that endClosing leaves behind.
  x = 0;
  y = 0;
  visible = true;
  if (smapho_) smapho_->_open();
  gotoAndPlay("OPEN");
}

bool PhonePop::_close() {
  // A phone that is still opening refuses too, so a caller has to look at the result.
  if (stat != 2) return false;
  stat = 3;
  gotoAndPlay("CLOSE");
  stopAd();
  return true;
}

void PhonePop::_clear() {
  if (smapho_) smapho_->_clear();
}

void PhonePop::play_loop() {
  if (stat != 0 && smapho_) smapho_->play_loop();
}

bool PhonePop::checkReplied(int charaNo) const {
  // An unknown number counts as replied, so it never holds up checkAllReplied; _set therefore
  // tests for a negative number itself.
  if (!smapho_ || charaNo < 0 || charaNo >= Smapho::TALK_PAGE_NUM) return true;
  const auto i = static_cast<std::size_t>(charaNo);
  return !(smapho_->talkFlgArray[i] == 1 && smapho_->replyFlgArray[i] == 0);
}

bool PhonePop::checkAllReplied() const { return checkReplied(0) && checkReplied(1); }

void PhonePop::startAd() {
  if (stat != 2 || !main_ || !smapho_) return;
  LanePageHome* home = smapho_->homePage();
  rt::DisplayObject* dummy = home ? home->getChildByName("ad_dummy") : nullptr;
  if (!dummy) return;
  // The placeholder's place is relative to its page, so the phone body's offset is added: a dummy
  // at x 20 in a body at x 50 puts the ad at 70.
  main_->setAd(GameShell::AD_FEED1, dummy->x + smapho_->x, dummy->y + smapho_->y, dummy->width(), dummy->height(),
               FEED_AD_RELOAD_SEC);
  main_->startAd(GameShell::AD_FEED1);
}

void PhonePop::stopAd() {
  if (main_) main_->stopAd(GameShell::AD_FEED1);
}

void PhonePop::loadingEnd() {
  if (smapho_ && smapho_->pageStat == 0) startAd();
}

void PhonePop::endOpening() {
  stop();
  stat = 2;
}

void PhonePop::endClosing() {
  x = kParkedX;
  stat = 0;
  visible = false;
}

}  // namespace veltrana
