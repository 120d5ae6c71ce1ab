/*
 * Shows the LIME exchange that arranges the meeting, moving between the open phone and the room.
 * phoneOpen precedes the messages, phoneClose returns to the room, and the flag on phoneMsg tells
 * which side wrote.
 */
#include "story/ending0to3/Section1000.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int IMA_PHONE = LimePro::CHARA_NO_IMA;
// Passed as the last argument of phoneMsg, so each message names its sender: three here are his
// and two are hers.
constexpr bool MINE = true, HERS = false;
}  // namespace

// Every page up to the closing names her, so the chat stays drawn while the phone is shut.
Section1000::Section1000(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1000, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().phoneOpen();
  kit.page().phoneTalk(IMA_PHONE).say(NARRATION, "我打开LIME，\n给女朋友发了一条消息。");
  kit.page().frame(3).phoneMsg(IMA_PHONE, "今天有空吗？想见你一面。", MINE);
  kit.page().frame(3).phoneClose().phoneTalk(IMA_PHONE).fade();
  // The sound comes while the phone is still shut; her reply itself is added on the next page,
  // together with phoneOpen.
  kit.page()
      .frame(4)
      .phoneTalk(IMA_PHONE)
      .se(Main::limeSound2, Main::soundTransform100)
      .say(NARRATION, "还不到五分钟，\n她就回消息了。");
  kit.page().frame(5).phoneOpen().phoneMsg(IMA_PHONE, "今天没什么事哦！\n其实我也正想见你呢～", HERS);
  kit.page().frame(6).phoneMsg(IMA_PHONE, "太好了！\n那你来我家好吗？", MINE);
  kit.page()
      .frame(7)
      .phoneMsg(IMA_PHONE, "我现在在外面，就在常去的那家咖啡店附近。在那里见面可以吗？", HERS)
      .se(Main::limeSound, Main::soundTransform100);
  kit.page().frame(8).phoneMsg(IMA_PHONE, "好，我马上过去！", MINE);
  kit.page().frame(9).phoneClose().phoneTalk(IMA_PHONE).say(NARRATION, "只要能见到她，\n在哪里都无所谓。");
  kit.page().frame(9).say(NARRATION, "我换好衣服，出了门。");
  kit.page().frame(9).fade().bgm(0);
  kit.page().frame(10);
  kit.page().frame(10).fade();
}

}  // namespace veltrana
