/*
 * Builds a very short scene without music: he sees something outside and shuts the window, and the
 * text does not say what it was.
 */
#include "story/ending4to7/Section1304.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1304::Section1304(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1304, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().fade().bgm(0);
  kit.page().frame(2);
  kit.page().frame(2).say(NARRATION, "那、那是什么……");
  // The window is heard closing before the narration tells of it.
  kit.page().frame(3).sleep(0.5).se(Main::windowCloseSound, Main::soundTransform200);
  kit.page().frame(4).say(NARRATION, "一股寒意窜上后背，\n我立刻关上了窗户。");
}

}  // namespace veltrana
