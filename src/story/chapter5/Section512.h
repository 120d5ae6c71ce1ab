#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He tells the truth.
class Section512 : public StoryNovel {
 public:
  Section512(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
