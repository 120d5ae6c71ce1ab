#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Down by the planter and round to the entrance; what he wears on his feet decides what follows.
class Section8 : public StoryNovel {
 public:
  Section8(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
