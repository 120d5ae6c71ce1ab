#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "寻找DVD！": while she makes drinks, get the anime disc out of the unpowered player and its case off the
// shelf. The player needs its cord found, taken in hand and plugged in, then power and eject.
class Section106 : public Section {
 public:
  static constexpr int START_BG = 200;
  static constexpr int TIME_LIMIT = 40 * 1000;
  static constexpr int GIWAKU_POINT_MAX = 20;
  // Counted frames, in units of 32: the coffee window, the sugar window and its end.
  static constexpr int COFFEE_FROM = 32 * 20;
  static constexpr int SUGAR_FROM = 32 * 30;
  static constexpr int SUGAR_UNTIL = 32 * 38;

  // The room always opens before the DVD player, whatever start it is given.
  Section106(Main* main, PlayScreen* gameScene, int startNo = 0);

  int releasedFlg = 0;   // 1 once disc and case were seen held together
  int tlCount = 0;       // counting frames reported by the clock
  int imakanoCnt = 0;    // taps on her so far
  int coffeeStat = 0;    // 1 once the coffee line was shown
  int sugerStat = 0;     // 1 once the sugar line was shown
  int dvdPlayerCnt = 0;  // taps on the dead player before the missing cord is noticed
  int itemOneGetFlg = 0;  // 1 once the one-of-two line was shown

  void _start() override;
  int getNextSectionNo() override;
  void timeLimitCounting() override;
  bool checkTLReleased() override;
  void updateBgView() override;

  // The taps that change the room; the others open a popup or say a line.
  void _tap21();
  void _tap102();
  void _tap210();
  void _tap234();

 private:
  bool held(int itemNo) const;
  void say(const char* charaName, const char* text);
  void dvdPlayerOff();
  void dvdPlayerNoCord();
  void dvdPlayerOn();
  // A timed line, once, and only when the board is free.
  void sayWhenFree(int& stat, const char* charaName, const char* text);
  void found(int itemNo, const char* flag);
  void clearIfReleased();
};

}  // namespace veltrana
