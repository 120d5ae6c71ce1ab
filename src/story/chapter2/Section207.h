#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He knocks; the current girlfriend's message comes while the former girlfriend is still inside.
class Section207 : public StoryNovel {
 public:
  Section207(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
