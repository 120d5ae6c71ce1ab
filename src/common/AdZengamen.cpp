/*
 * Builds the address of the ad page from host, app_id and v_no and leaves the loading to the base
 * view. Completion and error come back through the two report overrides and go on to oya2, a
 * reference, so that object must outlive this one.
 */
#include "common/AdZengamen.h"

#include "services/Zengamen.h"

namespace veltrana {

namespace {

std::string pageAddress(std::string_view host, int appID, std::string_view vNo) {
  return "http://" + std::string(host) + "/app_cm/300x250_disp.php?app_id=" + std::to_string(appID) +
         "&v_no=" + std::string(vNo);
}

}  // namespace

AdZengamen::AdZengamen(Zengamen& ad, std::string_view host, int appID, std::string_view vNo)
    : AdHouseView(pageAddress(host, appID, vNo), {.hidingStopsLoad = true, .dropsCompletionAfterError = true}),
      oya2(ad) {}

void AdZengamen::_set(int x, int y) {
  place(x, y, WIDTH, HEIGHT);
  if (ngFlg != 0) beginLoad();
}

void AdZengamen::_start() {
  StartFlg = 1;
  showLoaded();
}

void AdZengamen::reportComplete() { oya2._complete(); }

void AdZengamen::reportError() { oya2._error(); }

}  // namespace veltrana
