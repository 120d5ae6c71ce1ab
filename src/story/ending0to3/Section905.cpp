/*
 * Plays ending 2, in which her daily care slowly takes over his life. The pages move from laundry
 * and housework to his studies, where a harmless cough becomes her reason to keep him at home.
 * Track 13 starts before the first line and stays to the end, so the mood never turns while the
 * words grow more uneasy.
 */
#include "story/ending0to3/Section905.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section905::Section905(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(905, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  // Marks the section as ending 2 before the pages are added; Section1102 does the same with 4.
  kit.ending(2);
  kit.page().sleep(0.5).bgm(0);
  // The opening has no text at all: this bare page and the fade after it pass before the first
  // line at frame 2.
  kit.page();
  kit.page().fade().bgm(13);
  kit.page().frame(2).say(NARRATION, "今天，她又来我家了。");
  kit.page().frame(2).say(NARRATION, "最近，她每天都会来。");
  kit.page().frame(3).say(IMA, "你的衣服，我拿去洗了哦？");
  kit.page().frame(3).say(ME, "啊，谢谢你。");
  kit.page().frame(4).say(IMA, "不用谢啦。\n因为我喜欢你嘛。");
  kit.page().frame(4).say(ME, "总是让你照顾我，\n我也想为你做点什么。");
  kit.page().frame(5).say(IMA, "只要你在我身边，\n我就很幸福了。");
  kit.page().frame(5).say(ME, "……你真好。");
  kit.page().frame(6).fade();
  kit.page().frame(7).say(NARRATION, "洗衣、做饭、打扫……\n家务全被她包了。");
  kit.page().frame(7).say(NARRATION, "我什么都还没说，\n她就已经做好了。");
  kit.page().frame(7).say(NARRATION, "她对我的好，\n好到让人有点担心。");
  kit.page().frame(8).say(IMA, "你最近功课很忙吧？");
  kit.page().frame(9).say(IMA, "家里的事交给我就好。");
  kit.page().frame(10).say(IMA, "照顾男朋友，\n本来就是女朋友该做的嘛～");
  kit.page().frame(11).say(NARRATION, "……与其说是女朋友，\n“老婆”这个词好像更适合她。");
  kit.page().frame(12).say(ME, "不过再这样下去，\n我的学分怕是要不够了……");
  kit.page().frame(13).say(IMA, "诶？都怪我没注意到……\n对不起。");
  kit.page().frame(14).say(ME, "没有的事……咳、咳咳！");
  kit.page().frame(15).say(IMA, "你咳嗽了！\n是不是感冒了？");
  // Only the narration gives the real cause, a snack gone down the wrong way. He tells her he
  // merely choked, and she still wants him to stay home.
  kit.page().frame(15).say(NARRATION, "只是被零食呛到了而已。");
  kit.page().frame(15).say(ME, "我没事，就是呛了一下。");
  kit.page().frame(16).say(IMA, "不行，还是请几天假，\n在家好好休息吧。");
  kit.page().frame(16).say(NARRATION, "……再请假的话，\n出勤天数就不够了。");
  kit.page().frame(17).say(IMA, "没关系的。\n就算你不上学，我也能养你哦。");
  kit.page().frame(17).say(ME, "我可不会退学啊。");
  kit.page().frame(18).say(IMA, "我一点也不介意呀。");
  kit.page().frame(18).say(ME, "我介意啊……");
  kit.page().frame(18).say(ME, "你真是太宠我了。\n……不过，我还是挺高兴的。");
  kit.page().frame(18).fade();
  kit.page().frame(19).say(IMA, "……我最喜欢你了。");
  kit.page().frame(19).say(NARRATION, "她一动不动地凝视着我。");
  kit.page().frame(19).say(NARRATION, "被她这样看着，\n我就什么都说不出来了。");
  kit.page().frame(19).say(NARRATION, "被她宠着的日子，\n还会一直持续下去吧。");
  kit.page().frame(19).fade();
  kit.page().frame(20).say(NARRATION, "就这样，我成了被她宠坏的男朋友，\n幸福地过着每一天。");
  // Closes on a short wait over the last picture, not on a fade.
  kit.page().frame(20).sleep(0.5);
}

}  // namespace veltrana
