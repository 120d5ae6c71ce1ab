#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// No hiding place: the two girlfriends meet in front of the shop.
class Section215 : public StoryNovel {
 public:
  Section215(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
