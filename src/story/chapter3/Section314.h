#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A cold snack it is; the jelly in the fridge was bought for the other one's sweet tooth.
class Section314 : public StoryNovel {
 public:
  Section314(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
