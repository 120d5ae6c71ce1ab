#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A near miss on the brand is a wrong answer, and she will not hear of parting.
class Section212 : public StoryNovel {
 public:
  Section212(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
