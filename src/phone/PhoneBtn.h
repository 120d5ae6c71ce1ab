#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

class PhoneScene;

// The phone button at the edge of the play screen: it rings and shakes when a message arrives, and a tap
// slides it up onto the phone (opening it) or back down (closing it). Its labels "OPEN" and "CLOSE" stand at
// the phone popup's frames, so button and popup reach their open and closed states in the same frame.
class PhoneBtn : public rt::MovieClip {
 public:
  static constexpr int MOVE_CNT_MAX = 12;
  static constexpr int VIB_CNT_MAX = 30;

  PhoneBtn();

  // 0 hidden, 1 shown at rest, 2 rising, 3 raised, 4 lowering.
  int stat = 0;
  double restX = 0;
  double restY = 0;
  double btnPoint = 0;
  int dy = 0;

  void _start(PhoneScene* scene);
  void _remove() {}
  void _set();
  void _del();
  // The play screen forwards every touch-down on the button.
  void _tap();
  void play_loop();

  bool shaking() const { return vibFlg_; }
  std::optional<double> inspect(std::string_view key) const override;
  void constructed() override;

 private:
  void backToRest();
  void endOpening();
  void endClosing();
  double raisedY() const;

  PhoneScene* scene_ = nullptr;
  int moveCnt_ = 0;
  bool vibFlg_ = false;
  int vibCnt_ = 0;
};

}  // namespace veltrana
