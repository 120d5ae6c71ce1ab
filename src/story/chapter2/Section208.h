#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Out on a date at last: the park first, or the shops she wants.
class Section208 : public StoryNovel {
 public:
  Section208(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
