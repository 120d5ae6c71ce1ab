/*
 * Scripts the run home as six pages, with the dash sound on a fading page both before and after
 * the phone message, so the message falls in the middle of the run.
 */
#include "story/chapter01/Section100.h"

#include "core/Main.h"
#include "phone/LimePro.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section100::Section100(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(100, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "又磨了足足一刻钟，瑟兰娜才终于肯回家。");
  kit.page().say(NARRATION, "目送她走远，我转身就往家跑。");
  kit.page().fade().se(Main::dashSound, Main::soundTransform200);
  // The narration on this page announces the very message that lime() attaches to it.
  kit.page().frame(2).lime(LimePro::TALK_INDEX_ZERL + 0).say(NARRATION, "跑到半路，手机震了一下。\n是瑟兰娜发来的LIME。");
  kit.page().frame(2).say(NARRATION, "消失了这么久，回去该怎么跟女朋友解释……");
  kit.page().frame(2).fade().se(Main::dashSound, Main::soundTransform200);
}

}  // namespace veltrana
