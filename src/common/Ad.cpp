/*
 * Keeps one web page loaded and placed over a stage rectangle. Placing stores the rectangle and
 * hides the view; starting marks the slot as wanted, loads or shows the page and sets a one-second
 * timer going. A load then ends in onComplete or onError, which show or hide the view and tell the
 * host, while onTick begins the next load when the period is over. ngFlg and compFlg hold the
 * load's outcome, StartFlg whether the slot is wanted and timerFlg whether its timer runs; showing
 * after a load needs all four to agree.
 */
#include "common/Ad.h"

#include <cmath>

#include "common/AdHost.h"
#include "common/AdPage.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/LocationChangeEvent.h"
#include "runtime/net/WebView.h"
#include "runtime/system/System.h"
#include "runtime/time/Timer.h"

namespace veltrana {

namespace {

constexpr int kBandHeight = 100;

struct Strip {
  int x;
  int width;
  int y;
};

// Where a band lies on a screen of the given resolution, the stage fitted into it whole.
Strip bandOf(int band, int bannerY, int W, int H, long long sx, long long sy) {
  // y by band: stage header, stage footer, display header, display footer.
  if (sx > 0 && sy > 0 && sy * W < H * sx) {
    // The screen is wider than the stage, so the band reaches past both sides. With a 640x960
    // stage on a 1000x1000 screen, cmX is 960 stage units and the band runs from x = -160 with
    // width 960.
    const int cmX = static_cast<int>(sx * H / sy);
    const int ys[] = {0, H - kBandHeight, 0, H - kBandHeight, bannerY};
    return {-((cmX - W) / 2), cmX, ys[band]};
  }
  if (sx > 0 && sy > 0 && sy * W > H * sx) {
    // The screen is taller, and `sa` is the spare height above and below the stage. With a 640x960
    // stage on a 640x1136 screen it is 88, so the display header lies at y = -88 and the display
    // footer at 948, while the stage footer stays at 859.
    const int sa = (static_cast<int>(sy * W / sx) - H) / 2;
    const int ys[] = {1, H - kBandHeight - 1, -sa, H + sa - kBandHeight, bannerY};
    return {0, W, ys[band]};
  }
  // Equal proportions, or a resolution that is not positive: stage and display edges are treated
  // as the same. This also keeps the divisions above from dividing by zero.
  const int ys[] = {0, H - kBandHeight, 0, H - kBandHeight, bannerY};
  return {0, W, ys[band]};
}

long long unixSeconds() { return static_cast<long long>(std::floor(rt::Runtime::current().clock().now() / 1000)); }

}  // namespace

Ad::Ad(AdHost& oya_, rt::Stage& target_stage, std::string url, int adNo)
    : adUrl(std::move(url)), AdNo(adNo), oya(oya_), stage(target_stage) {
  rt::WebView& view = webView.view();
  view.addEventListener(rt::Event::COMPLETE, this, &Ad::onComplete);
  view.addEventListener(rt::ErrorEvent::ERROR, this, &Ad::onError);
  view.addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, this, &Ad::onLocationChanging);
}

Ad::~Ad() = default;

void Ad::_set(int x, int y, int width, int height, int reload) {
  _setOnly(x, y, width, height, reload);
  // timerCnt goes on counting while a slot is stopped, so a page that grew old off screen is
  // replaced here.
  if (ngFlg == 99 || ngFlg == 1 || timerCnt >= reload_sec) _reload();
}

void Ad::_setOnly(int x, int y, int width, int height, int reload) {
  adX = x;
  adY = y;
  adW = width;
  adH = height;
  reload_sec = reload;
  hide();
}

void Ad::_setStageHeader(int reload) { place(Band::StageHeader, 0, reload, true); }
void Ad::_setOnlyStageHeader(int reload) { place(Band::StageHeader, 0, reload, false); }
void Ad::_setStageFotter(int reload) { place(Band::StageFotter, 0, reload, true); }
void Ad::_setOnlyStageFotter(int reload) { place(Band::StageFotter, 0, reload, false); }
void Ad::_setDisplayHeader(int reload) { place(Band::DisplayHeader, 0, reload, true); }
void Ad::_setOnlyDisplayHeader(int reload) { place(Band::DisplayHeader, 0, reload, false); }
void Ad::_setDisplayFotter(int reload) { place(Band::DisplayFotter, 0, reload, true); }
void Ad::_setOnlyDisplayFotter(int reload) { place(Band::DisplayFotter, 0, reload, false); }
void Ad::_setDisplayBanner(int y, int reload) { place(Band::DisplayBanner, y, reload, true); }
void Ad::_setOnlyDisplayBanner(int y, int reload) { place(Band::DisplayBanner, y, reload, false); }

