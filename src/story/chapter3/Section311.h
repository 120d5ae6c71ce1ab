#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A pat on the head leaves her flustered and hot: three offers to cool her down.
class Section311 : public StoryNovel {
 public:
  Section311(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
