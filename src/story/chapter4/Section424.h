#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The park in the rain is empty; back to the question.
class Section424 : public StoryNovel {
 public:
  Section424(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
