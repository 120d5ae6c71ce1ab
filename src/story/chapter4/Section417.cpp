/*
 * Tells a bad end as a fixed run of pages with no choices. The constructor queues them in reading
 * order, and the class adds no rule of its own for what follows, leaving that to StoryNovel.
 */
#include "story/chapter4/Section417.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section417::Section417(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(417, main, gameScene, 8, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(8);
  kit.page().say(NARRATION, "从那天起，我就被关在了这里。");
  kit.page().say(ZERL, "早上好～今天也要乖乖的哦。");
  kit.page().say(ME, "放我出去……求你了。");
  kit.page().frame(2).say(ZERL, "不行。你哪儿都不许去。");
  kit.page().frame(3).fade();
  kit.page().frame(4).se(Main::doorCloseSound2, Main::soundTransform250);
  // No line or sound here: the picture is held for a page after the door closes, before the fade.
  kit.page().frame(4);
  kit.page().frame(4).fade();
  kit.page().frame(5).say(ZERL, "我出门啦～晚上就回来哦。");
  kit.page().frame(6).say(ME, "别走……\n别留下我一个人……");
  kit.page().frame(7).say(ZERL, "嘿嘿……你终于说出来了呢。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(ZERL, "你只要有我就够了，对吧？");
  kit.page().frame(8).say(ME, "……嗯。我只要有你就够了。");
  kit.page().frame(8).say(NARRATION, "她开心地笑了。");
  kit.page().frame(8).say(NARRATION, "不知从什么时候起，\n我已经不再想着离开这里了。");
}

}  // namespace veltrana
