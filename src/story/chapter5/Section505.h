#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He greets her; the former girlfriend steps away to take a call.
class Section505 : public StoryNovel {
 public:
  Section505(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
