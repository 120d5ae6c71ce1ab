#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "来访的是谁？": the door chime has rung; find the intercom monitor and press one of its buttons.
class Section330 : public Section {
 public:
  Section330(Main* main, PlayScreen* gameScene, int startNo = 0);

  int tapInterPhoneBtn = 0;  // 1 once a monitor button was pressed

  void _start() override;
  int getNextSectionNo() override;

  void _tap0();
  void _tap10();
  void _tap12();

 private:
  void answer();
};

}  // namespace veltrana
