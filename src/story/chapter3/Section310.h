#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: holding her too tight ends the same way as pushing her down.
class Section310 : public StoryNovel {
 public:
  Section310(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
