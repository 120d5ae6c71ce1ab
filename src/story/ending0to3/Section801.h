#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She takes over his housework and tells of the man before him; he confesses and she leaves him.
class Section801 : public StoryNovel {
 public:
  Section801(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
