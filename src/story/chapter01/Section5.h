#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// On the balcony he decides to climb down and meet her at the entrance.
class Section5 : public StoryNovel {
 public:
  Section5(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
