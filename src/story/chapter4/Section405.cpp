/*
 * Plays the branch in which he takes the wrapped phone into the bathroom, then goes on to 406.
 * There the value stored by 402 leads to 409, where he still has the phone.
 */
#include "story/chapter4/Section405.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section405::Section405(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(405, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(NARRATION, "手机……还是带在身上吧。");
  kit.page().say(NARRATION, "就算被水弄坏了，\n也总比被瑟兰娜看到强。");
  kit.page().say(NARRATION, "我用塑料袋把手机包好，\n悄悄带进了浴室。");
  kit.page().fade().se(Main::doorOpenSound, Main::soundTransform100);
}

int Section405::getNextSectionNo() { return atLastPage(406); }

}  // namespace veltrana
