#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// His hint at parting becomes a date; she goes to get ready while the current girlfriend keeps writing.
class Section205 : public StoryNovel {
 public:
  Section205(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
