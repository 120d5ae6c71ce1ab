#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The former girlfriend comes back and calls him her boyfriend; he runs.
class Section510 : public StoryNovel {
 public:
  Section510(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
