/*
 * Plays another dead end of the search, in the same shape as section 424.
 */
#include "story/chapter4/Section425.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section425::Section425(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(425, main, gameScene, 16, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(16);
  kit.page().say(NARRATION, "我在她住的公寓楼周围绕了一圈。");
  kit.page().say(NARRATION, "楼梯下、停车场、垃圾站……\n哪里都没有她的身影。");
  kit.page().say(NARRATION, "她不在这附近。");
  kit.page().fade();
}

// Leads back to 423 from the last page, which makes the search a loop.
int Section425::getNextSectionNo() { return atLastPage(423); }

}  // namespace veltrana
