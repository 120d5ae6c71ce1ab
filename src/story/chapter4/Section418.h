#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Out of the cell: the door opens and he hurries after her.
class Section418 : public StoryNovel {
 public:
  Section418(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
