#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She will not lead the way: he has to find the entrance himself.
class Section413 : public StoryNovel {
 public:
  Section413(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
