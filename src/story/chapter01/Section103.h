#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: nobody falls from a balcony and walks back up without a scratch.
class Section103 : public StoryNovel {
 public:
  Section103(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
