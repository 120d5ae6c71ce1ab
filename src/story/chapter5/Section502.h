#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He runs out of the café and shuts himself in.
class Section502 : public StoryNovel {
 public:
  Section502(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
