#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Chapter end: his girlfriend writes, and he stays the night at her place.
class Section429 : public StoryNovel {
 public:
  Section429(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
