#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// She arrives with curry she made too much of and asks whether that is too much: two answers.
class Section302 : public StoryNovel {
 public:
  Section302(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
  int getNextSectionNo() override;
};

}  // namespace veltrana
