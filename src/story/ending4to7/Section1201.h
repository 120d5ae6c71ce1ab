#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// In his room he tells her he loves someone else; she leaves to "delete" her, and the current girlfriend stops answering.
class Section1201 : public StoryNovel {
 public:
  Section1201(Main* main, PlayScreen* gameScene, int startNo = 0);
};

}  // namespace veltrana
