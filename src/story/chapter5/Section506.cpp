/*
 * Turns his question back on him and asks who the other woman is to him. Track 6 carries over from
 * the end of Section505.
 */
#include "story/chapter5/Section506.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section506::Section506(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(506, main, gameScene, 6, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(6);
  kit.page().say(ME, "你……怎么会在这里？");
  kit.page().say(IMA, "这话应该我来问才对吧。");
  kit.page().frame(2).say(IMA, "今天你会来这里，\n你可一句都没跟我提过。");
  kit.page().frame(3).say(IMA, "问别人之前，\n先把你自己的事说清楚吧。");
  kit.page().frame(3).say(NARRATION, "她的表情一下子冷了下来。");
  kit.page().frame(3).say(NARRATION, "瑟兰娜是我的……").choices({"学校的学妹", "青梅竹马", "女朋友", ""});
}

// Same order as the choices: junior 507, childhood friend 508, girlfriend 509.
int Section506::getNextSectionNo() { return pickOnLastPage({507, 508, 509}); }

}  // namespace veltrana
