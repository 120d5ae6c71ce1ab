/*
 * Plays the meeting at the shop as one straight run of pages, marked as a bad end. The constructor
 * adds the pages through SectionKit, so their order in the source is the order of the scene. There
 * is no choice and no getNextSectionNo override, which leaves the next number to StoryNovel. Track
 * 4 gives way to 0, then 11, then 0 again as the mood turns.
 */
#include "story/chapter2/Section215.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section215::Section215(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(215, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  // This branch stops here, unlike 214 and 216, which name a next section and do without this
  // call.
  kit.badEnd();
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "可是……能躲到哪儿去？");
  kit.page().frame(2).say(NARRATION, "四周全是商店的玻璃橱窗，\n连个能藏身的角落都没有。");
  kit.page().frame(2).say(ZERL, "你在东张西望什么呀？");
  kit.page().frame(2).say(ME, "没、没什么……我们去别的店吧。");
  kit.page().frame(3).say(ZERL, "为什么？店就在眼前嘛。");
  kit.page().frame(4).say(NARRATION, "她紧紧挽着我的胳膊，怎么也甩不开。");
  kit.page().frame(4).say(NARRATION, "就在这时，店门开了。");
  kit.page().frame(5).say(NARRATION, "我下意识地低下头，不敢往店门那边看。");
  kit.page().frame(6).bgm(0).say(UNKNOWN, "咦……那不是你吗？");
  kit.page().frame(7).say(IMA, "好巧！你也来逛街呀？");
  kit.page().frame(7).say(ME, "啊……嗯……");
  kit.page().frame(7).say(IMA, "这位是？");
  kit.page().frame(7).say(NARRATION, "她看了看挽着我胳膊的瑟兰娜。");
  kit.page().frame(8).say(ZERL, "我是他的女朋友哦。你又是谁呀？");
  kit.page().frame(9).say(IMA, "……女朋友？");
  kit.page().frame(9).say(NARRATION, "她的笑容僵在了脸上。");
  kit.page().frame(10).say(IMA, "……这样啊。");
  kit.page().frame(10).say(IMA, "不好意思，我好像认错人了。");
  kit.page().frame(11).say(NARRATION, "她低下头，从我们身边走了过去。");
  kit.page().frame(12).say(ME, "等一下！不是那样的！");
  kit.page().frame(12).say(ME, "我今天本来就是要和她分手的！");
  kit.page().frame(12).say(NARRATION, "话一出口，我就后悔了。");
  kit.page().frame(13).say(ZERL, "……分手？");
  kit.page().frame(13).say(ZERL, "原来如此。是那个女人啊。");
  kit.page().frame(14).bgm(11).say(ZERL, "你说要和我分手，就是因为她？");
  kit.page().frame(14).say(ME, "瑟兰娜，你听我说……");
  // Frame numbers name a picture, not a position: the run here is 14, 16, 15, 14, 17, so sorting
  // them would change what is seen.
  kit.page().frame(16).say(ZERL, "不用说了。我全都明白了。");
  kit.page().frame(16).say(ZERL, "只要那个女人消失就好了嘛。");
  kit.page().frame(15).say(NARRATION, "瑟兰娜的眼里，已经没有我了。");
  kit.page().frame(15).say(ME, "你、你想干什么……");
  kit.page().frame(15).say(ZERL, "放心吧，我很快就回来。");
  kit.page().frame(15).say(ZERL, "在这里乖乖等我哦。");
  kit.page().frame(15).say(NARRATION, "她从包里摸出了什么东西。");
  kit.page().frame(14).say(ME, "住手，瑟兰娜……！");
  // The blow has no text. Sound, pause and shake tell it, and his groan waits for the next page.
  kit.page().frame(17).bgm(0).se(Main::hitSound, Main::soundTransform100).sleep(0.5).shake(10, 0.3);
  kit.page().frame(18).se(Main::standSound, Main::soundTransform100).say(ME, "呜……");
  kit.page().frame(18).fade();
  kit.page().frame(19).say(NARRATION, "我倒在地上，\n只能眼睁睁地看着她朝女朋友离开的方向跑去。");
}

}  // namespace veltrana
