/*
 * Plays the feigned stomach ache as a bad end: he flees to the washroom, finds no excuse and comes
 * back to two silent women. Fades divide the section into table, washroom and table again, while
 * the frame numbers climb through all of it without restarting. The parting lines and the closing
 * run are shared with 512.
 */
#include "story/chapter5/Section513.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section513::Section513(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(513, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "不行，现在什么都不能说。");
  kit.page().frame(2).bgm(4).say(ME, "呃……好、好痛……\n肚子突然好痛……！");
  kit.page().frame(2).say(NARRATION, "我捂着肚子，弯下了腰。");
  kit.page().frame(3).say(IMA, "……你没事吧？");
  kit.page().frame(3).say(NARRATION, "她的语气里，带着一丝怀疑。");
  kit.page().frame(4).say(ME, "我、我去一下洗手间！");
  kit.page().frame(5).say(IMA, "……嗯，去吧。");
  kit.page().frame(5).se(Main::dashSound, Main::soundTransform100).say(NARRATION, "我头也不回地冲进了洗手间。");
  kit.page().frame(5).fade();
  kit.page().frame(6);
  kit.page().frame(6).say(NARRATION, "……怎么办。");
  kit.page().frame(6).say(NARRATION, "想个借口，快想个借口……");
  kit.page().frame(6).say(NARRATION, "可是不管怎么想，\n都想不出能糊弄过去的说法。");
  kit.page().frame(6).say(NARRATION, "就这样，十分钟过去了。");
  // The door sound sits on the fade itself, so it belongs to leaving the washroom, before frame 7
  // shows him back at the table.
  kit.page().frame(6).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(7).bgm(0).say(NARRATION, "我硬着头皮回到座位。");
  kit.page().frame(7).say(NARRATION, "瑟兰娜已经回来了。\n两个人面对面坐着，一言不发。");
  kit.page().frame(7);
  kit.page().frame(7).say(IMA, "……你回来了啊。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(NARRATION, "谁也没有再开口。");
  kit.page().frame(8).say(IMA, "……肚子，已经不疼了吧？");
  kit.page().frame(8).say(NARRATION, "我一个字也答不上来。");
  kit.page().frame(8).say(IMA, "果然。");
  kit.page().frame(9).say(IMA, cafe::PARTING);
  kit.page().frame(10).se(Main::walkSound1, Main::soundTransform70).say(NARRATION, cafe::SHE_LEAVES);
  // The pages above end on frame 10, so the list starts at 11, and its last entry 16 leads to 17.
  cafe::closingAttack(kit, {11, 12, 13, 14, 14, 15, 15, 16}, 17, false);
}

}  // namespace veltrana
