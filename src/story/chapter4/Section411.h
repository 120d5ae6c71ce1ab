#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: he asks her outright whether she was looking for his phone.
class Section411 : public StoryNovel {
 public:
  Section411(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
