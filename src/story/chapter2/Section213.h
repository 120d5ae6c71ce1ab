#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The shop she wanted, and the current girlfriend inside it; cover his face or hide.
class Section213 : public StoryNovel {
 public:
  Section213(Main* main, PlayScreen* gameScene, int startNo = 0);

  int getNextSectionNo() override;
  // Page 0's track stands.
  void _start() override;
};

}  // namespace veltrana
