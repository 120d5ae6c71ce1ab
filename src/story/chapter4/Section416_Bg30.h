#pragma once

#include "core/Bg.h"

namespace veltrana {

// Room 416's throw: the rod cast at the key, played from frame 2 when the popup opens. At its end it closes
// itself, and only itself: closed early with the down arrow, it plays out and leaves the popups on top alone.
class Section416_Bg30 : public Bg {
 public:
  static constexpr const char* SYMBOL = "Section416_Bg30";
  static constexpr int END_FRAME = 64;

  Section416_Bg30();

 private:
  void thrown();
};

}  // namespace veltrana
