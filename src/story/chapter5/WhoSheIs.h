#pragma once

#include <string>

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// One line that finishes his answer to who the former girlfriend is to him; every answer leads to 510.
class WhoSheIs : public StoryNovel {
 public:
  WhoSheIs(int sctNo, Main* main, PlayScreen* gameScene, const std::string& whatSheIs, int startNo);

  int getNextSectionNo() override;
};

}  // namespace veltrana
