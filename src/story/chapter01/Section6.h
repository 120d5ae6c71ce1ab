#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "从阳台脱身": the balcony on the second floor. The planter moved to the railing is the foothold for
// climbing over; the slippers keep him from meeting her barefoot.
class Section6 : public Section {
 public:
  Section6(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
  int getNextSectionNo() override;

  void _tap0();
  void _tap1();
  void _tap2();
  void _tap3();

 private:
  void movePlanter(int from, int to);
};

}  // namespace veltrana
