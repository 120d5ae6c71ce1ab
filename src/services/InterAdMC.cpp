/*
 * Keeps two ad slots loaded on one address and shows one of them when the host asks. A timer
 * reloads the slot with the older time stamp; _start picks a slot, closes the own ads, pauses the
 * banners and shows it. dispFlg ties the calls together: _start sets it, both stop methods clear
 * it, and while it is 1 a further _start leaves the slot as it is.
 */
#include "services/InterAdMC.h"

#include "common/Ad.h"
#include "common/AdHost.h"
#include "runtime/Runtime.h"
#include "runtime/time/Timer.h"
#include "services/Appjisha.h"
#include "services/Zengamen.h"

namespace veltrana {

InterAdMC::InterAdMC(AdHost& main, std::string address)
    : AdClip("InterAdMC", main), close_btn(&part("close_btn")), ad_dummy(&part("ad_dummy")), url(std::move(address)) {
  stop();
  visible = false;
  ad_dummy->visible = false;
  rt::Stage& stage = rt::Runtime::current().stage();
  ad1 = std::make_shared<Ad>(main, stage, url, AD_NO);
  ad2 = std::make_shared<Ad>(main, stage, url, AD_NO);
  const int x0 = static_cast<int>(ad_dummy->x);
  const int y0 = static_cast<int>(ad_dummy->y);
  const int w = static_cast<int>(ad_dummy->width());
  const int h = static_cast<int>(ad_dummy->height());
  ad1->_set(x0, y0, w, h, RELOAD_SEC);
  ad2->_setOnly(x0, y0, w, h, RELOAD_SEC);
  ad = ad1.get();
  close_btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &InterAdMC::_stop_and_ad_active);
  timer = std::make_shared<rt::Timer>(TICK_MS);
  timer->addEventListener(rt::TimerEvent::TIMER, this, &InterAdMC::onTick);
  timer->start();
}

InterAdMC::~InterAdMC() = default;

bool InterAdMC::_start(int mode) {
  modeNo = mode;
  // Frames count from 1, so mode 0 shows frame 1 and mode 1 shows frame 2.
  gotoAndStop(modeNo + 1);
  // modeNo has already changed here, so closing an ad that was up reports the mode of the latest
  // call.
  if (dispFlg == 1) {
    closeOwnAds();
    oya.ad_chudan_all();
    return false;
  }
  ad = &choose();
  if (!ad->ready()) return false;
  dispFlg = 1;
  closeOwnAds();
  oya.ad_chudan_all();
  visible = true;
  ad->_start();
  raise();
  return true;
}

void InterAdMC::_stop() {
  visible = false;
  ad->_stop();
  dispFlg = 0;
}

void InterAdMC::_stop_and_ad_active() {
  visible = false;
  ad->_stop();
  oya.ad_active_all();
  // Cleared before the callback, so that a host calling _start from it does not find the ad still
  // marked as shown.
  dispFlg = 0;
  oya.call_back_stopInterAd(modeNo);
}

bool InterAdMC::ad_check() const { return ad->ready(); }

// The fresher of two ready slots (the second on a tie), else whichever is ready, else the second.
Ad& InterAdMC::choose() const {
  if (ad1->ready() && ad2->ready()) return ad1->timeStamp > ad2->timeStamp ? *ad1 : *ad2;
  return ad1->ready() ? *ad1 : *ad2;
}

void InterAdMC::closeOwnAds() {
  if (Appjisha* wall = oya.adAppJisha()) wall->call_stop(0);
  if (Zengamen* own = oya.adZengamen()) own->call_zengamen_stop(0);
}

// The older page is loaded again; while neither has loaded, the first.
void InterAdMC::onTick() {
  if (oya.adChudanFlg() == 1) return;
  (ad1->timeStamp > ad2->timeStamp ? ad2 : ad1)->_reload();
}

}  // namespace veltrana
