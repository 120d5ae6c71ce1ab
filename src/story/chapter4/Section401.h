#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// On the way to her home it starts to rain; the current girlfriend's first message of the day.
class Section401 : public StoryNovel {
 public:
  Section401(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
