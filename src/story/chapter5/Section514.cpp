/*
 * Plays the lie that she is his sister, which the girlfriend believes. There is no choice and no
 * badEnd mark, and the class names no successor, so StoryNovel decides what follows. Later scenes
 * refer back to this lie, namely the slip about family in 516 and the quarrel in 1001, so its
 * wording has to agree with theirs.
 */
#include "story/chapter5/Section514.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section514::Section514(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(514, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page();
  kit.page().frame(2).say(NARRATION, "不能失去她。");
  kit.page().frame(2).say(NARRATION, "就算要撒谎，也必须撑过今天。");
  // The music changes with his resolve, well before the lie itself is spoken.
  kit.page().frame(2).bgm(18).say(NARRATION, "我下定了决心。");
  kit.page().frame(2).say(NARRATION, "只要说得够自然，她一定会信的。");
  kit.page().frame(2).say(NARRATION, "……应该吧。");
  kit.page().frame(2).say(NARRATION, "我清了清嗓子。");
  kit.page().frame(2).say(NARRATION, "尽量用最平常的语气。");
  kit.page().frame(3).say(NARRATION, "我看着女朋友的眼睛。");
  kit.page().frame(4).say(IMA, "……怎么了？");
  kit.page().frame(4).say(ME, "其实，她是我妹妹。\n我今天是陪她来的。");
  kit.page().frame(5).say(NARRATION, "女朋友愣了一下。");
  kit.page().frame(6).say(IMA, "妹妹？……你还有妹妹啊？");
  kit.page().frame(6).say(ME, "嗯，她说要见网友，\n我不放心，就跟来了。");
  kit.page().frame(7).say(IMA, "原来是这样……\n难怪你们看起来那么亲密。");
  kit.page().frame(7).say(ME, "哈哈，她从小就黏着我。");
  kit.page().frame(8).say(IMA, "吓我一跳。\n我还以为你们在交往呢。");
  kit.page().frame(9).say(IMA, "对不起，是我误会了。");
  kit.page().frame(9).say(NARRATION, "她松了一口气似的，笑了起来。");
  kit.page().frame(9).say(NARRATION, "……她信了。");
  kit.page().frame(9).say(NARRATION, "可这个谎，脆弱得一碰就碎。");
  kit.page().frame(9).say(NARRATION, "现在只能走一步看一步了。");
  kit.page().frame(9).fade().bgm(0);
}

}  // namespace veltrana
