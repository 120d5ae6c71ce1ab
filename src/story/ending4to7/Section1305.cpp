#include "story/ending4to7/Section1305.h"

#include "core/SectionKit.h"

namespace veltrana {

Section1305::Section1305(Main* main, PlayScreen* gameScene, int /*startNo*/)
    : HomeRoom(1305, main, gameScene, START_BG, INTERPHONE_STAT, BGM, NEXT) {
  SectionKit kit(*this);
  furnish(kit, "视线");
  kit.popup(20).noDownArrow().plays();
  kit.onTap(0, &Section1305::_tap0);
  kit.onTap(10, &Section1305::_tap10);
  kit.onTap(300, &Section1305::_tap300);
}

void Section1305::_tap0() {
  openPopUp(10);
  say("……对讲机的屏幕，\n怎么是一片白？");
}

// No control is left to move on while the view plays; its last frame hands over.
void Section1305::_tap10() {
  openPopUp(20);
  nextFlg = 1;
}

void Section1305::_tap300() { say("……我不想再往窗外看了。"); }

}  // namespace veltrana
