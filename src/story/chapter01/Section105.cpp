/*
 * Scripts the lead-in to the DVD search: choosing a film reminds him of an evening with the other
 * woman, and of the disc she left behind. The memory is a flashback set between two fading pages,
 * and its end brings the alarm that gives the next room its goal.
 */
#include "story/chapter01/Section105.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section105::Section105(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(105, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5);
  kit.page().say(IMA, "对了，我们一起看DVD吧？");
  kit.page().say(ME, "好啊。我这儿有不少电影。");
  kit.page().frame(2).say(IMA, "我去厨房泡点喝的，你先挑片子吧。");
  kit.page().frame(3).say(NARRATION, "她哼着歌走进了厨房。");
  kit.page().frame(4).say(NARRATION, "我蹲在电视柜前，翻看着架子上的DVD。");
  kit.page().frame(4).say(ME, "看哪部好呢……嗯？");
  // This fade opens the flashback; the one on frame 10 closes it, and frame 11 is the present
  // again.
  kit.page().frame(4).fade().bgm(0);
  kit.page().frame(5).bgm(0).say(NARRATION, "以前瑟兰娜来的时候，我们也一起看过DVD。");
  kit.page().frame(6).sleep(2);
  kit.page().frame(7).say(ME, "今天我租了部电影，评价很高哦。");
  kit.page().frame(8).say(ZERL, "那种片子有什么好看的。看这个嘛！");
  kit.page().frame(9).say(NARRATION, "她把我租的片子丢到一边，\n放进了自己带来的DVD。");
  kit.page().frame(9).say(NARRATION, "那是一部给小女孩看的魔法少女动画。");
  // Track 5 plays only within the memory, from the anime's start until the return to the present.
  kit.page().frame(10).sleep(3).bgm(5);
  kit.page().frame(10).say(ZERL, "你看你看！变身的地方超可爱的吧？");
  kit.page().frame(10).say(NARRATION, "结果那天晚上，我被迫陪她看完了整整一季。");
  kit.page().frame(10).fade();
  kit.page().frame(11).bgm(0).say(NARRATION, "……等一下。那张DVD后来怎么样了？");
  kit.page()
      .frame(11)
      .se(Main::shockSound, Main::soundTransform100)
      .say(NARRATION, "对了！她说下次接着看，就把它留在我这儿了！");
  kit.page().frame(11).say(NARRATION, "要是被女朋友看到那张DVD就完了。\n得趁她回来之前找出来藏好！");
}

}  // namespace veltrana
