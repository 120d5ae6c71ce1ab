#pragma once

#include "story/chapter5/WhoSheIs.h"

namespace veltrana {

// Her answer: a junior from his school.
class Section507 : public WhoSheIs {
 public:
  Section507(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
