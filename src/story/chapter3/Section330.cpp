#include "story/chapter3/Section330.h"

#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"

namespace veltrana {

Section330::Section330(Main* main, PlayScreen* gameScene, int startNo)
    : Section(330, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("来访的是谁？");
  kit.ring({0, 100, 200, 300});
  kit.popup(10);
  kit.onTap(0, &Section330::_tap0);
  kit.onTap(10, &Section330::_tap10);
  kit.onTap(12, &Section330::_tap12);
}

void Section330::_start() {
  Section::_start();
  if (main) main->setMainSound(0);
}

int Section330::getNextSectionNo() { return tapInterPhoneBtn == 1 ? 331 : -1; }

void Section330::_tap0() { openPopUp(10); }
void Section330::_tap10() { answer(); }
void Section330::_tap12() { answer(); }

// The play screen replaces the room from inside this call: nothing of the room is touched after it.
void Section330::answer() {
  tapInterPhoneBtn = 1;
  if (gameScene) gameScene->toNext();
}

}  // namespace veltrana
