#pragma once

#include "story/chapter4/Day4Novel.h"

namespace veltrana {

// The search in the rain: where to look. Without an answer the question comes again.
class Section423 : public Day4Novel {
 public:
  Section423(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
