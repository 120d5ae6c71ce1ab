#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// In the park the girlfriend's first message arrives: break up now, or ask her first?
class Section15 : public StoryNovel {
 public:
  Section15(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
