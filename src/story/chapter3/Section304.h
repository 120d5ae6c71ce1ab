#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He is delighted with the curry and sends her to the table while he serves it.
class Section304 : public StoryNovel {
 public:
  Section304(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
