/*
 * Builds a phone call in which he asks the current girlfriend over, then her arrival at his door.
 * The call runs through the states default, call, talk and end, and the phone is closed before the
 * wait begins. Fades then separate the wait, the bell and the doorway.
 */
#include "story/ending0to3/Section800.h"

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int IMA_PHONE = LimePro::CHARA_NO_IMA;
}

Section800::Section800(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(800, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().frame(2).phoneOpen();
  kit.page().phoneTalk(IMA_PHONE).say(NARRATION, "正要给女朋友发LIME，\n手指却停了下来。");
  // The call: every page names her, so her talk view stays on the phone until it closes.
  auto call = [&](int frame, int stat) -> PageLine { return kit.page().frame(frame).phoneCall(IMA_PHONE, stat); };
  call(2, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "……不，还是打电话吧。");
  call(3, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "有些话，\n听到声音才说得清楚。");
  // The ringing page carries no line, only the call sound and a sleep of 6.
  call(4, Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(6);
  // All the talk stays on frame 5; the other stages of the call pass frames of their own, from 2
  // up to 6.
  auto talk = [&](const char* who, const char* text) { call(5, Page::TELEPHONE_STAT_TALK).say(who, text); };
  talk(ME, "喂，是我。今天有空吗？\n我想见你。");
  talk(IMA, "诶，你打电话来约我？\n好开心呀！");
  talk(ME, "那我们去车站前那家咖啡……");
  talk(IMA, "咖啡店？");
  // Section801 depends on this excuse: she quotes his lack of money there as her reason to cook
  // for him.
  talk(ME, "……不，还是来我家吧。\n这个月手头有点紧。");
  talk(IMA, "好呀，那我去你家。");
  talk(ME, "抱歉，还要你跑一趟。");
  talk(IMA, "没关系啦。\n倒是你，有没有好好吃饭呀？");
  talk(ME, "……算、算是吧。");
  talk(IMA, "真让人不放心。\n那我现在就过去哦！");
  call(6, Page::TELEPHONE_STAT_END)
      .se(Main::phoneBtnSound, Main::soundTransform30)
      .say(NARRATION, "挂了电话，\n心里竟然有点高兴。");
  kit.page().frame(6).phoneClose().say(NARRATION, "……刚才的我，真是太没出息了。");
  kit.page().frame(6).say(NARRATION, "我在屋里发着呆，等她过来。");
  // The bell rings during the fade, one page before the narration mentions it.
  kit.page().frame(6).fade().se(Main::chimeSound, Main::soundTransform100);
  kit.page().frame(7).say(NARRATION, "门铃响了。\n应该是她吧。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(IMA, "我来啦～");
  kit.page().frame(8).say(NARRATION, "记得她以前，\n还给我带过亲手做的饭菜。");
  kit.page().frame(8).say(NARRATION, "说不定今天也……");
  kit.page().frame(8).say(NARRATION, "我怀着一点期待，\n把她迎进了门。");
  kit.page().frame(8).fade();
}

}  // namespace veltrana
