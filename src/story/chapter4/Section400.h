#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Day 4 opens: the grey sky, the figure of the night before, and the chat in which she agrees to meet.
class Section400 : public StoryNovel {
 public:
  Section400(Main* main, PlayScreen* gameScene, int startNo = 0);
  void _start() override;
};

}  // namespace veltrana
