#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: over the railing with no foothold.
class Section7 : public StoryNovel {
 public:
  Section7(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
