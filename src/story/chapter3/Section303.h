#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Bad end: telling her what a clinging girlfriend is like gives away that he still has one.
class Section303 : public StoryNovel {
 public:
  Section303(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
