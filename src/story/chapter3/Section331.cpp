/*
 * Queues three spoken lines over the intercom, none naming a frame, and gives 302 as the next
 * section, so the story goes back instead of on to 332.
 */
#include "story/chapter3/Section331.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section331::Section331(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(331, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(IMA, "早上好！我来啦～");
  kit.page().say(NARRATION, "屏幕里的她笑得一脸灿烂。\n真是可爱得不得了。");
  kit.page().say(NARRATION, "我松了一口气，按下开锁键，\n让她上楼来。");
}

// Back to her at the door.
int Section331::getNextSectionNo() { return atLastPage(302); }

}  // namespace veltrana
