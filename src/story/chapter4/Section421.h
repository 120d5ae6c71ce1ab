#pragma once

#include "story/chapter01/StoryNovel.h"
#include "story/chapter4/RecaptureRun.h"

namespace veltrana {

// Bad end: he runs home through the rain and she is waiting at his door.
class Section421 : public StoryNovel {
 public:
  static constexpr RecaptureRun RECAPTURE = {3, 5, true};

  Section421(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
