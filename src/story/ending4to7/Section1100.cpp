/*
 * Plays two attempts to meet her, several days apart, through the phone overlay. A message goes
 * unanswered, so he calls and is put off; a second message gets a refusal. The overlay is opened
 * and closed three times, and each opening needs its own close before the story returns to plain
 * narration. Small helpers build the call pages so that they all name the same contact.
 */
#include "story/ending4to7/Section1100.h"

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
// One contact number serves the talk view, the messages and the call.
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL;
}

Section1100::Section1100(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1100, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().phoneOpen();
  kit.page().phoneTalk(ZERL_PHONE).say(NARRATION, "我打开LIME，\n点开了和瑟兰娜的对话框。");
  // The last argument tells the sides apart: true for his messages, false for hers.
  kit.page().frame(2).phoneMsg(ZERL_PHONE, "今天有空吗？想见你一面。", true);
  kit.page().frame(3).phoneTalk(ZERL_PHONE).phoneClose().say(NARRATION, "发出去了。\n先等等她的回复吧。");
  kit.page().frame(3).fade();
  kit.page().frame(4);
  kit.page().frame(4).say(NARRATION, "看看漫画，玩玩游戏，\n我就这么消磨着时间。");
  kit.page().frame(4).say(NARRATION, "……可是，都快三个小时了，\n她还是没有回复。");
  kit.page().frame(4).say(NARRATION, "以前不管什么时候发消息，\n她都是秒回的。");
  kit.page().frame(4).say(NARRATION, "这几天，\n她回得越来越慢了。");
  kit.page().frame(4).say(NARRATION, "她不再整天黏着我，\n说实话，我还松了口气。");
  kit.page().frame(4).say(NARRATION, "可今天，\n连一条回复都没有。");
  // The call: every page names her, so the overlay stays on her talk view.
  auto call = [&](int frameNo, int stat) -> PageLine {
    // Returns the page so that the caller can go on chaining text, sound or waits onto it.
    return kit.page().frame(frameNo).phoneCall(ZERL_PHONE, stat);
  };
  call(5, Page::TELEPHONE_STAT_DEFAULT).phoneOpen().say(NARRATION, "要不要……\n直接给她打个电话？");
  call(6, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "要是她接了，\n就说明手机在她身边。");
  call(7, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "我没抱多大希望，\n按下了通话键。");
  // Frame 7 stays while the call state goes from DEFAULT to CALL to TALK. The ringing has no text,
  // only the sound and a wait of 6, and her voice comes at frame 8.
  call(7, Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(6);
  call(7, Page::TELEPHONE_STAT_TALK);
  call(8, Page::TELEPHONE_STAT_TALK).say(ZERL, "喂～？怎么啦？");
  // Fixes frame 9 and the TALK state, so the conversation below is only speaker and line.
  auto talk = [&](const char* who, const char* text) { call(9, Page::TELEPHONE_STAT_TALK).say(who, text); };
  talk(NARRATION, "电话那头，\n是她一如既往的开朗声音。");
  talk(ME, "瑟兰娜，你今天有时间吗？");
  talk(ZERL, "嗯——有什么事吗？");
  talk(ME, "要不要一起出去走走？\n就今天。");
  talk(ZERL, "今天啊……\n今天有点不方便呢，对不起哦～");
  talk(ME, "没关系。那我改天再打给你。");
  talk(ZERL, "嗯，好～拜拜！");
  // Hanging up does everything on one page: the END state, the cut-off sound, the closing of the
  // overlay and his comment.
  call(9, Page::TELEPHONE_STAT_END)
      .se(Main::phoneCutSound, Main::soundTransform30)
      .phoneClose()
      .say(NARRATION, "电话挂断了。\n……她忙的话，也没办法。");
  kit.page().frame(9).say(NARRATION, "那一天，我什么也没做，\n就这么过去了。");
  kit.page().frame(9).fade();
  kit.page().frame(10);
  kit.page().frame(10).fade();
  kit.page().frame(11).say(NARRATION, "几天后，\n我决定再约她一次。");
  kit.page().frame(11).phoneOpen().say(NARRATION, "她今天……会有空吗？");
  kit.page().frame(12).phoneTalk(ZERL_PHONE).say(NARRATION, "之前在学校，\n她说过今天什么安排都没有。");
  kit.page().frame(13).phoneMsg(ZERL_PHONE, "今天能见个面吗？", true);
  // The wait keeps her talk view up between his message and her answer.
  kit.page().frame(13).phoneTalk(ZERL_PHONE).sleep(5);
  kit.page().frame(14).phoneMsg(ZERL_PHONE, "今天不行，对不起。下次一定补偿你。", false);
  kit.page().frame(15).phoneTalk(ZERL_PHONE).say(NARRATION, "今天也不行啊……");
  kit.page().frame(15).phoneTalk(ZERL_PHONE).say(NARRATION, "她就那么忙吗？");
  kit.page().frame(15).phoneTalk(ZERL_PHONE).phoneClose();
  kit.page().frame(15).say(NARRATION, "孤单和不安一起涌上心头。\n那天，我还是没能见到她。");
  kit.page().frame(15).fade();
  kit.page().frame(16).fade().bgm(0);
  kit.page().frame(16).fade();
}

}  // namespace veltrana
