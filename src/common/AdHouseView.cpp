/*
 * Loads a single page and shows it while it is wanted. A derived class calls place, then
 * showLoaded or beginLoad; the web view's events set ngFlg and compFlg, and the outcome goes back
 * through reportComplete or reportError. StartFlg decides whether a finished page appears at once
 * or waits hidden.
 */
#include "common/AdHouseView.h"

#include "common/AdPage.h"
#include "runtime/net/ErrorEvent.h"
#include "runtime/net/LocationChangeEvent.h"
#include "runtime/net/WebView.h"

namespace veltrana {

AdHouseView::AdHouseView(std::string url, Manners manners) : adUrl(std::move(url)), manners_(manners) {
  rt::WebView& view = webView.view();
  view.addEventListener(rt::Event::COMPLETE, this, &AdHouseView::onComplete);
  view.addEventListener(rt::ErrorEvent::ERROR, this, &AdHouseView::onError);
  view.addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, this, &AdHouseView::onLocationChanging);
}

AdHouseView::~AdHouseView() = default;

void AdHouseView::_stop() {
  StartFlg = 0;
  hide();
  if (manners_.hidingStopsLoad) webView.stop();
}

void AdHouseView::_chudan() {
  hide();
  if (manners_.hidingStopsLoad) webView.stop();
}

void AdHouseView::_onActive() {
  if (ngFlg == 1 && setFlg == 1) {
    // Cleared before the load, since a view that drops completions after an error would otherwise
    // drop this one too.
    ngFlg = 0;
    beginLoad();
  }
  // beginLoad has just cleared compFlg, so a retried page appears only once onComplete accepts it.
  if (StartFlg == 1 && compFlg == 1) show();
}

void AdHouseView::place(int x, int y, int width, int height) {
  setFlg = 1;
  adX = x;
  adY = y;
  adW = width;
  adH = height;
  hide();
}

void AdHouseView::beginLoad() {
  adUrl_ram = AdPage::withCacheBuster(adUrl);
  compFlg = 0;
  webView.load(adUrl_ram);
}

bool AdHouseView::showLoaded() {
  if (ngFlg != 0) return false;
  show();
  reportComplete();
  return true;
}

void AdHouseView::show() { webView.setViewPort({double(adX), double(adY), double(adW), double(adH)}); }

// The rectangle stays in adX to adH, from which show() restores it.
void AdHouseView::hide() { webView.setViewPort({}); }

void AdHouseView::onComplete() {
  if (manners_.dropsCompletionAfterError && ngFlg == 1) return hide();
  // An error page can complete normally, so its title decides, and it takes the same path as a
  // failed load.
  if (AdPage::titleFails(webView.view().title())) return onError();
  ngFlg = 0;
  compFlg = 1;
  if (StartFlg == 1) {
    show();
    reportComplete();
  }
}

void AdHouseView::onError() {
  ngFlg = 1;
  hide();
  reportError();
}

// As in the ad slots, except that the ad network's pages always stay in the view.
void AdHouseView::onLocationChanging(rt::LocationChangeEvent& event) {
  const std::string& target = event.location;
  if (AdPage::onAdNetwork(target)) return;
  if (!AdPage::isAdTap(webView.view().location(), target, adUrl, adUrl_ram, compFlg == 1)) return;
  event.preventDefault();
  AdPage::openOutside(target);
}

}  // namespace veltrana
