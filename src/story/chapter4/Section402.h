#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// At her home: the towel, the sneeze, the bath she runs for him, and where his phone goes meanwhile.
class Section402 : public StoryNovel {
 public:
  Section402(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
