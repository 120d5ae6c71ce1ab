#pragma once

#include "story/chapter4/Day4Novel.h"

namespace veltrana {

// Her favourite shopping street, almost deserted: look elsewhere, or here once more.
class Section426 : public Day4Novel {
 public:
  Section426(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