void Ad::place(Band band, int y, int reload, bool load) {
  const auto screen = rt::Runtime::current().system().screenResolution();
  const Strip strip =
      bandOf(static_cast<int>(band), y, stage.stageWidth(), stage.stageHeight(), screen.width, screen.height);
  if (load)
    _set(strip.x, strip.y, strip.width, kBandHeight, reload);
  else
    _setOnly(strip.x, strip.y, strip.width, kBandHeight, reload);
}

// Clearing both flags makes ready() false until onComplete accepts the new page. The viewport is
// left alone, so a slot on screen stays in place during a periodic reload.
void Ad::_reload() {
  timerCnt = 0;
  ngFlg = 0;
  compFlg = 0;
  adUrl_ram = AdPage::withCacheBuster(adUrl);
  webView.load(adUrl_ram);
}

void Ad::_start() {
  StartFlg = 1;
  if (ngFlg == 99 || ngFlg == 1) {
    _reload();
  } else if (ready()) {
    show();
    oya.callBackAdOK(AdNo);
  }
  if (reload_sec > 0 && timerFlg == 0) runTimer();
}

// The timer keeps running; onTick counts but loads nothing while StartFlg is 0.
void Ad::_stop() {
  StartFlg = 0;
  hide();
  oya.callBackAdNG(AdNo);
}

// StartFlg is kept, unlike in _stop, so that _onActive can tell whether the slot was wanted before
// the pause.
void Ad::_chudan() {
  hide();
  oya.callBackAdNG(AdNo);
  if (timer_) timer_->stop();
  timerFlg = 0;
}

void Ad::_onActive() {
  if (StartFlg == 0) return;
  if (ready()) {
    show();
    oya.callBackAdOK(AdNo);
  } else if (ngFlg == 1) {
    _reload();
  }
  if (reload_sec > 0 && timerFlg == 0) runTimer();
}

void Ad::_changeURl(std::string url) {
  adUrl = std::move(url);
  _reload();
}

void Ad::show() { webView.setViewPort({double(adX), double(adY), double(adW), double(adH)}); }

void Ad::hide() { webView.setViewPort({double(adX), double(HIDDEN_Y), double(adW), double(adH)}); }

// A failure makes the next _start or _onActive load again, and switches onTick to the shorter
// retry period.
void Ad::fail() {
  ngFlg = 1;
  hide();
  oya.callBackAdNG(AdNo);
}

// A new repeating timer each time: a stopped slot starts counting a fresh second.
void Ad::runTimer() {
  // Callers test timerFlg first, which keeps a second timer from counting the same slot twice as
  // fast.
  timer_ = std::make_shared<rt::Timer>(1000);
  timer_->addEventListener(rt::TimerEvent::TIMER, this, &Ad::onTick);
  timer_->start();
  timerFlg = 1;
}

void Ad::onComplete() {
  if (ngFlg == 1) {  // this load already failed
    hide();
    return;
  }
  if (AdPage::titleFails(webView.view().title())) return fail();
  ngFlg = 0;
  compFlg = 1;
  timeStamp = unixSeconds();
  // timerFlg is 0 during a pause, so a page that finishes loading then stays hidden until
  // _onActive finds it ready.
  if (StartFlg == 1 && timerFlg == 1) {
    show();
    oya.callBackAdOK(AdNo);
  } else {
    hide();
    oya.callBackAdNG(AdNo);
  }
}

void Ad::onError() { fail(); }

void Ad::onLocationChanging(rt::LocationChangeEvent& event) {
  const std::string& target = event.location;
  if (AdPage::onAdNetwork(target) && !AdPage::isAdNetworkTop(target)) return;
  if (!AdPage::isAdTap(webView.view().location(), target, adUrl, adUrl_ram, compFlg == 1)) return;
  event.preventDefault();
  AdPage::openOutside(target);
}

void Ad::onTick() {
  if (oya.adChudanFlg() == 1) return;
  ++timerCnt;
  // The count starts when a load begins, not when it fails: with a period of 60, a load that fails
  // after 3 ticks is tried again 7 ticks later, at reload_sec_ng = 10.
  if (timerCnt < (ngFlg == 1 ? reload_sec_ng : reload_sec)) return;
  if (StartFlg == 0) return;
  _reload();
}

}  // namespace veltrana
