#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: play instead of eject, with the anime still in the player.
class Section111 : public StoryNovel {
 public:
  Section111(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
