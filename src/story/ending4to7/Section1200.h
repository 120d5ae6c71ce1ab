#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He chose the current girlfriend and asks the former one to meet: she comes late and makes a scene.
class Section1200 : public StoryNovel {
 public:
  Section1200(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
