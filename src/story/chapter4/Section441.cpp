#include "story/chapter4/Section441.h"

#include "core/FlagManager.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"
#include "story/chapter4/CellTalk.h"

namespace veltrana {

using namespace speaker;

Section441::Section441(Main* main, PlayScreen* gameScene, int startNo) : Day4Novel(441, main, gameScene, 8, startNo) {
  SectionKit kit(*this);
  cell_talk::addVisit(kit);
  kit.page().frame(KEY_FRAME).say(ZERL, "哎呀？这不是钥匙吗？\n怎么掉在这种地方了呀。");
  kit.page().frame(KEY_FRAME).say(ME, "啊……！");
  kit.page().frame(KEY_FRAME).fade();
  cell_talk::addClosing(kit);
}

// She picks up the key as the page where she sees it is left.
int Section441::getNextSectionNo() {
  if (nowPageNo == KEY_PAGE) flagManager->setObjStat(chapter4::KEY, 0);
  return leaveOnLastPage(417);
}

}  // namespace veltrana
