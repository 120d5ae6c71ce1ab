#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: she has thrown out the bag with his phone in it, and writes from it herself.
class Section408 : public StoryNovel {
 public:
  Section408(Main* main, PlayScreen* gameScene, int startNo = 0);
  void _start() override;
};

}  // namespace veltrana
