#pragma once

#include <string>

#include "common/AdWebView.h"
#include "runtime/display/EventDispatcher.h"

namespace rt {
class LocationChangeEvent;
}

namespace veltrana {

// The web view part of an own ad (the own-app wall, the own full-screen ad): one page of the app server over
// the ad's rectangle, shown while the ad is wanted, hidden with an empty viewport. It reports a shown page and
// a failure to its ad clip. Make it with std::make_shared.
class AdHouseView : public rt::EventDispatcher {
 public:
  ~AdHouseView() override;

  // Hidden and no longer wanted.
  void _stop();
  // Pause and resume.
  void _chudan();
  void _onActive();

  AdWebView webView;
  std::string adUrl;
  std::string adUrl_ram;
  // 99 never loaded, 0 loaded, 1 failed; a load in progress leaves it as it was.
  int ngFlg = 99;
  int compFlg = 0;
  // 1 while the ad is wanted on screen: the sign that it shows.
  int StartFlg = 0;
  int setFlg = 0;
  int adX = 0;
  int adY = 0;
  int adW = 0;
  int adH = 0;

 protected:
  // How the two own ads differ: whether hiding also ends a load in progress, and whether a completion that
  // follows an error of the same load is dropped rather than judged by its title.
  struct Manners {
    bool hidingStopsLoad;
    bool dropsCompletionAfterError;
  };

  AdHouseView(std::string url, Manners manners);

  void place(int x, int y, int width, int height);
  void beginLoad();
  // Shows the page and reports it when one has loaded; false otherwise.
  bool showLoaded();
  virtual void reportComplete() = 0;
  virtual void reportError() = 0;

 private:
  void show();
  void hide();
  void onComplete();
  void onError();
  void onLocationChanging(rt::LocationChangeEvent& event);

  Manners manners_;
};

}  // namespace veltrana
