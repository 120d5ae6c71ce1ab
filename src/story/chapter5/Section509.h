#pragma once

#include "story/chapter5/WhoSheIs.h"

namespace veltrana {

// Her answer: his girlfriend.
class Section509 : public WhoSheIs {
 public:
  Section509(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
