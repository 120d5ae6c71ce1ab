#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He finds her standing soaked in the street and takes her home.
class Section427 : public StoryNovel {
 public:
  Section427(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
