#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Her room of plush servants; a ringtone takes her out, and he remembers the day the same tone saved him.
class Section901 : public StoryNovel {
 public:
  Section901(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
