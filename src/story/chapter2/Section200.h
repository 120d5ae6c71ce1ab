#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// The morning of day 2: he means to end it with the former girlfriend today, and her summons comes first
// on the phone.
class Section200 : public StoryNovel {
 public:
  Section200(Main* main, PlayScreen* gameScene, int startNo = 0);

  // Chapter 2 starts with empty hands, also on a resume or retry here.
  void _start() override;
};

}  // namespace veltrana
