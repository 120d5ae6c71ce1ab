#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The messy-room excuse, seen through at once.
class Section12 : public StoryNovel {
 public:
  Section12(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
