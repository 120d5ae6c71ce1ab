#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Day 3 begins: the near miss is behind him, she accepts his invitation, and the other one is away on a trip.
class Section300 : public StoryNovel {
 public:
  Section300(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
};

}  // namespace veltrana
