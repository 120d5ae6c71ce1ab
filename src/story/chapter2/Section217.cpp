/*
 * Plays the penalty for a wrong birthday: a bad end of five pages on track 12, without a choice,
 * in which sound and shake tell the blow before the fade.
 */
#include "story/chapter2/Section217.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section217::Section217(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(217, main, gameScene, 12, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(12);
  kit.page().say(ZERL, "骗人……你竟然连我的生日都记错了？");
  kit.page().frame(2).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  kit.page().frame(2).fade();
  kit.page().frame(3).say(NARRATION, "她冷冷地俯视着我。\n我的意识渐渐远去……");
}

}  // namespace veltrana
