#pragma once

#include <memory>
#include <string_view>

#include "services/AdClip.h"

namespace rt {
class Stage;
class Timer;
}  // namespace rt

namespace veltrana {

class AdZengamen;

// The own full-screen ad: the maker's own advertisement in a 480 by 400 page over a full-screen background
// with a close button. Its page loads as soon as it is made; asked to show, it waits at most 3 seconds for
// the page and otherwise gives up. A failed load is final for the run.
class Zengamen : public AdClip {
 public:
  static constexpr int PAGE_X = 80;
  static constexpr int PAGE_Y = 235;
  static constexpr double WAIT_MS = 3000;

  Zengamen(AdHost& oya, rt::Stage& stage, std::string_view host, int appID, std::string_view vNo);
  ~Zengamen() override;

  void _start();
  // Closes the ad and tells the host.
  void call_zengamen_stop(int flg);
  // Reports of the web view part.
  void _complete();
  void _error();
  void _chudan();
  void _onActive();
  void _remove();

  rt::DisplayObjectContainer* haikei;
  rt::DisplayObjectContainer* loading;
  std::shared_ptr<AdZengamen> adZengamen;
  // 0 not shown yet, 2 shown at least once, 9 failed or given up.
  int stat = 0;
  // 1 while the wait for the page runs.
  int timerFlg = 0;

 private:
  void stopWaiting();
  void onTimeout();
  void onClose();

  rt::DisplayObjectContainer* close_btn_;
  std::shared_ptr<rt::Timer> timer_;
};

}  // namespace veltrana
