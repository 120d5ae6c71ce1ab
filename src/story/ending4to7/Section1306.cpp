/*
 * Builds the scene of ending 6: he starts up in fright, reads a row of messages from 瑟兰娜, and the
 * scene closes on pictures without text. The phone moves from its home view to her chat, where the
 * bubbles and then a photo arrive one page at a time.
 */
#include "story/ending4to7/Section1306.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL;
constexpr int ENDING_NO = 6;
constexpr int HER_PRESENT = 1;  // the photo of her last message
}  // namespace

Section1306::Section1306(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1306, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.ending(ENDING_NO);
  kit.page().sleep(0.5).bgm(0).se(Main::standSound, Main::soundTransform50).shake(5, 0.3);
  kit.page().say(NARRATION, "呜哇啊啊！");
  kit.page().frame(2).bgm(8).say(NARRATION, "刚、刚才那是什么……");
  kit.page().frame(2).se(Main::limeSound2, Main::soundTransform150).shake(2, 0.5);
  kit.page().frame(3).say(NARRATION, "……可恶，吓我一跳。");
  kit.page().frame(4).phoneOpen().phoneHome(1, 0);
  kit.page().frame(5).phoneHome(1, 0).say(NARRATION, "是瑟兰娜发来的。\n她平安到家了吗？");
  // This first bubble has no tone, because the one on frame 2 already announced it; the later ones
  // bring their own.
  kit.page().frame(6).phoneMsg(ZERL_PHONE, "你在家吧？", false);
  kit.page().frame(8).se(Main::limeSound, Main::soundTransform150).phoneMsg(ZERL_PHONE, "我给你带了礼物哦♪", false);
  kit.page().frame(9).se(Main::limeSound, Main::soundTransform150).phoneMsg(ZERL_PHONE, "是你最喜欢的东西～", false);
  kit.page().frame(10).se(Main::limeSound, Main::soundTransform150).phonePhoto(ZERL_PHONE, HER_PRESENT, false);
  // The chat is named again so that it is still the view shown during the fade; the phone closes
  // on the next page.
  kit.page().frame(10).phoneTalk(ZERL_PHONE).fade();
  kit.page().frame(11).sleep(0.5).phoneClose();
  kit.page().frame(11).fade();
  kit.page().frame(12);
  kit.page().frame(12).se(Main::horrorSound, Main::soundTransform150).sleep(3);
  kit.page().frame(12);
}

}  // namespace veltrana
