#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She heard him say that everything is all right now: three excuses.
class Section319 : public StoryNovel {
 public:
  Section319(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
