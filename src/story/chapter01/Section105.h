#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A DVD evening, and the memory of the anime 瑟兰娜 left behind in his room.
class Section105 : public StoryNovel {
 public:
  Section105(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
