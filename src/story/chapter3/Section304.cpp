/*
 * Follows the milder answer of 302 and prepares the kitchen scene: he seats her at the table,
 * turns to the kitchen and the section fades out. There is no choice, and the next number is left
 * to StoryNovel.
 */
#include "story/chapter3/Section304.h"

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section304::Section304(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(304, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(ME, "怎么会！我高兴还来不及呢。");
  kit.page().say(IMA, "真的？");
  // The message arrives while he is talking, and no line reacts to it.
  kit.page().frame(2).lime(LimePro::TALK_INDEX_ZERL + 3).say(ME, "当然是真的。对了，我们一起吃吧！");
  kit.page().frame(2).say(IMA, "嗯！其实我也还没吃午饭呢。");
  kit.page().frame(3).say(NARRATION, "她开心地笑了。看来这次答对了。");
  kit.page().frame(4).say(NARRATION, "时间也快到中午了。");
  kit.page().frame(4).say(ME, "你先去桌子那边坐着吧。");
  kit.page().frame(4).say(IMA, "诶？我来帮忙吧。");
  kit.page().frame(5).say(ME, "今天你是客人，交给我就好。");
  kit.page().frame(5).say(IMA, "那就麻烦你啦。");
  kit.page().frame(6).say(NARRATION, "我让她在椅子上坐好，转身走进了厨房。");
  kit.page().frame(6).fade();
}

}  // namespace veltrana
