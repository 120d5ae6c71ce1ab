#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The walk home with the feeling of being watched, and a room tidier than he left it.
class Section1302 : public StoryNovel {
 public:
  Section1302(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
