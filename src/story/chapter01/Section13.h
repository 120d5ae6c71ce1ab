#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The insect at his door scares her off to the park.
class Section13 : public StoryNovel {
 public:
  Section13(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
