#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She comes every day and does everything for him. Ending 2.
class Section905 : public StoryNovel {
 public:
  Section905(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
