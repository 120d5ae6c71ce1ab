#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Woken with a start: 瑟兰娜's messages and her present. Ending 6.
class Section1306 : public StoryNovel {
 public:
  Section1306(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
