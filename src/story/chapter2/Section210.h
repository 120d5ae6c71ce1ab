#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Dragged along to the shopping street, on condition of a talk afterwards.
class Section210 : public StoryNovel {
 public:
  Section210(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
