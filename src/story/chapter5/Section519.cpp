/*
 * Plays the joking offer to leave, which turns the mood: both women admit to nerves, 瑟兰娜
 * apologises and he stays a while longer. The talk alone carries that change, since bgm 17 from
 * the first page is not touched again. It is a straight run with no choice and no end mark.
 */
#include "story/chapter5/Section519.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section519::Section519(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(519, main, gameScene, 17, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(17);
  kit.page().say(ME, "那我这个碍事的，就先撤了。");
  kit.page().frame(2).say(ZERL, "什、什么碍事的！\n我又没那么说！");
  kit.page().frame(2).say(ZERL, "都怪你突然说奇怪的话，\n害我都乱了阵脚嘛！");
  kit.page().frame(3).say(IMA, "好啦好啦，两个人都冷静一点。");
  kit.page().frame(4).say(IMA, "其实我也很怕生……\n要是只有我们两个，\n我肯定紧张得说不出话来。");
  kit.page().frame(5).say(ZERL, "……其实，我也有点紧张。");
  kit.page().frame(6).say(ZERL, "第一次跟网上认识的人见面嘛……");
  kit.page().frame(6).say(ZERL, "刚才对不起啦。");
  kit.page().frame(6).say(NARRATION, "瑟兰娜居然这么坦率地道了歉。");
  kit.page().frame(6).say(NARRATION, "真是难得一见。");
  kit.page().frame(6).say(NARRATION, "紧绷的气氛，一下子缓和了下来。");
  kit.page().frame(7).say(IMA, "这都多亏了你呢。");
  kit.page().frame(7).say(IMA, "有你在，气氛轻松多了。");
  kit.page().frame(8).say(ZERL, "……嗯，就算你立了一功吧。");
  kit.page().frame(8).say(ME, "那我就再陪你们坐一会儿吧。");
  kit.page().frame(8).fade();
  // A joint speaker is used because say names one speaker for a page and the two answer at the
  // same time.
  kit.page().frame(9).say(ZERL_AND_IMA, "谢谢你！");
  kit.page().frame(9).say(NARRATION, "两个人异口同声地说完，\n相视一笑。");
  kit.page().frame(9).say(NARRATION, "那一瞬间，\n我差点忘了自己的处境。");
  kit.page().frame(9).say(NARRATION, "……只是差一点。");
  kit.page().frame(9).fade();
}

}  // namespace veltrana
