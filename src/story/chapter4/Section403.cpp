/*
 * Plays the short branch in which the phone goes into his trousers and then joins the others at
 * 406. The choice is already stored by 402, so nothing is recorded here.
 */
#include "story/chapter4/Section403.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Lines.h"

namespace veltrana {

using namespace speaker;

Section403::Section403(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(403, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(NARRATION, chapter4::PHONE_IN_HAND);
  kit.page().say(NARRATION, "还是塞进裤子口袋里吧。\n脱下来的衣服，她总不会去翻。");
  kit.page().fade().se(Main::doorOpenSound, Main::soundTransform100);
}

int Section403::getNextSectionNo() { return atLastPage(406); }

}  // namespace veltrana
