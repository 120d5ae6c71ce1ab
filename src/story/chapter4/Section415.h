#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The hidden door, the cell, and her leaving. The key of room 414 decides what follows.
class Section415 : public StoryNovel {
 public:
  Section415(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
