#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// In the bath; footsteps, and she is searching for something. Where the phone went decides what follows.
class Section406 : public StoryNovel {
 public:
  Section406(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
