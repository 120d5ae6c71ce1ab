#pragma once

#include <memory>
#include <string>

#include "services/AdClip.h"

namespace rt {
class Timer;
}

namespace veltrana {

class Ad;

// The interstitial: a large ad with a close button over everything, shown when the player comes back from
// the background (mode 0) or has left the game untouched for a while (mode 1). Two slots on the same page are
// reloaded in turn, one a minute, so that a fresh page is ready when the host asks; it shows the fresher one.
class InterAdMC : public AdClip {
 public:
  static constexpr int AD_NO = 999;
  static constexpr int RELOAD_SEC = 3600;
  static constexpr double TICK_MS = 60000;

  InterAdMC(AdHost& main, std::string url);
  ~InterAdMC() override;

  // Shows the interstitial when one of its slots is ready: true when this call showed it. False when nothing
  // was ready, and also when it was already shown (it then only closes the own ads and pauses the banners).
  bool _start(int modeNo = 0);
  // Hides it; resumes nothing.
  void _stop();
  // The close button: hides it, resumes the banners and tells the host.
  void _stop_and_ad_active();
  bool ad_check() const;

  rt::DisplayObjectContainer* close_btn;
  rt::DisplayObjectContainer* ad_dummy;
  std::string url;
  std::shared_ptr<Ad> ad1;
  std::shared_ptr<Ad> ad2;
  // The slot chosen last.
  Ad* ad;
  // 1 while shown.
  int dispFlg = 0;
  // 0 after a return from the background, 1 after idling.
  int modeNo = 0;
  std::shared_ptr<rt::Timer> timer;

 private:
  Ad& choose() const;
  void closeOwnAds();
  void onTick();
};

}  // namespace veltrana
