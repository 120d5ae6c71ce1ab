/*
 * Queues the run home through the rain and the meeting at the door, then lets the shared recapture
 * run finish the bad end.
 */
#include "story/chapter4/Section421.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/RecaptureRun.h"

namespace veltrana {

using namespace speaker;

Section421::Section421(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(421, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "雨越下越大了。");
  kit.page().say(NARRATION, "现在见到她，也不知道该说什么。\n还是以后再用LIME跟她好好谈吧。");
  kit.page().fade();
  kit.page().frame(2).bgm(16).say(NARRATION, "我冒着雨，一路跑回了家。");
  kit.page().frame(2).se(Main::dashSound2, Main::soundTransform100).say(NARRATION, "今天真是累坏了……\n只想赶紧躺下休息。");
  kit.page().frame(2).fade();
  kit.page().frame(3).say(NARRATION, "回到公寓，走上二楼——");
  kit.page().frame(3).say(ZERL, "你回来啦～我等你好久了哦。");
  kit.page().frame(3).say(NARRATION, "瑟兰娜浑身湿透，\n站在我家门口。");
  // Must follow the page where she stands at the door; called earlier, its part would come before
  // the meeting.
  RECAPTURE.addTo(kit);
}

}  // namespace veltrana
