#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "停止对话机！": silence the intercom before the girlfriend notices who is ringing. The clock starts
// only after the first look at the monitor; the cord takes three cuts with the scissors from the pen stand.
class Section1 : public Section {
 public:
  static constexpr int START_BG = 100;
  static constexpr int TIME_LIMIT = 10 * 1000;
  static constexpr int GIWAKU_POINT_MAX = 20;
  static constexpr int STOPPED = 5;

  // The room always opens on the kitchen side, whatever start it is given.
  Section1(Main* main, PlayScreen* gameScene, int startNo = 0);

  int nz_interPhoneUP = 0;  // 1 once the monitor has been looked at
  int releasedFlg = 0;      // 1 once the clock has found the intercom stopped
  int tlCount = 0;          // counting frames reported by the clock

  void _start() override;
  int getNextSectionNo() override;
  void timeLimitCounting() override;
  bool checkTLReleased() override;

  void _tap0();
  void _tap10();
  void _tap11();
  void _tap12();
  void _tap100();
  void _tap101();

  // Whether the count c (from 1) rings: the chime speeds up every three seconds of counting.
  static bool chimesAt(int c);

 private:
  int interphone() const;
  void cutCord(int stat);
  void pressCord(int stat);
};

}  // namespace veltrana
