#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He chose her, and she no longer answers: a message, a call and a second message she turns down.
class Section1100 : public StoryNovel {
 public:
  Section1100(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
