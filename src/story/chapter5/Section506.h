#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Asked why she is here, she asks back who the former girlfriend is to him.
class Section506 : public StoryNovel {
 public:
  Section506(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
};

}  // namespace veltrana
