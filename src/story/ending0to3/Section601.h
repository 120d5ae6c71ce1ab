#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Both of them suspect him deeply: no choice is left to him.
class Section601 : public StoryNovel {
 public:
  Section601(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
