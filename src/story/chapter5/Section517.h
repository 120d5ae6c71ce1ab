#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Praising both flusters her; she sends him home.
class Section517 : public StoryNovel {
 public:
  Section517(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
