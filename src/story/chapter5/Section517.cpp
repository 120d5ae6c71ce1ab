/*
 * Plays the praise for both, which flusters 瑟兰娜 until she sends him home, and ends in a choice
 * between two ways of taking his leave. The one he picks decides between a bad end and going on.
 */
#include "story/chapter5/Section517.h"

#include <string>

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section517::Section517(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(517, main, gameScene, 17, startNo) {
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(17);
  kit.page().say(ME, "两个人都很出色啊。");
  kit.page().frame(2).say(ZERL, "诶……？");
  kit.page().frame(2).say(NARRATION, "瑟兰娜的脸一下子红了。");
  kit.page().frame(2).say(ZERL, "突、突然说什么呢你！\n真是的……");
  kit.page().frame(2).say(NARRATION, "没想到，她会这么慌张。");
  kit.page().frame(3).say(IMA, "呵呵，" + zerlHandle + "害羞了呢。");
  kit.page().frame(4).say(ZERL, "才、才没有！");
  kit.page().frame(5).say(ZERL, "好了好了！陪我过来的任务完成了，\n你可以回去了！");
  kit.page().frame(5).say(NARRATION, "这是……脱身的好机会。");
  kit.page().frame(5).say(NARRATION, "现在离开，一切就能平安结束。");
  kit.page().frame(5).say(NARRATION, "我该怎么说？").choices({"那我这个碍事的就先撤了", "那就不打扰了，你们玩得开心", "", ""});
}

// Index 0, calling himself in the way, gives 519; index 1, the polite goodbye, gives 518, which is
// the bad end.
int Section517::getNextSectionNo() { return pickOnLastPage({519, 518}); }

}  // namespace veltrana
