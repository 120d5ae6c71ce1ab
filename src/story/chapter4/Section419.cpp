/*
 * Shows the empty home and an unanswered call, then branches on the reader's choice. The phone
 * pages depend on their order: open, ring, close.
 */
#include "story/chapter4/Section419.h"

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section419::Section419(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(419, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0).se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().say(NARRATION, "客厅里空无一人。");
  kit.page().fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2).say(NARRATION, "卧室里也没有人。");
  kit.page().frame(2).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(3).say(NARRATION, "屋子里到处都找不到她。\n给她打个电话试试吧。");
  kit.page().frame(3).phoneOpen().phoneCall(ZERL_CHAT, Page::TELEPHONE_STAT_DEFAULT);
  // The call state changes from DEFAULT to CALL here, and the page sleeps for CALL_SECONDS, 16,
  // while it rings.
  kit.page()
      .frame(3)
      .phoneCall(ZERL_CHAT, Page::TELEPHONE_STAT_CALL)
      .se(Main::phoneCallSound2, Main::soundTransform30)
      .sleep(CALL_SECONDS);
  kit.page().frame(3).phoneClose().phoneCall(ZERL_CHAT, Page::TELEPHONE_STAT_CALL).say(NARRATION, "……没有人接。");
  // Options match the section list in getNextSectionNo by position: the second, searching the home
  // again, leads to 420. Reorder both together.
  kit.page()
      .frame(3)
      .say(NARRATION, "瑟兰娜到底去哪儿了……？")
      .choices({"到外面去找", "把屋子里再仔细找一遍", "不管她了，回家去", ""});
}

// The options as listed; without a pick the story does not move on.
int Section419::getNextSectionNo() { return pickOnLastPage({422, 420, 421}); }

}  // namespace veltrana
