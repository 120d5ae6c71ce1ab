#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: his sudden nausea makes her blame her own cooking, and his kind lie disappoints her.
class Section321 : public StoryNovel {
 public:
  Section321(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
