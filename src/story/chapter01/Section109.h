#pragma once

#include "story/chapter01/DvdTimeUpNovel.h"

namespace veltrana {

// Time up before the cord was found: he claims he was looking for it.
class Section109 : public DvdTimeUpNovel {
 public:
  Section109(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
