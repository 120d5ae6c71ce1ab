#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Hiding in the toilet; the current girlfriend leaves and the former one breaks down.
class Section503 : public StoryNovel {
 public:
  Section503(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
