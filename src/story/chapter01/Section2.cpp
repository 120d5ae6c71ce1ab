/*
 * Calms the scene after the intercom falls silent, explains why the danger is not over, and ends
 * on a choice between two next steps.
 */
#include "story/chapter01/Section2.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section2::Section2(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(2, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "对讲机总算安静了。我长长地松了一口气。");
  kit.page().say(IMA, "刚才是谁呀？一直按个不停。");
  kit.page().say(ME, "啊……应该是推销的吧。最近老有人来。");
  kit.page().frame(2).say(IMA, "这么晚还上门推销？真辛苦呢。");
  kit.page().say(NARRATION, "她信了。可瑟兰娜还在楼下的单元门外等着。");
  kit.page().frame(3).say(NARRATION, "只要有人刷卡进楼，她就能跟着混进来，\n直奔我家门口。");
  kit.page().frame(3).say(NARRATION, "得想个办法……绝对不能让她们两个碰面。");
  kit.page().frame(3).say(NARRATION, "现在该怎么办？").choices({"喝杯热牛奶冷静一下", "去阳台抽根烟", "", ""});
}

// The order must match the labels above: the milk leads to 4, a bad end, and the cigarette to 5,
// the way to the balcony.
int Section2::getNextSectionNo() { return pickOnLastPage({4, 5}); }

}  // namespace veltrana
