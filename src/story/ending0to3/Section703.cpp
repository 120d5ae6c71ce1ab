/*
 * Builds ending 0, where both women stay to nurse him and go on competing. After a short narrated
 * bridge the quarrel runs as quick exchanges, mostly with a new frame per speaker, and his own
 * verdict closes it.
 */
#include "story/ending0to3/Section703.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section703::Section703(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(703, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.ending(0);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "后来，她们两个都留了下来，\n轮流照顾摔伤的我。");
  kit.page().say(NARRATION, "三个人好好相处——\n这件事比我想的要难得多。");
  // The fade and the change to bgm 21 share a page, so picture and music leave the bridge
  // together.
  kit.page().fade().bgm(21);
  kit.page().frame(2).say(IMA, "今天的便当是我做的。\n营养均衡，对身体最好了。");
  kit.page().frame(3).say(ZERL, "哼，我带了他最爱吃的蛋糕！\n他肯定更喜欢我的～");
  kit.page().frame(4).say(IMA, "光吃甜的对身体不好哦。");
  kit.page().frame(5).say(ZERL, "要你管！\n我比你更了解他！");
  kit.page().frame(6).say(IMA, "了解和照顾，\n可是两回事呀。");
  kit.page().frame(7).say(NARRATION, "这样的对话，\n最近每天都在上演。");
  kit.page().frame(7).say(NARRATION, "我们三个人见面的次数，\n反而变多了。");
  kit.page().frame(8).say(ME, "你们两个，\n感情好像比以前更好了呢。");
  kit.page().frame(9).say(IMA, "才没有！");
  kit.page().frame(10).say(ZERL, "谁跟她感情好了！");
  kit.page().frame(11).say(NARRATION, "三个人的恋爱——\n好像和我想的不太一样。");
  kit.page().frame(11).say(NARRATION, "说到底，\n这只是两个美女在争抢我而已。");
  kit.page().frame(11).say(NARRATION, "不过……\n这也算是计划成功了吧。");
  // Repeats frame 11 without text, so the section ends on the bare picture and not on a fade.
  kit.page().frame(11);
}

}  // namespace veltrana
