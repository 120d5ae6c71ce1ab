#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// What the DVD room leaves behind when time ran out without the disc: the player is powered up at last, the
// cord is no longer in the pocket, and the story goes on to the wrong button.
class DvdTimeUpNovel : public StoryNovel {
 public:
  DvdTimeUpNovel(int sctNo, Main* main, PlayScreen* gameScene, int startNo);

  int getNextSectionNo() override;
};

}  // namespace veltrana
