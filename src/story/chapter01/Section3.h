#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: the clock ran out and the girlfriend answers the intercom herself.
class Section3 : public StoryNovel {
 public:
  Section3(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
