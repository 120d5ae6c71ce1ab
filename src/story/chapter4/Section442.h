#pragma once

#include "story/chapter4/Day4Novel.h"

namespace veltrana {

// Still in the cell without the key: she comes back and means to keep him.
class Section442 : public Day4Novel {
 public:
  Section442(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
