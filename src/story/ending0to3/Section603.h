#pragma once

#include "story/ending0to3/LastChoice.h"

namespace veltrana {

// Neither of them suspects anything: he may choose either, or neither.
class Section603 : public LastChoice {
 public:
  Section603(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
