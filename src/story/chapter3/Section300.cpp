/*
 * Opens the third day in two parts: a phone chat in bed, then, after the fade, the tidied room.
 * The constructor builds the pages, while _start puts the items and the intercom flag into their
 * opening state. Keeping the resets in _start ties them to the section beginning, not to its pages
 * being built.
 */
#include "story/chapter3/Section300.h"

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/Chapter3Facts.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int IMA_CHAT = LimePro::CHARA_NO_IMA;
}

Section300::Section300(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(300, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(NARRATION, "早上，我躺在床上，望着天花板发呆。");
  kit.page().say(NARRATION, "昨天真是太险了。\n戴着兔子头套才总算躲了过去。");
  kit.page().say(NARRATION, "结果，分手的话还是一个字都没说出口。");
  kit.page().say(NARRATION, "瑟兰娜的生日就在下个月。\n在那之前，恐怕更难开口了。");
  kit.page().say(NARRATION, "算了，今天就先别想了。好好喘口气吧。");
  kit.page().say(NARRATION, "我正想再睡个回笼觉——");
  kit.page().se(Main::limeSound2, Main::soundTransform100);
  kit.page().phoneOpen().phoneHome(0, 1);
  // The last argument tells the two sides apart: false on her messages, true on his replies.
  kit.page().phoneMsg(IMA_CHAT, "早上好～今天有什么安排吗？", false);
  kit.page().phoneTalk(IMA_CHAT).say(NARRATION, "是她发来的。\n……这可是拉近距离的好机会。");
  kit.page().phoneMsg(IMA_CHAT, "早上好！我正想问你同样的问题呢。", true);
  kit.page().phoneMsg(IMA_CHAT, "要不要现在来我家玩？", true);
  kit.page().phoneTalk(IMA_CHAT);
  kit.page().phoneMsg(IMA_CHAT, "好呀！我很开心♪现在就出发！", false);
  kit.page().phoneTalk(IMA_CHAT).say(NARRATION, "她马上就要来了。\n我忍不住握紧了手机。");
  kit.page().phoneTalk(IMA_CHAT).phoneClose().say(NARRATION, "好，得赶紧准备一下。");
  // fact::TRIP is a plain char pointer, so the first piece has to be a std::string for + to join
  // them.
  kit.page().say(NARRATION, std::string("瑟兰娜说过今天要和家人去旅行，") + fact::TRIP + "。");
  // The offsets run on through the day: 1 here, 2 in 302, 3 in 304, 4 and 5 in 306. Keep them in
  // story order.
  kit.page().lime(LimePro::TALK_INDEX_ZERL + 1).say(NARRATION, "正想着，瑟兰娜的LIME就来了。");
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "能看见的地方，我都收拾得干干净净。");
  kit.page().frame(2).say(NARRATION, "散落的杂志、喝了一半的饮料瓶……\n统统收了起来。");
  kit.page().frame(2).say(NARRATION, "这下她来了也不用怕了。");
  kit.page().frame(2).say(NARRATION, "我坐在沙发上，等着门铃响起。");
}

// Chapter 3 starts with empty pockets and a quiet intercom, also on a resume or retry.
void Section300::_start() {
  // The base start goes first, so the two resets have the last word.
  StoryNovel::_start();
  itemManager->delAllItem();
  flagManager->setObjStat(fact::INTERPHONE, 0);
}

}  // namespace veltrana
