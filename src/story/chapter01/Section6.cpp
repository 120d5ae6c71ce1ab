#include "story/chapter01/Section6.h"

#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr const char* PLANTER = storyflag::PLANTER.key;
constexpr const char* SRIPPA = storyflag::SRIPPA.key;
constexpr int ESCAPE_NOW = 0;
}  // namespace

Section6::Section6(Main* main, PlayScreen* gameScene, int startNo)
    : Section(6, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("从阳台脱身");
  kit.view(0).choices({"现在就翻过栏杆", "还没准备好", "", ""});
  kit.onTap(0, &Section6::_tap0);
  kit.onTap(1, &Section6::_tap1);
  kit.onTap(2, &Section6::_tap2);
  kit.onTap(3, &Section6::_tap3);
}

void Section6::_start() {
  Section::_start();
  if (main) main->setMainSound(4);
}

// Read at the pick: over the railing with the planter as foothold, or without it (also for a value the
// room never sets, so that the pick always leads on).
int Section6::getNextSectionNo() {
  if (sentakuNo != ESCAPE_NOW) return -1;
  return flagManager->getObjStat(PLANTER) == 1 ? 8 : 7;
}

void Section6::_tap0() {
  if (bg) gameScene->openSentakushiPop(bg->sentakuTextVector);
}

void Section6::_tap1() { movePlanter(0, 1); }
void Section6::_tap3() { movePlanter(1, 0); }

void Section6::movePlanter(int from, int to) {
  if (flagManager->getObjStat(PLANTER) == from) flagManager->setObjStat(PLANTER, to);
}

// Once on, they stay on.
void Section6::_tap2() {
  if (flagManager->getObjStat(SRIPPA) != 0) return;
  flagManager->setObjStat(SRIPPA, 1);
  gameScene->openSerifBoard(NARRATION, "我穿上了阳台的拖鞋。总不能光着脚下去。");
}

}  // namespace veltrana
