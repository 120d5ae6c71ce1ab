#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The café: her online friend is the current girlfriend. Four ways to react.
class Section501 : public StoryNovel {
 public:
  Section501(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
