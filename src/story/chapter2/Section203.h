#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Soothed, she wants him for herself alone, and then reads the current girlfriend's message in his face.
class Section203 : public StoryNovel {
 public:
  Section203(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
