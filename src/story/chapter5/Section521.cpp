/*
 * Closes the chapter outside the café, marked with chapterEnd where the failed routes use badEnd.
 * Both women still hold their own wrong picture of him as they part, which is why a promise to get
 * in touch again makes 瑟兰娜 suspicious.
 */
#include "story/chapter5/Section521.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section521::Section521(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(521, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(13);
  kit.page().se(Main::bellSound, Main::soundTransform50).say(NARRATION, "走出咖啡店，我们在门口道了别。");
  kit.page().say(NARRATION, "……总算熬过去了。\n真是像噩梦一样的一天。");
  kit.page().fade();
  kit.page().frame(2).say(IMA, "——我会再联系你的！");
  kit.page().frame(2).say(NARRATION, "走出几步，女朋友在身后喊了一声。");
  kit.page().frame(3).say(ME, "……嗯。");
  kit.page().frame(4).say(ZERL, "……你们两个，\n趁我不在的时候交换了联系方式？");
  kit.page().frame(4).say(ME, "没、没有，那个是……");
  kit.page().frame(4).say(ZERL, "回头记得删掉哦。");
  kit.page().frame(5).say(NARRATION, "她的语气轻飘飘的。");
  kit.page().frame(5).say(NARRATION, "可我知道，她是认真的。");
  kit.page().frame(5).fade();
  kit.page().frame(6).say(ZERL, "那么——");
  kit.page().frame(7).say(ME, "……嗯？");
  kit.page().frame(7).say(NARRATION, "瑟兰娜挽住了我的胳膊。");
  kit.page().frame(7).say(NARRATION, "她的笑容，和平时一模一样。");
  kit.page().frame(8).bgm(0).say(ZERL, "接下来我们做什么呢？\n……是直接回家吗？");
  // Frame 8 is held once more without words or fade, so her question is the last thing said.
  kit.page().frame(8);
}

}  // namespace veltrana
