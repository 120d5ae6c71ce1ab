#include "story/chapter01/Section0.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

Section0::Section0(Main* main, PlayScreen* gameScene, int startNo)
    : Section(0, main, gameScene, TYPE_NOVEL, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().se(Main::chimeSound, Main::soundTransform100).sleep(2);
  kit.page().say(NARRATION, "晚上，女朋友来我家玩。\n我们正悠闲地待着，对讲机突然响了。");
  kit.page().say(ME, "这么晚了，会是谁呢？");
}

// A new game puts the scissors back in the pen stand; page 0's track plays on.
void Section0::_start() {
  Section::_start();
  flagManager->setObjStat(storyflag::PENSTAND.key, 0);
}

}  // namespace veltrana
