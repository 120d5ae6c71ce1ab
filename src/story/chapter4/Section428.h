#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// In her room she weeps and begs him to stay; he cannot say it.
class Section428 : public StoryNovel {
 public:
  Section428(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
