#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: pushing her down earns a slap and the end of her trust.
class Section309 : public StoryNovel {
 public:
  Section309(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
