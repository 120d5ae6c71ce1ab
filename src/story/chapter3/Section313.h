#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: back from the washbasin she holds the lip cream the other one left behind.
class Section313 : public StoryNovel {
 public:
  Section313(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
