#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Straight after the intercom: she is still waiting at the entrance. Hot milk or a cigarette on the balcony?
class Section2 : public StoryNovel {
 public:
  Section2(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
