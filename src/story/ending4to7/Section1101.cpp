/*
 * Plays the café meeting where she ends the relationship. His worry and her late arrival come
 * first, then her short answers, her outburst and finally her open mockery. The track follows
 * these steps, dropping to 0 before it changes to 6 and again before it changes to 7. The doorbell
 * effect frames the meeting, heard as he arrives, as she comes in and once more after she has
 * gone.
 */
#include "story/ending4to7/Section1101.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1101::Section1101(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1101, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(NARRATION, "一个星期后。");
  kit.page().say(NARRATION, "今天，\n瑟兰娜终于答应和我见面了。");
  kit.page().fade();
  kit.page().frame(2);
  kit.page().frame(2).fade();
  // The bell and track 17 open the café together, the same pair that Section1200 uses for its
  // café.
  kit.page().frame(3).se(Main::bellSound, Main::soundTransform30).bgm(17);
  kit.page().frame(3).say(NARRATION, "我打算先在这家咖啡店，\n和她好好谈一谈。");
  kit.page().frame(3).say(NARRATION, "最近在学校，\n我们待在一起的时间越来越少了。");
  kit.page().frame(3).say(NARRATION, "她见了我还是会笑，\n可总觉得哪里不对劲。");
  kit.page().frame(3).say(NARRATION, "是我想多了吗……");
  kit.page().frame(3).say(NARRATION, "不管怎样，\n今天一定要把话说清楚。");
  kit.page().frame(3).se(Main::bellSound, Main::soundTransform30);
  // Her steps are heard under the fade, so she is already there when the next picture brings her
  // apology.
  kit.page().frame(3).fade().se(Main::walkSound1, Main::soundTransform200);
  kit.page().frame(4).say(ZERL, "对不起，我来晚了。");
  kit.page().frame(5).say(ME, "没事，是我约你出来的。");
  // The café track stops at her one-word answer, and 6 starts only when she says she is not that
  // busy.
  kit.page().frame(6).bgm(0).say(ZERL, "嗯。");
  kit.page().frame(6).say(NARRATION, "她一坐下，就开始摆弄手机。");
  kit.page().frame(6).say(ME, "……你很忙吗？");
  kit.page().frame(6).bgm(6).say(ZERL, "还好吧。");
  kit.page().frame(6).say(NARRATION, "以前的她，\n明明一见面就说个不停。");
  kit.page().frame(6).say(ME, "你是不是……\n对我有什么不满？");
  kit.page().frame(6).say(ZERL, "没有啊。");
  kit.page().frame(6).say(ME, "可你最近对我好冷淡。");
  kit.page().frame(7).say(ZERL, "是吗？\n那也没办法呀。");
  kit.page().frame(7).say(ME, "没办法……是什么意思？");
  kit.page().frame(7).say(ZERL, "就是觉得，\n我们不太合适吧。");
  kit.page().frame(7).say(ME, "不合适？");
  kit.page().frame(8).say(ZERL, "嗯。\n我已经没心情再对你撒娇了。");
  kit.page().frame(8).say(ME, "怎么突然说这种话……");
  kit.page().frame(9).say(ZERL, "你在不在我身边，\n对我来说都无所谓。");
  kit.page().frame(9).say(NARRATION, "……这真的是我认识的那个瑟兰娜吗？");
  kit.page().frame(10).say(NARRATION, "那个一天给我发几十条LIME，\n片刻都离不开我的她？");
  kit.page().frame(10).say(ME, "瑟兰娜，你是认真的吗？");
  kit.page().frame(11).say(ZERL, "认真的呀。");
  kit.page().frame(11).say(ME, "可你以前，\n眼里明明只有我一个人……");
  kit.page().frame(12).bgm(0).say(ZERL, "烦死了！\n你到底要问到什么时候！");
  // The shake has a page of its own, without text, between her shout and the cold words that
  // follow. The track was set to 0 on the page before, so the thud does not compete with music.
  kit.page().frame(12).se(Main::donSound2, Main::soundTransform200).shake(3, 0.1);
  kit.page().frame(13).bgm(7).say(ZERL, "非要我说得这么明白吗？");
  kit.page().frame(13).say(ZERL, "我啊，已经不喜欢你了。");
  kit.page().frame(13).say(ZERL, "纠缠不休的男人，\n我最受不了了。");
  kit.page().frame(14).say(ME, "不会吧……");
  kit.page().frame(15).say(ZERL, "那个温柔可爱的瑟兰娜，\n已经不在了哦。");
  kit.page().frame(16).say(ZERL, "我只是懒得跟你提分手而已。");
  kit.page().frame(17).say(ZERL, "啊哈哈，你那是什么表情？\n太好笑了！");
  kit.page().frame(17).say(NARRATION, "她看着我，笑得前仰后合。");
  kit.page().frame(17).say(NARRATION, "我一直以为……");
  kit.page().frame(17).say(NARRATION, "不管发生什么，\n瑟兰娜都会一直爱着我。");
  kit.page().frame(18).say(ZERL, "你只是把自己心里的理想，\n硬套在我身上罢了。");
  kit.page().frame(19).say(ZERL, "我们之间，已经结束了。");
  kit.page().frame(19).say(ME, "……从什么时候开始的？");
  // Her indirect answer to his question of when it began: she let go only once she was sure of not
  // falling. He says he does not understand, so the meaning is left to the reader.
  kit.page().frame(20).say(ZERL, "女孩子啊，\n只有确定自己不会摔倒，\n才肯松开手哦。");
  kit.page().frame(21).say(ZERL, "这种事，你不懂吧？");
  kit.page().frame(21).say(ME, "我……不明白。");
  kit.page().frame(22).say(ZERL, "所以我才最讨厌笨蛋了。");
  kit.page().frame(23).say(ZERL, "那就这样吧。\n拜拜～");
  kit.page().frame(24).say(NARRATION, "她笑着走出了咖啡店。");
  kit.page().frame(24).say(ME, "……骗人的吧。");
  kit.page().frame(25).fade().se(Main::bellSound, Main::soundTransform30);
  // The scene ends without words: the last picture is shown, the track goes to 0 and the fade
  // follows, each on its own page.
  kit.page().frame(26);
  kit.page().frame(26).bgm(0);
  kit.page().frame(26).fade();
}

}  // namespace veltrana
