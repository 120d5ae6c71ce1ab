#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// End of the first evening: asked what she would do, she shows how far she would go.
class Section18 : public StoryNovel {
 public:
  Section18(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
