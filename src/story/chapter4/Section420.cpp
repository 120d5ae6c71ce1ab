/*
 * Queues a second search of the home that finds nobody, then hands the same kit to a shared run
 * that supplies the ending. The pages here stop at the moment someone stands behind him, so that
 * run has to follow directly.
 */
#include "story/chapter4/Section420.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/RecaptureRun.h"

namespace veltrana {

using namespace speaker;

Section420::Section420(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(420, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "外面下着这么大的雨，\n她应该不会跑到外面去。");
  kit.page().say(NARRATION, "说不定还躲在屋子里的什么地方。");
  kit.page().fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2);
  kit.page().frame(2).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(3);
  kit.page().frame(3).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(4).say(NARRATION, "我又回到了那面墙前。\n墙的后面，就是那间牢房。");
  kit.page().frame(4).say(NARRATION, "手碰到暗门的时候，\n背后一阵发凉。");
  kit.page().frame(5).say(NARRATION, "……还是哪里都找不到她。");
  kit.page().frame(5).say(NARRATION, "算了，今天先回家吧。");
  kit.page().frame(5).say(NARRATION, "我转过身，正要走向玄关——");
  kit.page().frame(5).say(NARRATION, "身后，有人。");
  // Kept last so that what it adds comes after these pages. Section 421 uses the same run with
  // other settings.
  RECAPTURE.addTo(kit);
}

}  // namespace veltrana
