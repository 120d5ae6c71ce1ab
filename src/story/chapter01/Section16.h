#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: a knock at his door late that night.
class Section16 : public StoryNovel {
 public:
  Section16(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
