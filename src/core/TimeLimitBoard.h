#pragma once

#include <memory>

#include "screens/PopClip.h"

namespace veltrana {

class GameScene;
class Section;

// The countdown of a timed room, in minutes, seconds and hundredths. It counts real time from the moment
// it opens, so popups and time in the background use the limit up; every counting frame it runs the
// room's hook and asks whether the room is solved, and ends the countdown either way.
class TimeLimitBoard : public PopClip {
 public:
  static constexpr int COUNT_FRAME = 9;
  static constexpr int END_FRAME = 13;

  TimeLimitBoard();

  double timeLimitMilliSec = 0;
  double startMilliSec = 0;
  double endMilliSec = 0;
  int cntFlg = 0;
  double countMilliSec = 0;

  void _start(GameScene* scene);
  void _open(double limitMilliSec, Section* section);
  void startCnt() { cntFlg = 1; }
  void stopCnt() { cntFlg = 0; }
  void _close();
  void _remove() { _close(); }
  // A closing board no longer counts as shown.
  bool _isActive() const { return stat == 1 || stat == 2; }
  // The time left as of the last counting frame.
  double getNokoriTime() const { return countMilliSec; }
  void play_loop();

 private:
  void showTime(double milliSec);

  // The room may be replaced while the board still stands; it is then no longer asked anything.
  std::weak_ptr<rt::DisplayObject> section_;
  GameScene* scene_ = nullptr;
};

}  // namespace veltrana
