#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The rabbit head hides him; then her second quiz, her birthday next month.
class Section216 : public StoryNovel {
 public:
  Section216(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
