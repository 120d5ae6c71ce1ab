#pragma once

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// Her home is empty and she does not answer his call: where to look for her.
class Section419 : public StoryNovel {
 public:
  static constexpr int ZERL_CHAT = 0;  // the call goes to her talk view
  static constexpr double CALL_SECONDS = 16;

  Section419(Main* main, PlayScreen* gameScene, int startNo = 0);
  int getNextSectionNo() override;
};

}  // namespace veltrana
