#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The wrong day.
class Section217 : public StoryNovel {
 public:
  Section217(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
