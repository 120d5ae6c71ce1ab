#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "冰箱": sweets for her are in the fridge; opening its door is the only way on.
class Section315 : public Section {
 public:
  Section315(Main* main, PlayScreen* gameScene, int startNo = 0);

  int reizouOpenFlg = 0;  // 1 once the fridge door was tapped

  void _start() override;
  int getNextSectionNo() override;

  void _tap0();
  void _tap10();
};

}  // namespace veltrana
