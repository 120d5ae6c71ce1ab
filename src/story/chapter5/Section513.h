#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A sudden stomach ache.
class Section513 : public StoryNovel {
 public:
  Section513(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
