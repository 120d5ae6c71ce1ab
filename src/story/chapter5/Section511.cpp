/*
 * Builds the café scene in which the current girlfriend, alone with him, questions him until the
 * player has to choose. The constructor adds pages through SectionKit in playing order, and each
 * chain dresses one page with its frame, sound, fade and at most one spoken line. The last page
 * carries the choices, and getNextSectionNo turns the picked position into a section number, so
 * labels and targets have to stay in step.
 */
#include "story/chapter5/Section511.h"

#include <string>

#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section511::Section511(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(511, main, gameScene, 6, startNo) {
  // Kept as std::string so that + can join it to the quoted pieces; two plain literals cannot be
  // added.
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string brand = zerl::BRAND;
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(6);
  kit.page().say(NARRATION, "瑟兰娜不在的这会儿，正是机会。");
  kit.page().say(ME, "你们两个……原来认识啊？");
  kit.page().frame(2).say(IMA, "嗯。我们是在「" + brand + "」的粉丝圈认识的。");
  kit.page().frame(3).say(IMA, "就是那个饰品牌子，你知道吧？");
  kit.page().frame(3).say(ME, "嗯……听说过。");
  kit.page().frame(3).say(IMA, "我们在网上聊了好几个月，\n今天还是第一次见面呢。");
  kit.page().frame(3).say(ME, "这、这样啊……");
  kit.page().frame(4).say(IMA, "我一直以为" + zerlHandle + "是个更成熟的人，\n没想到是个这么可爱的女孩子。");
  kit.page().frame(5).say(NARRATION, "女朋友说着，轻轻笑了一下。");
  kit.page().frame(5).fade();
  kit.page().frame(6).say(NARRATION, "可她的眼里，没有半点笑意。");
  kit.page().frame(6).fade();
  kit.page().frame(7).lime(LimePro::TALK_INDEX_ZERL + 6).say(NARRATION, "口袋里的手机震了。\n是瑟兰娜发来的LIME。");
  kit.page().frame(8).say(IMA, "……手机，不看一下吗？");
  kit.page().frame(8).say(NARRATION, "我装作若无其事的样子，\n把手机扣在了桌上。");
  kit.page().frame(9).say(IMA, zerlHandle + "在网上，是个特别开朗的人。");
  kit.page().frame(9).say(NARRATION, "……现实里也差不多。");
  kit.page().frame(9).say(IMA, "她说今天要给我一个惊喜。");
  kit.page().frame(9).say(NARRATION, "惊喜……该不会是指我吧。");
  kit.page().frame(9).lime(LimePro::TALK_INDEX_ZERL + 7).say(IMA, "那你和" + zerlHandle + "，\n又是怎么认识的？");
  kit.page().frame(9).say(IMA, "——不，还是算了。");
  kit.page().frame(9).say(ME, "……？");
  kit.page().frame(10).say(IMA, "我换个问题吧。");
  kit.page().frame(11).say(NARRATION, "女朋友放下杯子，端正地坐好。");
  kit.page().frame(11).say(NARRATION, "她的眼神，认真得可怕。");
  kit.page().frame(12).say(IMA, "你今天，为什么会在这里？");
  kit.page().frame(12).say(NARRATION, "这个问题，我必须好好回答。");
  kit.page().frame(12).say(NARRATION, "我要怎么说？").choices({"老老实实说出真相", "说是陪妹妹来的", "假装突然肚子疼", ""});
}

// Targets go by choice position, not by size: the third label, the stomach ache, has index 2 and
// gives 513, while the second, the sister story, gives 514.
int Section511::getNextSectionNo() { return pickOnLastPage({512, 514, 513}); }

}  // namespace veltrana
