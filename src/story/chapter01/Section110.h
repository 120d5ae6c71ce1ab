#pragma once

#include "story/chapter01/DvdTimeUpNovel.h"

namespace veltrana {

// Time up with the cord found: the film he meant to show her is missing, so he offers another.
class Section110 : public DvdTimeUpNovel {
 public:
  Section110(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
