#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He borrows her umbrella and goes out into the rain; his girlfriend writes.
class Section422 : public StoryNovel {
 public:
  Section422(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
