#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: she sees through him, strikes him down and goes up to his room.
class Section10 : public StoryNovel {
 public:
  Section10(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
