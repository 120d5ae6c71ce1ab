#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He kept his phone: the bath scene ends in a silence and a question.
class Section409 : public StoryNovel {
 public:
  Section409(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
