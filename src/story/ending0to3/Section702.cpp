/*
 * Tells the confession and its fallout: anger, a demand that he choose, his fall, and a quarrel
 * over who may look after him. The confession itself is summed up in narration, so the first
 * spoken line is already a reaction to it. The fall is the turning point, since it stops the women
 * from leaving and makes rivals of them. Frame numbers only rise, mostly by one for each new shot,
 * and bgm changes mark the turns in mood.
 */
#include "story/ending0to3/Section702.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

namespace {
// Both women at once.
constexpr const char* IMA_AND_ZERL = "现女友・瑟兰娜";
}

Section702::Section702(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(702, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "我把一切都说了出来。");
  kit.page().say(NARRATION, "我同时在和她们两个交往。");
  // Takes back two earlier lies: that 瑟兰娜 was his sister and that he had been single. The sister
  // lie is the one that came apart in Section701.
  kit.page().say(NARRATION, "说瑟兰娜是妹妹，是骗人的。\n说自己一直单身，也是骗人的。");
  kit.page().say(NARRATION, "一个字都没有隐瞒。");
  kit.page().fade();
  kit.page().frame(2).bgm(6).say(IMA, "……我不明白。\n你到底在说什么？");
  kit.page().frame(2).say(ZERL, "脚踏两条船……？\n你是说，你一直在骗我？");
  kit.page().frame(3).say(ME, "……对不起。");
  kit.page().frame(3).say(ME, "可我不想再骗你们了。");
  kit.page().frame(4).say(ZERL, "现在才说这种话，\n你以为就能被原谅吗！");
  kit.page().frame(4).say(ME, "我没想过要被原谅。");
  kit.page().frame(5).say(ZERL, std::string(cafe::HANDLE_IMA) + "也是，\n一直被你蒙在鼓里……");
  kit.page().frame(6).say(IMA, "我说过的吧。\n我最讨厌脚踏两条船的人。");
  kit.page().frame(7).say(ZERL, "最差劲了。\n真是看错你了。");
  kit.page().frame(7).say(IMA, "……我也是。");
  kit.page().frame(8).say(IMA, "我还以为你是个温柔的人。");
  kit.page().frame(8).say(NARRATION, "两个人的视线，\n像刀子一样扎了过来。");
  kit.page().frame(9).say(ZERL, "你说啊，\n你到底喜欢的是谁？");
  kit.page().frame(10).say(ZERL, "是我，还是她？");
  kit.page().frame(11).say(IMA, "……你选一个吧。");
  kit.page().frame(11).say(ME, "我……两个都喜欢。");
  kit.page().frame(12).say(ME, "你们两个，我都是真心的。");
  kit.page().frame(12).say(ME, "所以我选不出来。");
  kit.page().frame(12).say(ME, "我不想失去任何一个。");
  kit.page().frame(13).say(ZERL, "……够了。\n我不想再听了。");
  kit.page().frame(14).say(IMA, "我也是。\n我们走吧。");
  kit.page().frame(15).say(NARRATION, "两个人转过身，\n朝玄关走去。");
  kit.page().frame(15).say(ME, "等、等一下！");
  kit.page().frame(15).say(ME, "听我把话说完——");
  kit.page().frame(15).say(NARRATION, "我慌忙追上去，\n脚下却一绊——");
  // A page without text, between the stumble and the thud: the fade and bgm 0 come first, then the
  // fall sound arrives with the new frame 17.
  kit.page().frame(16).fade().bgm(0);
  kit.page().frame(17).se(Main::fallSound, Main::soundTransform100).say(NARRATION, "整个人朝前扑倒在地。");
  kit.page().frame(17).fade();
  kit.page().frame(18).say(IMA, "你没事吧！？\n是不是撞到头了？");
  kit.page().frame(18).say(ZERL, "别碰他！\n他由我来照顾。");
  kit.page().frame(19).say(ZERL, "他最需要的人是我。");
  kit.page().frame(20).say(IMA, "他现在站都站不起来，\n这种时候还争什么呀！");
  kit.page().frame(21).say(ZERL, "那也轮不到你来管！");
  kit.page().frame(22).say(IMA, "我是他的女朋友。\n照顾他是理所当然的。");
  kit.page().frame(23).say(ZERL, "我才是他的女朋友！\n我们在一起已经半年了！");
  // The mood turns here from blame to devotion, and bgm 13 stays through both women's declarations
  // until their joint refusal.
  kit.page().frame(24).bgm(13).say(ZERL, "……不管怎么样，\n他身边不能没有我。");
  kit.page().frame(25).say(ZERL, "被骗了也好，被耍了也好……");
  kit.page().frame(26).say(ZERL, "我还是喜欢他。\n这一点，我不会输给你。");
  kit.page().frame(27).say(IMA, "……我也一样。");
  kit.page().frame(28).say(IMA, "就算被他骗了，\n我的心意也不是假的。");
  kit.page().frame(29).say(ZERL, "那从今天起，\n我们就是情敌了。");
  kit.page().frame(29).say(ME, "等、等一下，你们两个……");
  kit.page().frame(30).say(NARRATION, "我撑着地板爬起来，\n挡在两个人中间。");
  kit.page().frame(30).say(ME, "与其这样争来争去，\n我们三个人好好相处不行吗？");
  // A page is given one speaker name, so the line they shout together uses the joint name defined
  // above.
  kit.page().frame(31).bgm(0).say(IMA_AND_ZERL, "绝对不行！");
  kit.page().frame(31).fade();
}

}  // namespace veltrana
