#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He passes the former girlfriend off as his younger sister.
class Section514 : public StoryNovel {
 public:
  Section514(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
