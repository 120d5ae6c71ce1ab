#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Outside the café; the end of day 5.
class Section521 : public StoryNovel {
 public:
  Section521(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
