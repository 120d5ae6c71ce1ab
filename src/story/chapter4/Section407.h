#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: she holds up the phone from his pocket, and the quarrel ends with a blow.
class Section407 : public StoryNovel {
 public:
  Section407(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
