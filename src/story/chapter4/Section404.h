#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The phone goes into her bag of discarded dolls.
class Section404 : public StoryNovel {
 public:
  Section404(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
