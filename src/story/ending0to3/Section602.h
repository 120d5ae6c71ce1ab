#pragma once

#include "story/ending0to3/LastChoice.h"

namespace veltrana {

// One of them suspects him, or both a little: whom does he choose?
class Section602 : public LastChoice {
 public:
  Section602(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
