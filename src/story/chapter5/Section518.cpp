/*
 * Plays the polite goodbye as a bad end: he gets out of the café, feels relieved, and within half
 * an hour is flooded with messages. The closing pages come from cafe::notificationTones.
 */
#include "story/chapter5/Section518.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section518::Section518(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(518, main, gameScene, 17, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(17);
  kit.page().say(NARRATION, "“那就不打扰了，你们玩得开心。”\n我客客气气地道了别。");
  kit.page().frame(2).say(ZERL, "嗯！路上小心哦～");
  kit.page().frame(2).say(IMA, "……嗯，再见。");
  kit.page().frame(2).say(ME, "再见。");
  kit.page().frame(3).say(ZERL, "到家记得给我发LIME哦！");
  kit.page().frame(3).say(ME, "知道了。");
  kit.page().frame(3).say(NARRATION, "我转身走向门口。");
  kit.page().frame(3).fade().bgm(0).se(Main::bellSound, Main::soundTransform50);
  kit.page().frame(4).say(NARRATION, "走出咖啡店，我长长地松了一口气。");
  kit.page().frame(4).say(NARRATION, "总算是平安脱身了。");
  kit.page().frame(4).say(NARRATION, "只希望我脚踏两条船的事，\n永远不要败露……");
  kit.page().frame(4).fade();
  kit.page().frame(5).say(NARRATION, "回到家，还不到半个小时——");
  // The helper is given frame 5, the one already in use above, and returns something that still
  // takes bgm, so the change of music needs no page of its own.
  cafe::notificationTones(kit, 5, "手机突然响个不停。\n邮件、LIME通知，一条接着一条。", "我害怕得连一条都不敢点开。")
      .bgm(1);
}

}  // namespace veltrana
