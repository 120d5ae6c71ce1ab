#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: "my imagination", with the phone still on his tongue.
class Section410 : public StoryNovel {
 public:
  Section410(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
