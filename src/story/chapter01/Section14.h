#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The parents excuse: she leaves too readily.
class Section14 : public StoryNovel {
 public:
  Section14(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
