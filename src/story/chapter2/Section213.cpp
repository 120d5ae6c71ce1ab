/*
 * Plays the right answer and the walk to the shop, where he sees his girlfriend through the
 * window. The closing choice then leads to one of three sections, depending on the pick and on
 * whether the rabbit head was found in section 206.
 */
#include "story/chapter2/Section213.h"

#include <string>

#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana {

using namespace speaker;

namespace {
// The index of the first option in the choice on the last page; the two have to move together.
constexpr int COVER_FACE = 0;
}

Section213::Section213(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(213, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(NARRATION, "那个牌子的名字……应该是这个吧。");
  kit.page().frame(2).say(ME, std::string("是「") + zerl::BRAND + "」吧？");
  kit.page().frame(2).say(ZERL, "答对了！不愧是你！");
  kit.page().frame(3).say(ZERL, "果然，你一直都很关心我嘛。");
  kit.page().frame(3).say(ME, "那、那当然。");
  kit.page().frame(3).say(NARRATION, "总算过关了……好险。");
  kit.page().frame(4).say(ZERL, "那家店就在前面！快走快走！");
  kit.page().frame(5).say(NARRATION, "她拉着我的手，一路小跑。");
  kit.page().fade();
  kit.page().frame(6).bgm(0);
  kit.page().frame(6).say(NARRATION, "走到店门口，我一下子僵住了。");
  kit.page().frame(6).bgm(4).say(NARRATION, "透过橱窗，能看见女朋友正在店里挑饰品。");
  kit.page().frame(6).say(NARRATION, "她怎么会在这里……");
  kit.page().frame(6).say(NARRATION, "要是被她看见我和瑟兰娜在一起，\n就全完了。");
  kit.page().frame(7).say(ZERL, "怎么了？你脸色好差哦。");
  kit.page().frame(7).say(ME, "没、没什么。\n早饭没吃，有点头晕……");
  kit.page()
      .frame(8)
      .say(NARRATION, "她随时都可能出来。得赶快想办法！")
      .choices({"找东西把脸挡住", "找个地方躲起来", "", ""});
}

// Calls Section's start directly and passes over StoryNovel's, so the constructor's track 10 is
// not set here and the tracks come from the pages.
void Section213::_start() { Section::_start(); }

// The head counts wherever it lies among the slots.
int Section213::getNextSectionNo() {
  if (sentakuNo != COVER_FACE) return atLastPage(215);
  // Covering his face leads to 216 with the head and to 214 without it; hiding leads to 215 either
  // way.
  return atLastPage(itemManager->isExistItem(ItemPro::ITEM_RABBIT_HEAD) ? 216 : 214);
}

}  // namespace veltrana
