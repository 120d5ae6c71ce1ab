#include "phone/PhoneBtn.h"

#include <cstdio>

#include "common/MyUtil.h"
#include "phone/PhoneScene.h"

namespace veltrana {

namespace {
constexpr int kShake = 2;
}

PhoneBtn::PhoneBtn() : rt::MovieClip("PhoneBtn") {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(14, [this] { endOpening(); });
  addFrameScript(28, [this] { endClosing(); });
}

// Hidden until a message rings it, whatever the authored placement says.
void PhoneBtn::constructed() {
  rt::MovieClip::constructed();
  visible = false;
}

std::optional<double> PhoneBtn::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

void PhoneBtn::_start(PhoneScene* scene) {
  scene_ = scene;
  restX = x;
  restY = y;
}

// Where the button stands is taken as its rest only while it really rests; a message that arrives while it
// shakes, rises, stands raised or lowers sends it back to the rest it had, so it can never rest up on the phone.
void PhoneBtn::_set() {
  if ((stat == 0 || stat == 1) && !vibFlg_) {
    restX = x;
    restY = y;
  }
  stat = 1;
  visible = true;
  backToRest();
  btnPoint = raisedY();
  dy = static_cast<int>((btnPoint - restY) / MOVE_CNT_MAX);
  vibFlg_ = true;
  vibCnt_ = 0;
  gotoAndStop(1);
}

double PhoneBtn::raisedY() const {
  auto* screen = parent();
  auto* pop = screen ? screen->getChild<rt::DisplayObjectContainer>("phone_pop") : nullptr;
  auto* point = pop ? pop->getChildByName("btn_point") : nullptr;
  if (point) return point->y;
  std::fprintf(stderr, "phone_btn: no phone_pop.btn_point beside it; the button stays where it rests\n");
  return restY;
}

void PhoneBtn::_del() {
  stat = 0;
  visible = false;
  vibFlg_ = false;
  backToRest();
  gotoAndStop(1);  // a run cut short must not finish later and wake the hidden button
}

void PhoneBtn::backToRest() {
  x = restX;
  y = restY;
  moveCnt_ = 0;
}

void PhoneBtn::_tap() {
  if (stat == 1) {
    stat = 2;
    gotoAndPlay("OPEN");
    vibFlg_ = false;
    backToRest();
    if (scene_) scene_->openPhonePop();
  } else if (stat == 3) {
    stat = 4;
    gotoAndPlay("CLOSE");
    if (scene_) scene_->closePhonePop();
  }
}

void PhoneBtn::play_loop() {
  if (vibFlg_) {
    x = restX + MyUtil::xGetRandom(-kShake, kShake);
    y = restY + MyUtil::xGetRandom(-kShake, kShake);
    if (++vibCnt_ >= VIB_CNT_MAX) {
      vibFlg_ = false;
      backToRest();
    }
  }
  if ((stat == 2 || stat == 4) && moveCnt_ < MOVE_CNT_MAX) {
    ++moveCnt_;
    y += stat == 2 ? dy : -dy;
  }
}

void PhoneBtn::endOpening() {
  stop();
  if (stat != 2) return;
  stat = 3;
  y = btnPoint;
  moveCnt_ = 0;
}

void PhoneBtn::endClosing() {
  stat = 1;
  backToRest();
  if (scene_ && scene_->checkPhonePopAllReplied()) _del();
}

}  // namespace veltrana
