/*
 * Tells the bad end in which his excuse collapses: the other woman returns, is asked who he is and
 * calls him her boyfriend, and he flees. The shared epilogue follows the flight, as in Section502.
 */
#include "story/chapter5/Section510.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section510::Section510(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(510, main, gameScene, 6, startNo) {
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  SectionKit kit(*this);
  kit.badEnd();
  // There is no wordless opening page here, since the line adds to something he has just said.
  kit.page().bgm(6).say(NARRATION, "我又慌忙补了一句：\n“她今天只是让我陪她来而已。”");
  kit.page().frame(2).say(IMA, "……是吗。");
  kit.page().frame(2).say(NARRATION, "她的声音里，听不出一丝感情。");
  kit.page().frame(2).say(ME, "真、真的，就只是这样……");
  kit.page().frame(3).say(IMA, "我知道了。");
  kit.page().frame(3).bgm(0).se(Main::dashSound, Main::soundTransform100);
  kit.page().frame(4).say(NARRATION, "瑟兰娜握着手机，小跑着回到了座位。");
  kit.page().frame(5).say(NARRATION, "她一坐下，女朋友就平静地开了口。");
  kit.page().frame(6).say(IMA, zerlHandle + "，这个人……\n是你的什么人？");
  kit.page().frame(7).say(ZERL, "他呀？是我男朋友哦～");
  kit.page().frame(7).se(Main::shockSound, Main::soundTransform100).say(NARRATION, "……完了。");
  kit.page().frame(8).say(IMA, "男朋友……？");
  kit.page().frame(8).say(ME, "不、不是，那个、我……\n我、我先走了！");
  kit.page().frame(9).se(Main::dashSound3, Main::soundTransform200).say(NARRATION, "在一切崩塌之前，\n我逃出了咖啡店。");
  // No track is set on this fade, because track 0 has been on since the end of frame 3.
  kit.page().frame(9).fade().se(Main::bellSound, Main::soundTransform50);
  // Two pages on frame 10, then the five with the notification tones on frame 11.
  cafe::shutInEpilogue(kit, 10);
}

}  // namespace veltrana
