/*
 * Leads up to her question about the brand and sends the right answer to 213 and anything else to
 * 212.
 */
#include "story/chapter2/Section211.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana {

using namespace speaker;

Section211::Section211(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(211, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(NARRATION, "商店街上人来人往，两边挤满了小店。");
  kit.page().frame(2).say(ZERL, "对了，我来考考你吧！");
  kit.page().frame(2).say(ME, "考我？");
  kit.page().frame(3).say(ZERL, "题目嘛，跟我最喜欢的东西有关哦。");
  // Muttered under her breath: the one small line of the story.
  kit.page().frame(3).say(ZERL, "\n<font size=\"18\">……要是答错了，我可不会原谅你。</font>");
  kit.page().frame(3).say(ME, "嗯？你刚才说什么？");
  kit.page().frame(4).say(ZERL, "没什么～那么，问题来了！");
  kit.page().frame(4).say(NARRATION, "她指了指街那头的一家饰品店。");
  // The options come from the same header as BRAND_PICK, which has to be the index of the right
  // one; changing their order means changing both.
  kit.page().frame(5).say(ZERL, "我想买的饰品，是哪个牌子的？").choices(zerl::brandQuiz());
}

// No pick at all counts as a wrong answer too.
int Section211::getNextSectionNo() { return atLastPage(sentakuNo == zerl::BRAND_PICK ? 213 : 212); }

}  // namespace veltrana
