/*
 * Plays the shopping street stop and ends it with a choice that either resumes the search or moves
 * the story on.
 */
#include "story/chapter4/Section426.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section426::Section426(Main* main, PlayScreen* gameScene, int startNo) : Day4Novel(426, main, gameScene, 16, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(16);
  kit.page().say(NARRATION, "我来到了瑟兰娜最喜欢的商店街。");
  kit.page().say(NARRATION, "平时热闹的街道，\n因为这场雨几乎看不到行人。");
  kit.page().say(NARRATION, "前天一起来过的饰品店，\n也已经拉下了卷帘门。");
  kit.page().say(NARRATION, "还是没有找到她。");
  kit.page().say(NARRATION, "怎么办？").choices({"去别的地方找找", "在这条街上再找一遍", "", ""});
  kit.page().fade();
}

// The first option loops back to 423; the second, 427, is the way out of the search.
int Section426::getNextSectionNo() { return pickOrAskAgain({423, 427}); }

}  // namespace veltrana
