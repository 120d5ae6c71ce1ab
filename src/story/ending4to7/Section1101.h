#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A week later at a café she tells him she no longer likes him, and leaves laughing.
class Section1101 : public StoryNovel {
 public:
  Section1101(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
