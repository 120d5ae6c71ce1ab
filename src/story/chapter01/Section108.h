#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The DVD hidden in time; a film about a two-timer, and she laughs. End of the first day.
class Section108 : public StoryNovel {
 public:
  Section108(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
