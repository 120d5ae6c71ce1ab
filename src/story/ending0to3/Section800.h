#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He calls the current girlfriend and asks her over; she comes with her arms full.
class Section800 : public StoryNovel {
 public:
  Section800(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
