/*
 * Plays the honest answer as a bad end: the confession, 瑟兰娜 running back into it, and the current
 * girlfriend leaving. The section writes its own pages first and then hands the kit to
 * cafe::closingAttack, which 513 ends on too. The parting words come from CafeFacts, so both
 * routes share them.
 */
#include "story/chapter5/Section512.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section512::Section512(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(512, main, gameScene, 0, startNo) {
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string imaHandle = cafe::HANDLE_IMA;
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "……已经瞒不下去了。");
  kit.page().say(NARRATION, "与其再撒谎，不如全部说出来。");
  kit.page().bgm(9).say(NARRATION, "我深吸一口气，看着她的眼睛。");
  kit.page().say(ME, "其实……我有话要跟你说。");
  kit.page().frame(2).say(IMA, "……嗯。");
  kit.page().frame(3).say(ME, "我……同时在跟两个人交往。\n另一个人，就是" + zerlHandle + "。");
  kit.page().frame(4).say(IMA, "……果然是这样。");
  kit.page().frame(4).say(NARRATION, "女朋友的脸上，没有一丝惊讶。");
  kit.page().frame(4).say(ME, "对不起，我本来打算……");
  kit.page().frame(4).se(Main::dashSound, Main::soundTransform100).say(NARRATION, "话还没说完，\n瑟兰娜就小跑着回来了。");
  kit.page().frame(5).say(ZERL, "我回来啦～\n你们聊得怎么样？");
  kit.page().frame(6).say(IMA, cafe::PARTING);
  kit.page().frame(6).say(ZERL, "诶？" + imaHandle + "，你在说什么呀？");
  kit.page().frame(7).se(Main::walkSound1, Main::soundTransform100).say(NARRATION, cafe::SHE_LEAVES);
  kit.page().frame(7).fade().bgm(0);
  kit.page().frame(8).say(NARRATION, "我只好把一切都告诉了瑟兰娜。");
  // The list takes up at frame 8, which the page above has just used, and runs to 12, so 13
  // follows on; a frame added earlier shifts all of these.
  cafe::closingAttack(kit, {8, 9, 9, 10, 10, 11, 11, 12}, 13, true);
}

}  // namespace veltrana
