#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: she followed him into the changing room and finds the other one's things.
class Section318 : public StoryNovel {
 public:
  Section318(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
