#include "story/ending4to7/Section1303.h"

#include "core/PlayScreen.h"
#include "core/SectionKit.h"

namespace veltrana {

Section1303::Section1303(Main* main, PlayScreen* gameScene, int /*startNo*/)
    : HomeRoom(1303, main, gameScene, START_BG, INTERPHONE_STAT, BGM, NEXT) {
  SectionKit kit(*this);
  furnish(kit, "违和感");
  kit.popup(20);
  kit.popup(310);
  kit.popup(320);
  kit.onTap(0, &Section1303::_tap0);
  kit.onTap(10, &Section1303::_tap10);
  kit.onTap(300, &Section1303::_tap300);
  kit.onTap(310, &Section1303::_tap310);
}

// Asked again after every view change while the exit stands taken.
void Section1303::updateBgView() {
  if (nextFlg == 1 && gameScene) gameScene->toNext();
}

void Section1303::_tap0() {
  openPopUp(10);
  say("对讲机的指示灯一闪一闪的。\n……有人来过吗？");
}

void Section1303::_tap10() {
  openPopUp(20);
  say("屏幕上，门外一个人也没有。\n在我回家的路上，是谁按了门铃？");
  interPhoneFlg = 1;
}

void Section1303::_tap300() { openPopUp(310); }

// The play screen replaces the room from inside this handler: nothing of the room is touched after it.
void Section1303::_tap310() {
  if (interPhoneFlg == 0) {
    openPopUp(320);
    say("工作日的傍晚，\n这一带总是冷冷清清的。");
    return;
  }
  nextFlg = 1;
  if (gameScene) gameScene->toNext();
}

}  // namespace veltrana
