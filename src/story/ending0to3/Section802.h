#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A month on with 瑟兰娜: her lost friend, his promise, her birthday. Ending 1.
class Section802 : public StoryNovel {
 public:
  Section802(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
