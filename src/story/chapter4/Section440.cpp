/*
 * Shows him searching the cell in vain and then leads on to Section442. The pages are added in the
 * constructor, while the way out is decided in getNextSectionNo.
 */
#include "story/chapter4/Section440.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section440::Section440(Main* main, PlayScreen* gameScene, int startNo) : Day4Novel(440, main, gameScene, 8, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(8);
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "我把牢房里的杂物翻了个遍，\n却找不到任何能出去的办法。");
  kit.page().frame(2).say(NARRATION, "手机一直显示没有信号。\n这里的墙，好像把电波都挡住了。");
  kit.page().frame(2).say(NARRATION, "时间一点一点地过去。");
  kit.page().frame(2).say(NARRATION, "喊也喊累了，\n我靠着铁栏坐了下来。");
  kit.page().frame(2).fade();
}

// Goes to 442, the visit without the key pages, and not to 441, where she finds the key.
int Section440::getNextSectionNo() { return leaveOnLastPage(442); }

}  // namespace veltrana
