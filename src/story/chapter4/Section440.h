#pragma once

#include "story/chapter4/Day4Novel.h"

namespace veltrana {

// No key: nothing in the cell opens it, and no signal reaches his phone.
class Section440 : public Day4Novel {
 public:
  Section440(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
