#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Flashback: the group date half a month ago, the quiet girl in the corridor, and his lie.
class Section307 : public StoryNovel {
 public:
  Section307(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
