#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He offers to clear off; both thank him in one voice.
class Section519 : public StoryNovel {
 public:
  Section519(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
