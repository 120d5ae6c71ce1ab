#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: kept in her cell, he slowly comes to need her.
class Section417 : public StoryNovel {
 public:
  Section417(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
