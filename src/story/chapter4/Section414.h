#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "房间的入口在哪里？": her living room on three sides, no clock. She comments on whatever he touches; the
// small box on the shelf hides a key, and a spot on the wall is the way on, with the key or without it.
class Section414 : public Section {
 public:
  static constexpr int START_BG = 100;
  static constexpr int PRESS_THE_WALL = 0;

  // The room always opens on the middle view, whatever start it is given.
  Section414(Main* main, PlayScreen* gameScene, int startNo = 0);

  int keySerifFlg = 0;  // 1 once the pocketing line has shown in this visit

  void _start() override;
  int getNextSectionNo() override;
  void updateBgView() override;
  bool checkTLReleased() override { return false; }

  void _tap3();
  void _tap10();
  void _tap200();

 private:
  void say(const char* charaName, const char* text);
};

}  // namespace veltrana
