#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: the hot milk sends him to sleep while the former girlfriend reaches his door.
class Section4 : public StoryNovel {
 public:
  Section4(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
