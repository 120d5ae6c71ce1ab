#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// At the fridge: the other one's leftover cooking, and how many of her things are still in the flat.
class Section305 : public StoryNovel {
 public:
  Section305(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
