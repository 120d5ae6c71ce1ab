#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Scolded harder, she takes it out on a doll; the door will not open.
class Section204 : public StoryNovel {
 public:
  Section204(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
