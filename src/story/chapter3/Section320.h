#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: the cockroach excuse drives her out for good.
class Section320 : public StoryNovel {
 public:
  Section320(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
