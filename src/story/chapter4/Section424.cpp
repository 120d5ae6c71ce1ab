/*
 * Plays one fruitless stop of the search, with no choice of its own.
 */
#include "story/chapter4/Section424.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section424::Section424(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(424, main, gameScene, 16, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(16);
  kit.page().say(NARRATION, "我跑到了附近的公园。");
  kit.page().say(NARRATION, "雨中的公园空荡荡的，\n一个人影都没有。");
  kit.page().say(ME, "瑟兰娜！你在吗！");
  kit.page().say(NARRATION, "没有回应。她不在这里。");
  kit.page().fade();
}

// Returns to the question in 423, so the reader can pick another place, or this one again.
int Section424::getNextSectionNo() { return atLastPage(423); }

}  // namespace veltrana
