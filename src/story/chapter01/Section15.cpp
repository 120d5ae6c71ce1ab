/*
 * Moves the story to the park, delivers a phone message and ends on a choice between two ways of
 * raising the break-up.
 */
#include "story/chapter01/Section15.h"

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section15::Section15(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(15, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(NARRATION, "我们来到附近的公园，在长椅上坐了下来。");
  kit.page().say(ZERL, "嗯～奶茶真好喝！");
  // The + 0 spells out an offset from TALK_INDEX_IMA, so this is the first entry of her talk.
  kit.page().lime(LimePro::TALK_INDEX_IMA + 0).say(NARRATION, "这时，口袋里的手机震了一下。\n是女朋友发来的LIME。");
  kit.page().say(NARRATION, "她一定在担心我怎么还没回去。");
  kit.page().say(NARRATION, "身边的瑟兰娜正开心地喝着奶茶。");
  kit.page().say(NARRATION, "不能再这样脚踏两条船了。");
  kit.page().say(NARRATION, "得尽快和瑟兰娜做个了断。");
  kit.page().say(NARRATION, "就趁现在，把话说清楚吧。");
  kit.page().say(NARRATION, "该怎么开口呢？").choices({"直接提出分手", "先打个比方问问她", "", ""});
}

// Breaking up directly leads to 17, a bad end; asking her first leads to 18, which closes the
// chapter.
int Section15::getNextSectionNo() { return pickOnLastPage({17, 18}); }

}  // namespace veltrana
