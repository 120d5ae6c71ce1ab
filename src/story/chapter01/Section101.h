#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She waited in his room and wants to know where he went: three explanations.
class Section101 : public StoryNovel {
 public:
  Section101(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
