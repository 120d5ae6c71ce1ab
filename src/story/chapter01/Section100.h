#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Back from the park at a run; the former girlfriend's first message of the day comes on the way.
class Section100 : public StoryNovel {
 public:
  Section100(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
