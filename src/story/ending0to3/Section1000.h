#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// He asks the current girlfriend to meet; she answers on LIME and names the usual café.
class Section1000 : public StoryNovel {
 public:
  Section1000(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
