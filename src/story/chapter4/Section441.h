#pragma once

#include "story/chapter4/Day4Novel.h"

namespace veltrana {

// Time up in the cell: she comes back, means to keep him and picks up the key left outside.
class Section441 : public Day4Novel {
 public:
  // The page on which she sees the key lying outside the bars, and its picture.
  static constexpr int KEY_PAGE = 34;
  static constexpr int KEY_FRAME = 16;

  Section441(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
