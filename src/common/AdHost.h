#pragma once

namespace rt {
class DisplayObjectContainer;
}

namespace veltrana {

class Appjisha;
class Zengamen;

// What the ads ask of the application shell that owns them (Main). The slots report every show and hide
// under their slot number; the interstitial and the own ads pause and resume the banners through it.
class AdHost {
 public:
  virtual ~AdHost() = default;

  // A slot's page is shown / hidden or failed: the shell shows or hides the frame clip "waku" + AdNo.
  virtual void callBackAdOK(int AdNo) = 0;
  virtual void callBackAdNG(int AdNo) = 0;
  // The own full-screen ad showed its page / failed or gave up / was closed.
  virtual void call_zengamen_ok() = 0;
  virtual void call_zengamen_ng() = 0;
  virtual void call_zengamen_stop(int flg) = 0;
  // The own-app wall was closed.
  virtual void call_appJisha_stop(int flg) = 0;
  // Pause and resume the six banner slots.
  virtual void ad_chudan_all() = 0;
  virtual void ad_active_all() = 0;
  // The interstitial was closed by its button, after the interstitial shown in `modeNo`.
  virtual void call_back_stopInterAd(int modeNo) = 0;
  // 1 while the application is in the background: the ads' timers skip their ticks then.
  virtual int adChudanFlg() const = 0;
  // The own ads the interstitial closes when it comes up; nullptr while they do not exist yet.
  virtual Appjisha* adAppJisha() = 0;
  virtual Zengamen* adZengamen() = 0;
  // Where the interstitial and the own ads live, and rise to the top of when they show: the shell's clip.
  virtual rt::DisplayObjectContainer& adLayer() = 0;
};

}  // namespace veltrana
