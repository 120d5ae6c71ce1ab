/*
 * Confirms the right answer to the quiz in 216, lets her hint at a present and closes the chapter.
 * The spoken date is built from the zerl constants, so it matches the option the player picked.
 * Two fades split the script into quiz, parting and way home.
 */
#include "story/chapter2/Section218.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana {

using namespace speaker;

Section218::Section218(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(218, main, gameScene, 12, startNo) {
  SectionKit kit(*this);
  // Marks the end of a chapter, where 215 and 217 call badEnd() at the same spot.
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(12);
  // monthDay(24) gives "7月24日", so this line follows BIRTH_DAY if the constant changes.
  kit.page().say(ME, zerl::monthDay(zerl::BIRTH_DAY) + "，是你的生日吧？");
  kit.page().frame(2).say(ZERL, "答对了！你记得好清楚！");
  kit.page().frame(2).say(ZERL, "嘿嘿，好开心。");
  kit.page().frame(3).say(ZERL, "那么……生日那天，会有什么惊喜呢？");
  kit.page().frame(3).say(NARRATION, "她一脸期待地看着我。");
  kit.page().frame(3).say(NARRATION, "这分明是在暗示我准备礼物。");
  kit.page().frame(3).say(NARRATION, "要是在生日之前提分手……\n光是想想就觉得可怕。");
  kit.page().frame(4).say(NARRATION, "看来在她生日之前，是没法提分手了。");
  kit.page().frame(4).say(ME, "……嗯，我会好好准备的。");
  kit.page().frame(5).say(ZERL, "那今天就不逛了！\n礼物的事，就交给你啦。");
  kit.page().frame(6).fade();
  kit.page().frame(7);
  kit.page().frame(7).say(ZERL, "我想要什么，你要自己猜哦。");
  kit.page().frame(7).say(ZERL, "要给我一个大大的惊喜！");
  kit.page().frame(7).say(ME, "知道了知道了。");
  kit.page().frame(7).say(NARRATION, "就这样，我们在商店街分开了。");
  kit.page().frame(7).say(NARRATION, "结果，今天还是没能提分手。");
  kit.page().frame(7).say(NARRATION, "而且，还多了一件麻烦事。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(NARRATION, "回家的路上，我一个人叹了口气。");
  kit.page().frame(8).say(NARRATION, "生日礼物……到底该送什么才好。");
  kit.page().frame(8);
}

}  // namespace veltrana
