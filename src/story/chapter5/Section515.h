#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The former girlfriend is back and wants him to praise her friend.
class Section515 : public StoryNovel {
 public:
  Section515(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
