#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The fridge again, her make-up, and the other one's things in the changing room: he runs in first.
class Section316 : public StoryNovel {
 public:
  Section316(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
