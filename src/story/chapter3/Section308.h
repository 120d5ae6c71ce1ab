#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The mood turns intimate: three gestures to choose from.
class Section308 : public StoryNovel {
 public:
  Section308(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
