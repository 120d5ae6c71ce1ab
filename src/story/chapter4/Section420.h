#pragma once

#include "story/chapter01/StoryNovel.h"
#include "story/chapter4/RecaptureRun.h"

namespace veltrana {

// Bad end: he searches her home once more and is caught again from behind.
class Section420 : public StoryNovel {
 public:
  static constexpr RecaptureRun RECAPTURE = {6, 3, false};

  Section420(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
