#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The phone goes into the pocket of his trousers.
class Section403 : public StoryNovel {
 public:
  Section403(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
