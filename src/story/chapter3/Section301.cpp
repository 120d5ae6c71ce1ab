#include "story/chapter3/Section301.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/Chapter3Facts.h"

namespace veltrana {

using namespace speaker;

Section301::Section301(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(301, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().se(Main::chimeSound, Main::soundTransform100);
  kit.page().say(NARRATION, "她来了！");
  kit.page().frame(2).sleep(1);
  kit.page().frame(3).say(NARRATION, "对讲机昨天才找人修好。\n一听到铃声，就想起瑟兰娜找上门的那晚。");
  kit.page().frame(3).say(NARRATION, std::string("不会的。瑟兰娜和家人旅行去了，\n") + fact::TRIP + "，明天才回来。");
}

// The visitor stands at the door until she is let in.
void Section301::_start() {
  StoryNovel::_start();
  flagManager->setObjStat(fact::INTERPHONE, fact::INTERPHONE_VISITOR);
}

// Who is it? The monitor room tells.
int Section301::getNextSectionNo() { return atLastPage(330); }

}  // namespace veltrana
