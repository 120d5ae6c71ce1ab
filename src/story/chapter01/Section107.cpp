/*
 * Plays a bad ending as a fixed run of pages that the constructor adds in order through a
 * SectionKit. It has no choice and no getNextSectionNo of its own. The story turns when he blurts
 * out another woman's name while denying that the anime is his.
 */
#include "story/chapter01/Section107.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section107::Section107(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(107, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  // No hint text is passed here, unlike the bad ends in Section111 and Section16.
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "找不到啊！到底放哪儿去了！");
  kit.page().frame(2).say(IMA, "找不到什么？");
  kit.page().frame(2).say(ME, "哇啊！？");
  kit.page().frame(2).fade().se(Main::gatagataSound, Main::soundTransform100);
  kit.page().frame(3).say(NARRATION, "我吓了一跳，把一摞DVD全碰到了地上。");
  kit.page().frame(4).say(IMA, "真是的，我帮你捡吧。");
  // Only the frame is set, so the picture changes without a line of text.
  kit.page().frame(5);
  kit.page().frame(6).say(IMA, "嗯？这是……魔法少女？");
  kit.page().frame(7).bgm(0).say(NARRATION, "她手里拿着的，正是那张动画DVD。");
  kit.page().frame(8);
  kit.page().frame(8).say(ME, "不、不是我的！是瑟兰娜落在这儿的！");
  kit.page().frame(9).say(IMA, "……瑟兰娜？");
  kit.page().frame(9).say(IMA, "那是谁？她的东西为什么会在你家？");
  kit.page().frame(9);
  kit.page().frame(10).say(NARRATION, "我这才反应过来，自己说出了最不该说的名字。");
  kit.page().frame(11).say(NARRATION, "她把泡好的饮料放在桌上，默默地走了出去。");
  kit.page().frame(11).fade();
  kit.page().frame(12).say(NARRATION, "桌上的两杯饮料，慢慢地凉了。");
}

}  // namespace veltrana
