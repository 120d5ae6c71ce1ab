#pragma once

#include "story/ending4to7/HomeRoom.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Room "视线": silence, the window he no longer dares look through, and the intercom's screen gone white. Its
// screen opens an animated view that ends the room by itself (Sec1305Bg20).
class Section1305 : public HomeRoom {
 public:
  static constexpr int START_BG = 300;
  static constexpr int INTERPHONE_STAT = 8;
  static_assert(INTERPHONE_STAT == storyflag::INTERPHONE.last);
  static constexpr int BGM = 0;
  static constexpr int NEXT = 1306;

  // The room always opens on view 300, whatever start it is given.
  Section1305(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _tap0();
  void _tap10();
  void _tap300();
};

}  // namespace veltrana
