#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The door chime; it must be her, since the other one is away. The monitor room follows.
class Section301 : public StoryNovel {
 public:
  Section301(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
  int getNextSectionNo() override;
};

}  // namespace veltrana
