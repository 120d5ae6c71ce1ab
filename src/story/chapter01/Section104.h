#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The kitten story moves her; he resolves to end it with 瑟兰娜.
class Section104 : public StoryNovel {
 public:
  Section104(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
