#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Days after the café, his day off: the former girlfriend invites herself over.
class Section1400 : public StoryNovel {
 public:
  Section1400(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
};

}  // namespace veltrana
