/*
 * Builds the scene in which 瑟兰娜 invites herself over by chat, and sets the intercom flag when the
 * section starts. The constructor lays out the pages once, with two lambdas for the two sides of
 * the chat; _start adds the flag change to the base start.
 */
#include "story/ending4to7/Section1400.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/Chapter3Facts.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL;
}

Section1400::Section1400(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1400, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page();
  kit.page().say(NARRATION, "休息日。\n我在屋里发着呆，回想这几天的事。");
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "几天前的那件事，\n简直就是一场噩梦。");
  kit.page().frame(2).fade();
  kit.page().frame(3).say(NARRATION, "我知道，\n脚踏两条船这毛病确实不好。");
  kit.page().frame(3).say(NARRATION, "可是，同时面对她们两个人……");
  kit.page().frame(3).say(NARRATION, "那种折磨，\n我再也不想经历第二次了。");
  kit.page().frame(3).se(Main::limeSound2, Main::soundTransform100);
  kit.page().frame(4).phoneOpen().phoneHome(1, 0).say(NARRATION, "……是谁啊？");
  // The chat: each of her bubbles after the first comes with the message tone.
  auto hers = [&](int frameNo, const char* text) {
    // hers(7, text) makes one page on frame 7 with the bubble on her side and the tone.
    kit.page().frame(frameNo).phoneMsg(ZERL_PHONE, text, false).se(Main::limeSound, Main::soundTransform100);
  };
  // His own bubbles make no sound, so only the side differs from hers besides the missing tone.
  auto mine = [&](int frameNo, const char* text) { kit.page().frame(frameNo).phoneMsg(ZERL_PHONE, text, true); };
  // Written out and not passed through hers, since the tone for this message was already heard on
  // frame 3.
  kit.page().frame(5).phoneMsg(ZERL_PHONE, "哟～大闲人，今天也在家发呆吧？", false);
  mine(6, "别乱下结论好吗。");
  hers(7, "可你就是在发呆嘛～");
  mine(8, "找我干嘛？要我陪你逛街？");
  hers(9, "乱下结论的是你吧～才不是呢！");
  hers(10, "今天一整天，你都要陪着我哦♪");
  mine(11, "行啊。在哪儿见？");
  hers(12, "我现在就去你家！");
  hers(12, "把屋子收拾干净，乖乖等着哦～");
  mine(13, "你凭什么命令我啊。");
  mine(13, "……好吧，我等你。");
  kit.page().frame(14).phoneClose().say(NARRATION, "反正也闲着没事，\n就陪陪瑟兰娜吧。");
  kit.page().frame(15).say(NARRATION, "我稍微收拾了一下屋子，\n等着她来。");
  kit.page().frame(15).fade();
  kit.page().frame(16);
  kit.page().frame(16).fade();
}

// The intercom is quiet in this run, also when it is started again from the retry list or the gallery.
void Section1400::_start() {
  // The base starts first, so the value set below stands even if that start touches the same flag.
  StoryNovel::_start();
  flagManager->setObjStat(fact::INTERPHONE, 0);
}

}  // namespace veltrana
