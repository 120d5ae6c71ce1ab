#pragma once

#include "core/Page.h"
#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// 602 and 603: the unfinished line with the last choice, then a fade at whose full black the run is chosen.
// Without a pick the fade never falls through to the next number.
class LastChoice : public StoryNovel {
 public:
  LastChoice(int sctNo, Main* main, PlayScreen* gameScene, const SentakuTexts& choices, int startNo);

  // On the last page only when the fade found no run to enter: the choice is asked again.
  bool toNext() override;
};

}  // namespace veltrana
