/*
 * Leads the girlfriend's questions up to a last page with the choices, whose answer
 * getNextSectionNo turns into a section number.
 */
#include "story/chapter01/Section101.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section101::Section101(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(101, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().se(Main::doorOpenSound, Main::soundTransform200);
  kit.page().say(IMA, "你可算回来了！突然就不见了，跑哪儿去了？");
  kit.page().say(ME, "啊，那个……");
  kit.page().say(IMA, "我拉开阳台的门一看，人已经不见了。\n担心死我了。");
  kit.page().say(NARRATION, "她一直在屋里等我回来。");
  kit.page().frame(2).say(IMA, "你说，到底出什么事了？");
  kit.page().frame(2).say(NARRATION, "总不能说，我是去应付瑟兰娜了。");
  kit.page().frame(2).say(NARRATION, "她正认真地盯着我的眼睛。");
  kit.page().frame(2).say(NARRATION, "必须给她一个说得通的理由。");
  kit.page().frame(2).say(ME, "其实是这样的……");
  kit.page()
      .frame(2)
      .say(ME, "我刚才……")
      .choices({"去救了一只要过马路的小猫", "被以前的女朋友缠住了", "在阳台上脚一滑摔下去了", ""});
}

// The targets follow the order of the choices: the kitten goes to 104, the former girlfriend to
// 102, the slip from the balcony to 103. Reorder both lists together.
int Section101::getNextSectionNo() { return pickOnLastPage({104, 102, 103}); }

}  // namespace veltrana
