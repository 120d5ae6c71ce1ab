#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She notices his bare feet.
class Section9 : public StoryNovel {
 public:
  Section9(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
