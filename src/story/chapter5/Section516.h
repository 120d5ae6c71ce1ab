#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Praising the friend alone; the word family gives the lie away.
class Section516 : public StoryNovel {
 public:
  Section516(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
