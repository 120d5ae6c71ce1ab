/*
 * Lays out the opening of day 4 page by page in the constructor, and empties the item store when
 * the section starts. Each kit.page() call adds the next page, so the order of the statements is
 * the order of reading. The middle part plays as a phone chat on frame 3, between the page that
 * opens the phone and the one that closes it.
 */
#include "story/chapter4/Section400.h"

#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_CHAT = LimePro::CHARA_NO_ZERL;
}

Section400::Section400(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(400, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "早上醒来，窗外的天阴沉沉的，\n好像随时都会下雨。");
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "昨晚路灯下的那个人影……\n不会错的，那就是瑟兰娜。");
  kit.page().frame(2).fade();
  kit.page().frame(3).say(NARRATION, "可她不是和家人旅行去了吗？\n那她为什么会在我家附近……");
  kit.page().frame(3).se(Main::limeSound2, Main::soundTransform100);
  kit.page().frame(3).phoneOpen().phoneHome(1, 0);
  // The last argument tells whose message it is: false for hers, true for his, as the question on
  // the next page shows.
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "早上好～我刚到家哦！", false);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "昨晚你在我家附近吗？", true);
  kit.page().frame(3).phoneTalk(ZERL_CHAT);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "诶？我昨晚还在酒店呀～", false);
  kit.page().frame(3).phoneTalk(ZERL_CHAT).say(NARRATION, "……是我看错了？\n不可能。那个身影，分明就是她。");
  kit.page().frame(3).phoneTalk(ZERL_CHAT).say(NARRATION, "……算了。再追问下去也没用。");
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "今天能见个面吗？", true);
  kit.page().frame(3).phoneTalk(ZERL_CHAT);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "好呀！来我家吧～", false);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "好。中午过去。", true);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "有话想跟你说。", true);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "嗯嗯，我等你哦♪", false);
  kit.page().frame(3).phoneMsg(ZERL_CHAT, "路上小心～", false);
  // Here the phone closes, so the pages after it are plain narration again.
  kit.page().frame(3).phoneTalk(ZERL_CHAT).phoneClose().say(NARRATION, "……今天，一定要跟她分手。");
  kit.page().frame(3).say(NARRATION, "我换好衣服，出了门。");
  kit.page().fade();
}

// Day 4 starts with empty pockets, also on a resume or a retry.
void Section400::_start() {
  StoryNovel::_start();
  // This belongs in the start and not in the constructor, so that merely building the section
  // leaves the items alone.
  itemManager->delAllItem();
}

}  // namespace veltrana
