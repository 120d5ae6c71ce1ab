#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: the anime falls out of the pile at her feet.
class Section107 : public StoryNovel {
 public:
  Section107(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
