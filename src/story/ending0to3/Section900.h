#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He calls 瑟兰娜 instead of writing, and she asks him over to her untidy home.
class Section900 : public StoryNovel {
 public:
  Section900(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
