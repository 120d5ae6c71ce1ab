#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Weeks later, with the current girlfriend, he tells himself he loves her. Ending 4.
class Section1102 : public StoryNovel {
 public:
  Section1102(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
