/*
 * Plays the break-up in the usual café, from small talk to the walk home he cannot remember. The
 * old lie that 瑟兰娜 is his sister turns against him: what the girlfriend has seen looks wrong
 * between siblings, and he cannot explain it without exposing himself. The music follows the turn,
 * with bgm 17 up to the shock, 0 at the word that wounds him, 9 from his plea on and 0 again at
 * the end.
 */
#include "story/ending0to3/Section1001.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1001::Section1001(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1001, main, gameScene, 17, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(17).se(Main::bellSound, Main::soundTransform30);
  kit.page().say(NARRATION, "走进咖啡店，\n她已经坐在里面等我了。");
  kit.page().say(ME, "抱歉，让你久等了。");
  kit.page().frame(2).say(IMA, "没有啦，我也刚到。");
  kit.page().frame(3).say(ME, "突然约你出来，\n真不好意思。");
  kit.page().frame(4).say(IMA, "反正我就在附近嘛，\n所以才选了这里。");
  kit.page().frame(5).say(ME, "我只是……想快点见到你。");
  kit.page().frame(5).say(ME, "在哪里见都好。");
  kit.page().frame(6).say(IMA, "……谢谢你。");
  kit.page().frame(6).say(NARRATION, "她微微一笑。");
  kit.page().frame(6).say(NARRATION, "每见她一次，\n我就更喜欢她一点。");
  kit.page().frame(6).say(NARRATION, "真想一直和她在一起。");
  kit.page().frame(7).say(IMA, "说起来，我们三个人第一次见面，\n就是在这家店呢。");
  kit.page().frame(7).say(ME, "……三个人？");
  kit.page().frame(8).say(NARRATION, "她说的是我的“妹妹”。");
  kit.page().frame(8).say(NARRATION, "从那天起，我一直跟她说，\n瑟兰娜是我的妹妹。");
  kit.page().frame(8).say(NARRATION, "后来我们三个人又一起见过几次，\n到现在都没有露出马脚。");
  kit.page().frame(9).say(IMA, "你妹妹最近还好吗？");
  kit.page().frame(10).say(ME, "嗯，还是老样子吧。");
  kit.page().frame(11).say(IMA, "我一直觉得……\n你们兄妹俩，关系也太好了。");
  kit.page().frame(11).say(IMA, "她总是黏在你身边，\n还挽着你的胳膊。");
  kit.page().frame(12).say(IMA, "给你打电话的时候，\n也像在跟男朋友撒娇一样。");
  kit.page().frame(12).say(ME, "那、那家伙从小就那样……");
  kit.page().frame(13).say(IMA, "就算是兄妹，\n那样也太奇怪了吧。");
  kit.page().frame(14).say(IMA, "我不想说你妹妹的坏话，\n可是……");
  kit.page().frame(15).say(IMA, "我真的很在意。");
  kit.page().frame(16).say(ME, "……我知道了。\n我会好好跟她谈谈的。");
  kit.page().frame(17).say(IMA, "我啊，是认真想过我们的将来的。");
  kit.page().frame(17).say(IMA, "结婚，组建一个家……\n那些我都想过。");
  kit.page().frame(17).say(ME, "……嗯。");
  kit.page().frame(17).say(IMA, "所以，我没办法接受那样的妹妹。");
  kit.page().frame(17).say(ME, "……");
  kit.page().frame(18).say(IMA, "而且，你就那样由着她黏在你身上……");
  kit.page().frame(18).say(IMA, "老实说，\n我觉得很恶心。");
  // The shock sound and the change to bgm 0 get a page without words, so they come before he
  // repeats what she said.
  kit.page().frame(18).se(Main::shockSound, Main::soundTransform100).bgm(0);
  kit.page().frame(18).say(NARRATION, "……恶心。");
  kit.page().frame(19).say(NARRATION, "这个词，\n像电流一样穿过了我的身体。");
  kit.page().frame(19).say(NARRATION, "我整个人都僵住了。");
  kit.page().frame(20).bgm(9).say(ME, "以、以后再也不三个人一起见面了！");
  kit.page().frame(21).say(IMA, "……已经太晚了。");
  kit.page().frame(21).say(IMA, "我对你的感情，\n已经没有了。");
  kit.page().frame(21).say(IMA, "今天不想去你家，\n也是因为这个。");
  kit.page().frame(21).say(ME, "怎么会……");
  kit.page().frame(22).say(IMA, "这段时间……谢谢你了。");
  kit.page().frame(23).say(IMA, "……再见了。");
  kit.page().frame(24).fade();
  kit.page().frame(25).say(ME, "等等！我喜欢你！\n我是真的喜欢你！");
  // The slap takes soundTransform200, the highest in this section, against 150 for her running and
  // 100 for the shock.
  kit.page().frame(26).se(Main::bintaSound, Main::soundTransform200).say(IMA, "别碰我！\n……好脏。");
  // Her running is set on the page where he is still taking in the word; the bell and the
  // narration of her leaving follow on the next one.
  kit.page().frame(27).se(Main::dashSound3, Main::soundTransform150).say(NARRATION, "……脏？");
  kit.page()
      .frame(28)
      .se(Main::bellSound, Main::soundTransform30)
      .say(NARRATION, "她甩开我的手，\n跑出了咖啡店。");
  kit.page().frame(28).say(NARRATION, "门上的铃铛还在轻轻摇晃。");
  kit.page().frame(28).say(NARRATION, "不管我做什么，\n她都不会回来了。");
  kit.page().frame(28).say(NARRATION, "在她眼里，\n我已经变成了一个让人受不了的男人。");
  kit.page().frame(28).say(NARRATION, "……都是我自作自受。");
  // The bell that marked his arrival and her flight sounds once more, here on the fade as he
  // leaves.
  kit.page().frame(28).fade().se(Main::bellSound, Main::soundTransform30);
  kit.page().frame(29).say(NARRATION, "我走出了咖啡店。");
  kit.page().frame(29).say(NARRATION, "连自己是怎么走回家的，\n都不记得了。");
  kit.page().frame(29).fade();
  // Three pages on one frame draw out the ending: the picture comes up with bgm 9 still set, then
  // the music goes to 0, and only then does it fade.
  kit.page().frame(30);
  kit.page().frame(30).bgm(0);
  kit.page().frame(30).fade();
}

}  // namespace veltrana
