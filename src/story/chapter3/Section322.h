#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Chapter end: laundry, jelly together, and at night a figure in the distance like the one on her trip.
class Section322 : public StoryNovel {
 public:
  Section322(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
};

}  // namespace veltrana
