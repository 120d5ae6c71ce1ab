#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Her quiz in the shopping street: the brand of the accessories she wants.
class Section211 : public StoryNovel {
 public:
  Section211(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
