#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He asks to part in the park; she screams, and he is struck down in front of everyone.
class Section209 : public StoryNovel {
 public:
  Section209(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
