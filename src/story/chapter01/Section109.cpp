/*
 * Plays the scene in which he covers up his search by naming a missing power cord. The pages are
 * fixed and the base class DvdTimeUpNovel handles whatever comes after them.
 */
#include "story/chapter01/Section109.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section109::Section109(Main* main, PlayScreen* gameScene, int startNo) : DvdTimeUpNovel(109, main, gameScene, startNo) {
  SectionKit kit(*this);
  // The first three pages match those of Section107 and Section110, so a change to the shared
  // opening belongs in all three.
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "找不到啊！到底放哪儿去了！");
  kit.page().frame(2).say(IMA, "找不到什么？");
  kit.page().frame(3).say(ME, "啊，那个……DVD机的电源线！");
  kit.page().frame(3).say(ME, "好久没用了，不知道收到哪儿去了。");
  kit.page().frame(3).say(IMA, "那我也来帮你找吧。");
  kit.page().frame(4).say(NARRATION, "好险……总算糊弄过去了。");
  kit.page().frame(4).fade();
  kit.page().frame(5).say(IMA, "找到了！是这个吧？");
  kit.page().frame(6).say(ME, "对对，就是它。谢谢你。");
  kit.page().frame(7).say(NARRATION, "插上电源线，DVD机终于能用了。");
}

}  // namespace veltrana
