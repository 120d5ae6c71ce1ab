/*
 * Plays one long visit in which her kindness leads him to confess and her to leave. She takes over
 * his cooking and cleaning, then tells of a former boyfriend who was gentle at first, took her
 * help and cheated. He sees himself in that story, and this drives the confession in the second
 * half. After it the talk moves from anger to a quiet parting. Changes of bgm mark his surprise,
 * the confession and her answer.
 */
#include "story/ending0to3/Section801.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section801::Section801(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(801, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(IMA, "打扰啦～");
  kit.page().say(NARRATION, "女朋友两只手都提满了大包小包。");
  kit.page().say(ME, "……怎么带了这么多东西？");
  kit.page().frame(2).se(Main::donSound, Main::soundTransform100).say(IMA, "嘿哟——\n好重好重。");
  kit.page().frame(2).say(ME, "我来帮你拿吧。");
  kit.page().frame(2).say(NARRATION, "我连忙接过她手里的袋子。");
  kit.page().frame(2).say(ME, "这些到底是什么呀？");
  kit.page().frame(3).say(IMA, "打扫用具、日用品，\n还有吃的！");
  // bgm goes to 0 on his one startled word and to 4 on the next page, so the new music starts with
  // his narration.
  kit.page().frame(3).bgm(0).say(ME, "……诶？");
  kit.page().frame(3).bgm(4).say(NARRATION, "完全出乎意料，\n我一时说不出话来。");
  kit.page().frame(4).say(IMA, "你呀，\n有什么事都包在我身上哦。");
  kit.page().frame(5).say(IMA, "我先把吃的放进厨房啦。");
  kit.page().frame(6).say(NARRATION, "她熟门熟路地走进厨房，\n把我一个人晾在了原地。");
  kit.page().frame(7).say(ME, "其实你不用为我做这么多的……");
  // Picks up the excuse he gave on the phone in Section800, so the two lines have to agree.
  kit.page().frame(8).say(IMA, "你不是说手头紧吗？\n我来给你做饭吧。");
  kit.page().frame(9).say(IMA, "这几天的饭，就交给我啦。");
  kit.page().frame(9).say(ME, "不、不用了，\n这样太麻烦你了。");
  kit.page().frame(10).say(IMA, "而且你看，\n屋里也该好好打扫一下了。");
  kit.page().frame(11).se(Main::kajiSound, Main::soundTransform100).say(NARRATION, "说着，她就开始帮我做家务。");
  kit.page().frame(11).say(NARRATION, "这样下去，\n今天一整天都要耗在家务上了。");
  kit.page().frame(11).say(ME, "……我也来帮忙吧。");
  kit.page().frame(12).say(IMA, "你真体贴呢。");
  kit.page().frame(12).say(ME, "这是我自己的家，\n帮忙是理所当然的。");
  kit.page().frame(12).say(NARRATION, "她一边擦着窗户，\n一边轻轻地笑了。");
  kit.page().frame(13).say(IMA, "你说你一直是一个人……\n真的一次恋爱都没谈过吗？");
  kit.page().frame(13).say(ME, "那你呢？\n以前的男朋友，你都是怎么分手的？");
  kit.page().frame(14).say(IMA, "嗯……怎么说呢。");
  kit.page().frame(14).fade();
  // The story of the former boyfriend begins after a fade and holds frame 15 for several pages;
  // from her comparison with today onwards the frames move on again.
  kit.page().frame(15).say(NARRATION, "她停下手里的活，\n转过身来看着我。");
  kit.page().frame(15).say(IMA, "我以前的男朋友，\n一开始是个很温柔的人。");
  kit.page().frame(15).say(IMA, "老实，体贴，\n对我也很好。");
  kit.page().frame(15).say(IMA, "所以我什么都愿意为他做。");
  kit.page().frame(15).say(IMA, "他缺钱的时候，\n我也帮了他不少。");
  // Ties the former boyfriend to him: she helps both in the same way, which is what his warning
  // about spoiled people answers later.
  kit.page().frame(16).say(IMA, "……就像今天对你这样。");
  kit.page().frame(17).say(IMA, "可是后来，他劈腿了。");
  kit.page().frame(18).say(NARRATION, "她气得肩膀微微发抖，\n狠狠地瞪着我。");
  kit.page().frame(19).say(IMA, "工作也辞了，\n脾气变得越来越坏……");
  kit.page().frame(19).say(IMA, "最后还对我动了手。");
  kit.page().frame(20).say(IMA, "我呀，大概就是遇人不淑吧。");
  kit.page().frame(21).say(ME, "…………");
  kit.page().frame(21).say(NARRATION, "她好像没有注意到我的沉默。");
  kit.page().frame(22).say(IMA, "那种人，\n就是戴着温柔面具的人渣。");
  // This is his private thought, not spoken to her. He says a milder form of it aloud a few pages
  // on.
  kit.page().frame(22).say(NARRATION, "……不对。\n是她自己把对方宠成那样的。");
  kit.page().frame(23).say(IMA, "啊，对不起。\n我一激动就……");
  kit.page().frame(24).say(ME, "那个……我说句实话。");
  kit.page().frame(24).say(ME, "被宠坏的人，\n会把别人的好当成理所当然。");
  kit.page().frame(24).say(ME, "你再这样对别人好下去，\n对方只会越来越依赖你。");
  kit.page().frame(24).say(ME, "……我也一样。\n总有一天会变成那样的。");
  kit.page().frame(25).say(IMA, "你才不会呢！");
  kit.page().frame(25).say(IMA, "你和他们不一样，\n我知道的。");
  kit.page().frame(25).say(NARRATION, "……不行。\n再这样下去，她还会重蹈覆辙。");
  kit.page().frame(25).say(NARRATION, "为了她，我也必须说出来。");
  // bgm drops to 0 with the confession and stays there until her verdict brings in bgm 9.
  kit.page().frame(25).bgm(0).say(ME, "对不起。\n……其实，我一直在脚踏两条船。");
  kit.page().frame(26).say(NARRATION, "她睁大了眼睛。");
  kit.page().frame(26).say(IMA, "……你在开玩笑吧？");
  kit.page().frame(26).say(ME, "是真的。");
  kit.page().frame(26).say(ME, "和你交往之前，\n我就已经有女朋友了。");
  kit.page().frame(27).say(IMA, "……那你为什么要告诉我？");
  kit.page().frame(27).say(ME, "理由有很多。");
  // He names 瑟兰娜 in narration first, so the reader knows who is meant before the girlfriend speaks
  // of losing a friend.
  kit.page().frame(28).say(NARRATION, "另一个人，就是瑟兰娜。");
  kit.page().frame(28).say(NARRATION, "她们两个本来就认识，\n谎言迟早会被拆穿。");
  kit.page().frame(28).say(NARRATION, "而且最重要的是——\n比起她，我更爱瑟兰娜。");
  kit.page().frame(28).say(NARRATION, "我把一切都告诉了她。");
  kit.page().frame(29).bgm(9).say(IMA, "……你比我交往过的任何一个男人都要差劲。");
  kit.page().frame(29).say(ME, "你怎么骂我都可以。");
  // She uses the handle from CafeFacts, while his own narration says 瑟兰娜. The leading std::string
  // lets the pieces be joined with +.
  kit.page().frame(29).say(IMA, std::string("连") + cafe::HANDLE_ZERL + "这个朋友，\n我也要失去了。\n……我现在，好恨她。");
  kit.page().frame(30).say(IMA, "你们两个满嘴谎话，\n都是最差劲的人！");
  kit.page().frame(30).say(ME, "对不起！真的对不起！");
  kit.page().frame(30).se(Main::standSound, Main::soundTransform100).say(NARRATION, "我当场跪了下来。");
  kit.page().frame(30).say(NARRATION, "宁可辜负这么好的女孩，\n我也要和瑟兰娜在一起。");
  // The threat is taken back a few pages later, when she says she will not take revenge.
  // Section802 builds on that: 瑟兰娜 still knows nothing a month on.
  kit.page().frame(31).say(IMA, std::string("要是我把这些都告诉") + cafe::HANDLE_ZERL + "，\n你就全完了哦。");
  kit.page().frame(32).say(IMA, "……你真是个笨蛋。");
  kit.page().frame(32).fade();
  kit.page().frame(33).say(IMA, "我不会原谅你的。");
  kit.page().frame(33).say(IMA, "不过，我也不会去报复你。\n我们分手吧。");
  kit.page().frame(34).say(IMA, "谢谢你，在我陷得更深之前，\n把我叫醒了。");
  // The door opens during the fade and closes on the next page, so she is gone by the time the
  // narration says so.
  kit.page().frame(34).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(35).se(Main::doorCloseSound, Main::soundTransform100).say(NARRATION, "她没再说什么，\n静静地离开了。");
  kit.page().frame(35).say(NARRATION, "我低着头，\n很久都抬不起来。");
  kit.page().frame(35).fade();
}

}  // namespace veltrana
