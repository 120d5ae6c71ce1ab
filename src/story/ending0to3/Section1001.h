#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// At the café she ends it over his "sister", slaps his hand away and runs.
class Section1001 : public StoryNovel {
 public:
  Section1001(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
