#pragma once

#include "story/ending4to7/HomeRoom.h"

namespace veltrana {

// Room "违和感": home again, the intercom blinks, though nobody is at the door. Once he has looked at its screen,
// the window is the way out.
class Section1303 : public HomeRoom {
 public:
  static constexpr int START_BG = 200;
  static constexpr int INTERPHONE_STAT = 7;
  static constexpr int BGM = 2;
  static constexpr int NEXT = 1304;

  // The room always opens on view 200, whatever start it is given.
  Section1303(Main* main, PlayScreen* gameScene, int startNo = 0);

  int interPhoneFlg = 0;  // 1 once the intercom's screen was opened

  void updateBgView() override;

  void _tap0();
  void _tap10();
  void _tap300();
  void _tap310();
};

}  // namespace veltrana
