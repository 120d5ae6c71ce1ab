#pragma once

#include "runtime/display/MovieClip.h"

namespace veltrana {

// The saving mark: played from frame 2 after each save, it runs frames 2 to 22, then 4 to 22 twice more,
// then on to its end, where wrapping to frame 1 stops and hides it. Played again while it runs, it starts over.
class SaveMark : public rt::MovieClip {
 public:
  static constexpr int LOOP_FRAME = 22;
  static constexpr int LOOP_BACK_TO = 4;
  static constexpr int REPEATS = 2;

  SaveMark();

  // Repeats done in this showing.
  int cnt = 0;
};

}  // namespace veltrana
