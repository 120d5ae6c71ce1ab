#include "story/chapter3/Section315.h"

#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"

namespace veltrana {

Section315::Section315(Main* main, PlayScreen* gameScene, int startNo)
    : Section(315, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("冰箱");
  kit.popup(10);
  kit.onTap(0, &Section315::_tap0);
  kit.onTap(10, &Section315::_tap10);
}

void Section315::_start() {
  Section::_start();
  if (main) main->setMainSound(0);
}

int Section315::getNextSectionNo() { return reizouOpenFlg == 1 ? 316 : -1; }

void Section315::_tap0() { openPopUp(10); }

// The play screen replaces the room from inside this handler: nothing of the room is touched after it.
void Section315::_tap10() {
  reizouOpenFlg = 1;
  if (gameScene) gameScene->toNext();
}

}  // namespace veltrana
