/*
 * Appends the pages that two sections share to a kit the caller owns. addVisit has to come first
 * in a section, since its pages are counted from 0; the caller adds its own pages, then addClosing
 * ends the day.
 */
#include "story/chapter4/CellTalk.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana::cell_talk {

using namespace speaker;

// One page per statement, 34 in all, so the caller's first own page is page 34. VISIT_PAGES has to
// change with any page added or dropped here.
void addVisit(SectionKit& kit) {
  kit.page().sleep(0.5).bgm(8);
  kit.page().say(NARRATION, "可恶……！\n她到底想把我关到什么时候！");
  kit.page().se(Main::prizonSound0, Main::soundTransform250).say(NARRATION, "我狠狠地朝铁栏踹了过去。");
  kit.page().say(NARRATION, "铁栏纹丝不动，\n只有脚疼得发麻。");
  kit.page().fade();
  kit.page().frame(2);
  kit.page().frame(2).fade();
  kit.page().frame(3).say(NARRATION, "不知什么时候，我竟然睡着了。");
  kit.page().frame(3).say(NARRATION, "冰冷的地板把身体冻得僵硬。");
  kit.page().frame(3).say(NARRATION, "这里没有窗户，手机也早就没电了，\n连现在几点都不知道。");
  kit.page().frame(3).say(NARRATION, "我只能靠着铁栏，等她回来。");
  kit.page().frame(3).fade();
  kit.page().frame(4);
  // Opening and closing the door take a page each, so the two sounds follow one another instead of
  // starting together.
  kit.page().frame(4).se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(4).se(Main::doorCloseSound, Main::soundTransform100);
  kit.page().frame(4).fade();
  kit.page().frame(5);
  kit.page().frame(5).say(ZERL, "我回来啦～\n有没有乖乖等我呀？");
  kit.page().frame(6).say(ME, "瑟兰娜！快放我出去！");
  kit.page().frame(7).say(ZERL, "不行哦。我已经决定了，\n以后你要一直待在我身边。");
  kit.page().frame(7).say(ME, "一直……？你在说什么啊！");
  kit.page().frame(8).say(ZERL, "这样你就再也不会去找别的女人了嘛。");
  kit.page().frame(8).say(ME, "求你了，瑟兰娜。\n我保证，以后再也不见她了！");
  kit.page().frame(9).say(ZERL, "你的保证，我已经听够了。\n反正全都是骗人的。");
  kit.page().frame(10).say(ZERL, "好啦，别板着脸嘛。\n我给你带了吃的哦～");
  kit.page().frame(11).say(ZERL, "是你最喜欢的便当。\n要不要我喂你呀？");
  kit.page().frame(12).say(ZERL, "不吃吗？那我放在这里啦。");
  kit.page().frame(12).say(NARRATION, "她把便当从铁栏的缝隙里塞了进来。");
  kit.page().frame(13).say(ME, "瑟兰娜……拜托了，\n至少让我打个电话……");
  kit.page().frame(13).say(NARRATION, "她只是歪着头，\n笑眯眯地看着我。");
  kit.page().frame(14).say(ZERL, "饿了的话，要记得吃哦。");
  kit.page().frame(14).say(ME, "等等！别走！");
  kit.page().frame(15).say(ZERL, "那我走啦。明天见哦～");
  kit.page().frame(15).say(ME, "瑟兰娜！！");
}

// The visit ends on frame 15 and this run stays on 18, which leaves 16 and 17 for the pages the
// caller puts between.
void addClosing(SectionKit& kit) {
  kit.page().frame(CLOSING_FRAME).se(Main::doorCloseSound2, Main::soundTransform250).say(ME, "可恶！！");
  kit.page().frame(CLOSING_FRAME).say(NARRATION, "门被重重地关上，\n四周又只剩下一片寂静。");
  kit.page().frame(CLOSING_FRAME).say(NARRATION, "我到底……该怎么办才好。");
  kit.page().frame(CLOSING_FRAME).fade();
}

}  // namespace veltrana::cell_talk
