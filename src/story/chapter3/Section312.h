#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: offering her a shower and his clothes makes her think that was the plan all along.
class Section312 : public StoryNovel {
 public:
  Section312(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
