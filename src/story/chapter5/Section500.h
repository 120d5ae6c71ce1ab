#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The morning of day 5 in her room; she walks him out, and the current girlfriend writes twice.
class Section500 : public StoryNovel {
 public:
  Section500(Main* main, PlayScreen* gameScene, int startNo = 0);

  // Chapter 5 starts with empty hands, also on a resume or retry here.
  void _start() override;
};

}  // namespace veltrana
