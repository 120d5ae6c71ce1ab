/*
 * Plays the quarrel about the mess up to her tears, then lets the pick decide between two scenes:
 * comforting her leads to 203, scolding her to 204.
 */
#include "story/chapter2/Section202.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section202::Section202(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(202, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(ME, "房间太脏了。你稍微收拾一下吧。");
  kit.page().frame(2).say(ZERL, "诶——？为什么呀？");
  kit.page().frame(2).say(ZERL, "又没给谁添麻烦。这是我自己的房间嘛。");
  kit.page().frame(3).say(ME, "我是为你好才说的。\n再这样下去，迟早会住出病来。");
  kit.page().frame(4).say(ZERL, "……啊哈哈，真好笑。");
  kit.page().frame(5).say(ZERL, "要是朋友敢这样教训我，\n我早就跟她绝交了。");
  kit.page().frame(5).say(ZERL, "可你是我男朋友呀。\n为什么连你也要凶我……");
  kit.page().frame(6).say(NARRATION, "瑟兰娜的眼泪一下子涌了出来。");
  kit.page().frame(7).say(ZERL, "呜……你是不是讨厌我了？");
  kit.page().frame(7).say(NARRATION, "看来不先听她把话说完，根本没法提分手。");
  kit.page().frame(7).say(NARRATION, "现在该怎么办？").choices({"温柔地安慰她", "狠狠地骂她一顿", "", ""});
}

// The script has twelve pages, so pages 0 to 10 give -1 and page 11 gives 203 or 204 for picks 0
// and 1.
int Section202::getNextSectionNo() { return pickOnLastPage({203, 204}); }

}  // namespace veltrana
