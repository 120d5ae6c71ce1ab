#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// With the former girlfriend away, the current one tells how they met and asks why he is here.
class Section511 : public StoryNovel {
 public:
  Section511(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
