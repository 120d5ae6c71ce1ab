#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Weeks later 瑟兰娜 still clings to his arm; he kept one of the two. Ending 3.
class Section1002 : public StoryNovel {
 public:
  Section1002(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
