#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The last morning: a long silence, then his answer. The meters decide what he is asked next.
class Section600 : public StoryNovel {
 public:
  Section600(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
