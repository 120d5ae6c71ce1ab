/*
 * Builds a phone call to 瑟兰娜 that ends with him setting out for her home. Opening her talk view
 * leads into the call, which runs through default, call, talk and end before the phone is closed.
 */
#include "story/ending0to3/Section900.h"

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL;
}

Section900::Section900(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(900, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().phoneOpen();
  kit.page().phoneTalk(ZERL_PHONE).say(NARRATION, "正要给瑟兰娜发消息，\n手指却在屏幕上停住了。");
  // The call: every page names her, so her talk view stays on the phone until it closes.
  auto call = [&](int stat) -> PageLine { return kit.page().phoneCall(ZERL_PHONE, stat); };
  call(Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "……不，这种事，\n还是打电话说比较好。");
  call(Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "比起一条消息，\n声音更能让她明白我的心意。");
  call(Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(6);
  // Each use adds one page in the talk state, so a call here is one line of dialogue.
  auto talk = [&](const char* who, const char* text) { call(Page::TELEPHONE_STAT_TALK).say(who, text); };
  talk(ME, "喂，瑟兰娜？是我。");
  talk(ZERL, "哇，你居然主动打电话给我！\n好开心～怎么啦怎么啦？");
  talk(ME, "今天想见你一面。有空吗？");
  // She invites him to her place, the reverse of Section800, where the girlfriend comes to him.
  talk(ZERL, "有空有空！\n那你来我家吧～");
  talk(ZERL, "不过屋里有点乱哦，\n你可别嫌弃呀。");
  talk(ME, "放心吧，早就习惯了。");
  talk(ZERL, "讨厌～那你快点来哦！\n我等你！");
  call(Page::TELEPHONE_STAT_END)
      .se(Main::phoneBtnSound, Main::soundTransform30)
      .say(NARRATION, "挂了电话。\n总算约好了，我松了一口气。");
  kit.page().phoneClose().say(NARRATION, "好，赶紧去她家吧。");
  kit.page().fade();
  // The first page here to set a frame; it shows the picture without text, and the fade follows on
  // the same frame.
  kit.page().frame(7);
  kit.page().frame(7).fade();
}

}  // namespace veltrana
