#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Nothing to cover his face with.
class Section214 : public StoryNovel {
 public:
  Section214(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
