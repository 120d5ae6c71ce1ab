#pragma once

#include <memory>
#include <string>

#include "common/AdWebView.h"
#include "runtime/display/EventDispatcher.h"

namespace rt {
class LocationChangeEvent;
class Stage;
class Timer;
}  // namespace rt

namespace veltrana {

class AdHost;

// One ad slot: a page of the app server in a web view over a rectangle of the stage. Its holder places it
// over a placeholder, starts it while it wants it on screen and stops it afterwards. The slot keeps its page
// fresh with a one-second timer, shows it only while it is wanted and its page has loaded with an acceptable
// title, hides it above the stage otherwise, and reports every show (callBackAdOK) and every hide
// (callBackAdNG) to its host under its slot number. Make it with std::make_shared; it lives for the run.
class Ad : public rt::EventDispatcher {
 public:
  static constexpr int HIDDEN_Y = -1000;

  Ad(AdHost& oya, rt::Stage& target_stage, std::string url, int AdNo);
  ~Ad() override;

  // Places the slot and hides it; loads at once when it never loaded or failed, or when its page is older
  // than the new period.
  void _set(int x, int y, int width, int height, int reload_sec);
  // Places the slot and hides it; nothing else.
  void _setOnly(int x, int y, int width, int height, int reload_sec);
  // Bands 100 high across the visible display, at the edges of the stage or of the display.
  void _setStageHeader(int reload_sec);
  void _setOnlyStageHeader(int reload_sec);
  void _setStageFotter(int reload_sec);
  void _setOnlyStageFotter(int reload_sec);
  void _setDisplayHeader(int reload_sec);
  void _setOnlyDisplayHeader(int reload_sec);
  void _setDisplayFotter(int reload_sec);
  void _setOnlyDisplayFotter(int reload_sec);
  void _setDisplayBanner(int y, int reload_sec);
  void _setOnlyDisplayBanner(int y, int reload_sec);
  void _reload();
  // The holder wants the slot on screen / no longer does. Harmless to repeat.
  void _start();
  void _stop();
  // Pause (hidden, timer stopped) and resume.
  void _chudan();
  void _onActive();
  void _changeURl(std::string url);

  // Loaded with an acceptable page.
  bool ready() const { return ngFlg == 0 && compFlg == 1; }

  AdWebView webView;
  std::string adUrl;
  std::string adUrl_ram;
  int AdNo;
  // 99 never loaded, 0 loading or loaded, 1 failed.
  int ngFlg = 99;
  int compFlg = 0;
  int StartFlg = 0;
  int timerFlg = 0;
  // Seconds counted since the last load began.
  int timerCnt = 0;
  int reload_sec = 0;
  int reload_sec_ng = 10;
  int adX = 0;
  int adY = 0;
  int adW = 0;
  int adH = 0;
  // Seconds since 1970 of the last acceptable load; 0 before the first.
  long long timeStamp = 0;
  AdHost& oya;
  rt::Stage& stage;

 private:
  enum class Band { StageHeader, StageFotter, DisplayHeader, DisplayFotter, DisplayBanner };
  void place(Band band, int y, int reload, bool load);
  void show();
  void hide();
  void fail();
  void runTimer();
  void onComplete();
  void onError();
  void onLocationChanging(rt::LocationChangeEvent& event);
  void onTick();

  std::shared_ptr<rt::Timer> timer_;
};

}  // namespace veltrana
