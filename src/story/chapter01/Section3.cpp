/*
 * Plays a bad ending in which the two women speak to each other over the intercom. The constructor
 * adds a hint and a fixed run of pages, with no choice.
 */
#include "story/chapter01/Section3.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section3::Section3(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(3, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  // The hint names cutting the intercom's wire as the way to avoid this ending.
  kit.badEnd("用“那个东西”的话，说不定能剪断对讲机的线……");
  // Opens on a fade with music and no text, where many other sections start with a short sleep.
  kit.page().fade().bgm(4);
  kit.page().frame(2).say(IMA, "还在响呢。我去看看是谁吧。");
  kit.page().frame(2).say(NARRATION, "我还没来得及拦住她，她已经走到了对讲机前。");
  kit.page().frame(2).say(IMA, "是个女孩子呢……是你认识的人吗？");
  kit.page().frame(2).say(NARRATION, "她按下通话键：“您好，请问找谁？”");
  kit.page().frame(2).bgm(0).say(NARRATION, "屏幕里的瑟兰娜抬起头，直直地盯着镜头。");
  kit.page().frame(2).say(NARRATION, "我的心跳好像一下子停了。");
  kit.page().frame(2).say(NARRATION, "扬声器里传来了那个熟悉的声音。");
  kit.page().frame(3).say(ZERL, "……你是谁？我是来找我男朋友的。");
  kit.page().frame(3).say(NARRATION, "屋子里的空气一下子凝固了。");
  kit.page().frame(4).bgm(1).say(IMA, "男朋友？……这是怎么回事？\n你给我解释清楚。");
  kit.page().frame(5).say(ZERL, "快开门。让他出来，我要听他亲口解释。");
}

}  // namespace veltrana
