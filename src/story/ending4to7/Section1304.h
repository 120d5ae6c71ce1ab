#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// What he sees through the window; he shuts it at once.
class Section1304 : public StoryNovel {
 public:
  Section1304(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
