#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The day he ends it with the current girlfriend: a message, the café, and her leaving without asking why.
class Section1300 : public StoryNovel {
 public:
  Section1300(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
