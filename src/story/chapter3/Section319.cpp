#include "story/chapter3/Section319.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section319::Section319(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(319, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "呼……这下总算没事了。");
  kit.page().say(IMA, "收拾好了吗？");
  kit.page().frame(2).say(NARRATION, "不知什么时候，她已经站在了门口。");
  kit.page()
      .frame(2)
      .bgm(4)
      .say(IMA, "你刚才说「这下总算没事了」，\n是什么意思？")
      .choices({"刚才有只蟑螂跑出来了", "里面太乱了，不好意思让你看", "我突然有点想吐", ""});
}

// The options as listed; without a pick the next section (the cockroach) follows.
int Section319::getNextSectionNo() { return pickOnLastPage({320, 322, 321}); }

}  // namespace veltrana
