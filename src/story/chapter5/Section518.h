#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He leaves them alone, and the messages come.
class Section518 : public StoryNovel {
 public:
  Section518(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
