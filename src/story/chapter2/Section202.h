#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Told to tidy up, she breaks into tears; soothe her or scold her harder.
class Section202 : public StoryNovel {
 public:
  Section202(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
