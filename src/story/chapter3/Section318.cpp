/*
 * Queues the bad end that 317 leads to when time runs out before all five things are held. It
 * shares EXCUSES and SINCE with 313, and puts its own discovery before them and its own exit
 * between them.
 */
#include "story/chapter3/Section318.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/CaughtOutLines.h"

namespace veltrana {

using namespace speaker;

Section318::Section318(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(318, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "背后传来了脚步声。");
  kit.page().frame(2).bgm(4).say(IMA, "你在这里干什么？");
  kit.page().frame(2).say(ME, "没、没什么！就是打扫一下！");
  kit.page().frame(3).say(IMA, "打扫？那你手忙脚乱地在藏什么？");
  kit.page().frame(4).say(NARRATION, "她推开我，走进了更衣间。");
  kit.page().frame(5).sleep(5.5).say(NARRATION, "她一个一个地拉开柜门，仔细地翻找着。");
  kit.page().frame(6).say(ME, "那个，真的什么都没有……");
  kit.page().frame(7).say(IMA, "这些女孩子用的东西，是谁的？");
  kit.page().frame(7).say(NARRATION, "没来得及收走的瑟兰娜的东西，\n被她一样一样地翻了出来。");
  // Must hold at least as many frames as EXCUSES has lines, since the loop is bounded by EXCUSES
  // alone.
  const int kFrames[] = {7, 8, 8, 9, 9, 10};
  for (std::size_t i = 0; i < caught_out::EXCUSES.size(); ++i) {
    PageLine page = say(kit.page().frame(kFrames[i]), caught_out::EXCUSES[i]);
    // Music 4 was set at her first question, so here it is dropped on the last excuse, not started
    // on the first.
    if (i + 1 == caught_out::EXCUSES.size()) page.bgm(0);
  }
  kit.page().frame(11).se(Main::doorOpenSound2, Main::soundTransform200).say(NARRATION, "她把东西扔在地上，\n冲出了更衣间。");
  kit.page().frame(11).fade().se(Main::doorCloseSound2, Main::soundTransform200);
  say(kit.page().frame(12), caught_out::SINCE);
}

}  // namespace veltrana
