#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The day he stakes everything on: he calls both of them and means to tell them together.
class Section700 : public StoryNovel {
 public:
  Section700(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
