#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She is nowhere around her building; back to the question.
class Section425 : public StoryNovel {
 public:
  Section425(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
