#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Her cluttered room; the first message of the day from the current girlfriend; how to raise the mess.
class Section201 : public StoryNovel {
 public:
  Section201(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
