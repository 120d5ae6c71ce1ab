#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The phone goes with him into the bath.
class Section405 : public StoryNovel {
 public:
  Section405(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
