#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// After the meal: a joke about marrying her, two messages from the trip, and the day they met.
class Section306 : public StoryNovel {
 public:
  Section306(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
};

}  // namespace veltrana
