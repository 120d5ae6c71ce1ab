#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: breaking up on the spot.
class Section17 : public StoryNovel {
 public:
  Section17(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
