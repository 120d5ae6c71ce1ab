#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He drags the former girlfriend out; the current one follows and takes her side.
class Section504 : public StoryNovel {
 public:
  Section504(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
