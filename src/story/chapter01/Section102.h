#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: the ex who will not let go turns out never to have been an ex.
class Section102 : public StoryNovel {
 public:
  Section102(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
