/*
 * Shows the own ad page and steers by stat. While it is 0, _start puts up the loading clip and a
 * timer, and _complete, _error or onTimeout ends the wait; the host hears which through
 * call_zengamen_ok or call_zengamen_ng. At 2 _start goes straight to the page, and at 9 it stops
 * short of showing it.
 */
#include "services/Zengamen.h"

#include "common/AdHost.h"
#include "common/AdZengamen.h"
#include "runtime/time/Timer.h"

namespace veltrana {

Zengamen::Zengamen(AdHost& host, rt::Stage&, std::string_view server, int appID, std::string_view vNo)
    : AdClip("Zengamen", host),
      haikei(&part("haikei")),
      loading(&part("loading")),
      adZengamen(std::make_shared<AdZengamen>(*this, server, appID, vNo)),
      close_btn_(&part(*haikei, "close_btn")) {
  close_btn_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Zengamen::onClose);
  haikei->visible = false;
  park();
  adZengamen->_set(PAGE_X, PAGE_Y);
}

Zengamen::~Zengamen() = default;

void Zengamen::_start() {
  haikei->visible = false;
  raise();
  if (stat == 9) return;
  moveHome();
  if (stat == 2) return adZengamen->_start();
  loading->visible = true;
  adZengamen->_start();
  // The callback holds a bare this, so _remove drops the timer through stopWaiting before the clip
  // leaves.
  timer_ = rt::setTimeout([this] { onTimeout(); }, WAIT_MS);
  timerFlg = 1;
}

void Zengamen::call_zengamen_stop(int flg) {
  park();
  adZengamen->_stop();
  oya.call_zengamen_stop(flg);
}

void Zengamen::_complete() {
  haikei->visible = true;
  stopWaiting();
  loading->visible = false;
  stat = 2;
  moveHome();
  oya.call_zengamen_ok();
}

void Zengamen::_error() {
  stat = 9;
  stopWaiting();
  park();
  adZengamen->_stop();
  oya.call_zengamen_ng();
}

void Zengamen::_chudan() { adZengamen->_chudan(); }

void Zengamen::_onActive() { adZengamen->_onActive(); }

void Zengamen::_remove() {
  close_btn_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  stopWaiting();
  adZengamen->_stop();
  leave();
}

void Zengamen::stopWaiting() {
  timer_.reset();
  timerFlg = 0;
}

// A page that has shown or failed meanwhile leaves nothing to give up.
void Zengamen::onTimeout() {
  if (stat == 2 || stat == 9) return;
  // stat stays 0, so the next _start tries again with a new wait.
  timerFlg = 0;
  park();
  adZengamen->_stop();
  oya.call_zengamen_ng();
}

void Zengamen::onClose() { call_zengamen_stop(0); }

}  // namespace veltrana
