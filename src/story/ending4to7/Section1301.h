#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Days later, out with 瑟兰娜 after school; she goes off to meet someone.
class Section1301 : public StoryNovel {
 public:
  Section1301(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
