#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The next day the intercom rings, and it is not who he hopes. Ending 5.
class Section1202 : public StoryNovel {
 public:
  Section1202(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
