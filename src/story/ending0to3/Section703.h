#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Both stay, and compete for him ever since. Ending 0.
class Section703 : public StoryNovel {
 public:
  Section703(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
