/*
 * Plays a quiet dinner some weeks after the break-up, from the cooking to the spilled stew and the
 * care that follows. Track 2 is set on the first page and no later page changes it, so only sound
 * effects mark the accident. The pages run in statement order, and frames advance when the picture
 * changes rather than with each line. The closing thought, that she looks after him a little too
 * much, prepares Section905.
 */
#include "story/ending0to3/Section904.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section904::Section904(Main* main, PlayScreen* gameScene, int startNo)
    : Section(904, main, gameScene, TYPE_NOVEL, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(NARRATION, "揭穿瑟兰娜劈腿的那天，\n已经过去好几个星期了。");
  kit.page().say(NARRATION, "她后来怎么样了，\n我一点也不在乎。");
  kit.page().say(NARRATION, "因为现在我的身边，\n有一个最好的女朋友。");
  kit.page().fade();
  kit.page().frame(2).say(IMA, "马上就好啦，\n你再等一下下哦～");
  kit.page().frame(2).say(ME, "今天做的是什么呀？");
  kit.page().frame(2).say(IMA, "秘密～等一下你就知道啦。");
  kit.page().frame(2).say(ME, "那我就乖乖等着。");
  kit.page().frame(2).say(IMA, "嗯，真乖～");
  kit.page().frame(2).say(NARRATION, "厨房里飘来一阵好闻的香味。");
  kit.page().frame(3).fade();
  kit.page().frame(4).say(NARRATION, "她端着托盘走了过来。");
  kit.page().frame(5).say(ME, "哇，闻起来好香！");
  kit.page().frame(5).say(IMA, "是奶油炖菜哦。\n我特意用小火慢慢炖的。");
  // A pun on 白, which means white but in 白吃 means eating for free. Her reply at frame 7 calls it a
  // cold joke, so a rewording has to keep some play on words.
  kit.page().frame(6).say(ME, "白色的炖菜啊……\n那我今天可要“白”吃一顿了。");
  // An empty beat after the pun, before he regrets it.
  kit.page().frame(6);
  kit.page().frame(6).say(NARRATION, "……话一出口我就后悔了。");
  kit.page().frame(7).say(IMA, "噗……好冷的笑话～\n不过，我们也真是一对傻情侣呢。");
  kit.page().frame(7).say(NARRATION, "她捂着嘴，笑得肩膀直抖。");
  kit.page().frame(8).say(ME, "有你在身边，\n我真是个幸福的人。");
  kit.page().frame(8).say(NARRATION, "我看着她的眼睛，这么说道。");
  kit.page().frame(8).say(NARRATION, "这句话，一点都不假。");
  kit.page().frame(9).say(NARRATION, "她害羞地移开了视线，\n过了一会儿，又抬眼看向我。");
  kit.page().frame(10).say(IMA, "你愿意把心里话说出来，\n我很开心哦。");
  kit.page().frame(10).say(ME, "我最讨厌有话不说的情侣了。");
  kit.page().frame(11).say(IMA, "……那、那你刚才，\n是在想结婚以后的生活吗？");
  // The thud is on the same page as his line, which breaks off from marriage into a cry of pain;
  // the next page explains that he knocked the bowl over.
  kit.page()
      .frame(11)
      .se(Main::donSound2, Main::soundTransform100)
      .say(ME, "结、结婚？那个嘛——\n好烫烫烫烫！！");
  kit.page().frame(12).say(NARRATION, "我光顾着盯着她看，\n把滚烫的碗打翻在了自己身上。");
  kit.page().frame(13).say(IMA, "你、你没事吧！？");
  // Her running is heard during the fade, and the next picture already has them dealing with the
  // spill.
  kit.page().frame(13).fade().se(Main::dashSound, Main::soundTransform100);
  kit.page().frame(14).say(ME, "对不起，把炖菜弄洒了……");
  kit.page().frame(14).say(NARRATION, "她拿来冰凉的毛巾，\n小心翼翼地帮我冷敷。");
  kit.page().frame(14).say(IMA, "都怪我，\n突然问了奇怪的问题……");
  kit.page().frame(14).say(ME, "没事的。\n炖菜本来就该是热乎乎的嘛。");
  kit.page().frame(15).say(IMA, "衣服都弄脏了，\n快去换一件吧。");
  kit.page().frame(15).say(ME, "比起换衣服……\n能再给我盛一碗吗？");
  kit.page().frame(16).say(IMA, "……嗯！当然可以！");
  kit.page().frame(17).say(NARRATION, "她一直都很担心我。");
  kit.page().frame(17).say(NARRATION, "不过现在我才发现，\n她好像……把我照顾得有点过头了。");
  kit.page().frame(17).fade();
}

}  // namespace veltrana
