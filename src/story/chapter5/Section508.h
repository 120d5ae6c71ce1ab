#pragma once

#include "story/chapter5/WhoSheIs.h"

namespace veltrana {

// Her answer: a childhood friend.
class Section508 : public WhoSheIs {
 public:
  Section508(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
