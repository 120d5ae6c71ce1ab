#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Three hours of talk; they part for the day.
class Section520 : public StoryNovel {
 public:
  Section520(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
