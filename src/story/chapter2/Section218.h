#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The right day: no parting before her birthday, and a present to find. End of the second day.
class Section218 : public StoryNovel {
 public:
  Section218(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
