#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Over the intercom: it is her, and he lets her in with relief.
class Section331 : public StoryNovel {
 public:
  Section331(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
