/*
 * Plays the branch in which the phone is hidden among the old dolls, then joins the others at 406.
 * It shares its first line with 403 through PHONE_IN_HAND, so an edit of that text shows in both.
 */
#include "story/chapter4/Section404.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Lines.h"

namespace veltrana {

using namespace speaker;

Section404::Section404(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(404, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(NARRATION, chapter4::PHONE_IN_HAND);
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "房间角落里有个垃圾袋，\n塞满了不要的旧娃娃。");
  kit.page().frame(3).say(NARRATION, "我把手机塞进娃娃中间。\n藏在这里，她绝对想不到。");
  kit.page().frame(3).fade().se(Main::doorOpenSound, Main::soundTransform100);
}

int Section404::getNextSectionNo() { return atLastPage(406); }

}  // namespace veltrana
