#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He confesses everything; they walk out, he falls, and they will not share him.
class Section702 : public StoryNovel {
 public:
  Section702(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
