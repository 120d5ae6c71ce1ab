/*
 * Plays the bad end in which she has found the phone in his pocket. The shared bath run comes
 * first, then the quarrel, then the shared strike block, each adding its pages behind the ones
 * before. 406 leads here when PHONE_IN_POCKET is stored.
 */
#include "story/chapter4/Section407.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Runs.h"

namespace veltrana {

using namespace speaker;

Section407::Section407(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(407, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  // This has to come before the section's own pages, since it supplies pages 0 to 11; the quarrel
  // therefore begins at page 12.
  chapter4::bathRun(kit);
  kit.page().frame(3);
  kit.page().frame(3).say(ME, "……瑟兰娜？");
  kit.page().frame(3).say(NARRATION, "她坐在地上，一句话也不说。");
  kit.page().frame(3).say(ME, "怎么了？脸色这么难看。");
  kit.page().frame(3).say(ZERL, "……呐。");
  kit.page().frame(4).say(ZERL, "这是什么？你给我解释一下。");
  kit.page().frame(4).zoom(270, 375, 0.1, 3);
  kit.page().frame(5).se(Main::shockSound, Main::soundTransform100).say(NARRATION, "她手里拿着的，是我的手机。\n我明明把它塞在了裤子口袋里……");
  kit.page().frame(5).bgm(11).say(ME, "你、你怎么随便翻别人的衣服……");
  kit.page().frame(6).se(Main::crashSound, Main::soundTransform70).say(ZERL, "少转移话题！");
  kit.page().frame(6).say(ZERL, "这个女人是谁？\n「昨天谢谢你陪我」是什么意思？");
  kit.page().frame(6).say(ME, "那是……");
  kit.page().frame(7).say(ZERL, "你说啊！\n你是不是背着我跟别的女人见面了！");
  kit.page().frame(7).say(ME, "……是又怎么样。");
  kit.page().frame(7).say(ME, "瑟兰娜，我早就想跟你分手了。");
  kit.page().frame(8).say(ZERL, "……分手？");
  kit.page().frame(8).say(ZERL, "你在说什么呀？骗人的吧？");
  kit.page().frame(8).say(ZERL, "是那个女人逼你的对不对？\n是她把你抢走的对不对？");
  kit.page().frame(9).say(ZERL, "不可原谅……\n我绝对不会放过那个女人。");
  kit.page().frame(9).say(ME, "她什么都不知道！\n要怪就怪我一个人！");
  kit.page().frame(9).say(ZERL, "……你在护着她？");
  kit.page().frame(10).say(ZERL, "为什么？为什么要护着她？\n你的女朋友明明是我啊！");
  kit.page().frame(11).say(ME, "我喜欢的人是她，不是你。");
  kit.page().frame(12).say(ZERL, "……是吗。原来是这样啊。");
  kit.page().frame(12).say(ME, "瑟兰娜……？");
  kit.page().frame(13).say(ZERL, "那你就哪儿也别想去了。");
  kit.page().frame(14).say(ZERL, "……永远留在我身边吧。");
  // The blows stand on frame 15, the one after the last frame of the quarrel. The first level, 10,
  // is the heavy blow and 7, 6, 4, 3, 2 are the fading ones. Give all six: the array would fill a
  // missing level with 0, which leaves that page at shake level 0.
  chapter4::strikeBlock(kit, 15, {10, 7, 6, 4, 3, 2});
}

}  // namespace veltrana
