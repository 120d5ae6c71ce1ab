#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Both arrive; the current girlfriend takes 瑟兰娜 for the sister he once said she was.
class Section701 : public StoryNovel {
 public:
  Section701(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
