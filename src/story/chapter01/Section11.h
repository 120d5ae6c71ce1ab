#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// At the entrance: which excuse keeps her out of the building?
class Section11 : public StoryNovel {
 public:
  Section11(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
