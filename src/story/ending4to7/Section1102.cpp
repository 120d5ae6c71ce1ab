/*
 * Plays ending 4, in which he stays with his girlfriend but cannot forget the one who left. The
 * narration keeps contradicting what he says aloud, and the last line turns his declaration of
 * love into something he repeats to himself daily.
 */
#include "story/ending4to7/Section1102.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1102::Section1102(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1102, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  // Marks this as ending 4 before the pages are added.
  kit.ending(4);
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(NARRATION, "瑟兰娜离开我，\n已经过去好几个星期了。");
  kit.page().say(NARRATION, "那个一直待在我身边的人，\n忽然就不见了。");
  kit.page().say(NARRATION, "失去她的感觉，\n比我想象的还要难受。");
  kit.page().frame(2).say(IMA, "你最近好像没什么精神呢。");
  kit.page().frame(2).say(ME, "嗯……\n和一个朋友闹僵了。");
  kit.page().frame(3).say(IMA, "这样啊。\n一定是很重要的朋友吧。");
  kit.page().frame(3).say(ME, "……嗯，是啊。");
  kit.page().frame(3).say(NARRATION, "和女朋友之间，\n一切都很顺利。");
  kit.page().frame(3).fade();
  kit.page().frame(4).say(NARRATION, "她温柔又体贴，\n瑟兰娜没有的东西，她全都有。");
  kit.page().frame(4).say(NARRATION, "可我还是忘不了瑟兰娜。");
  kit.page().frame(4).say(NARRATION, "……我到底在想什么啊。");
  kit.page().frame(4).say(NARRATION, "我明明已经有了一个这么可爱、\n这么温柔的女朋友。");
  kit.page().frame(4).say(IMA, "那个……你看着我。");
  kit.page().frame(5).say(ME, "嗯？怎么了？");
  kit.page().frame(6).say(IMA, "你……爱我吗？");
  kit.page().frame(7).say(ME, "嗯，我爱你。");
  // The final page is this line itself, with no fade after it.
  kit.page().frame(8).say(NARRATION, "——我每天，\n都这样告诉自己。");
}

}  // namespace veltrana
