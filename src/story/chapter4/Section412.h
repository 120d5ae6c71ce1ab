#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He resolves to end it today; she proposes the inner room.
class Section412 : public StoryNovel {
 public:
  Section412(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
