/*
 * Plays a short bad ending that relies on door sounds more than on text. The constructor adds a
 * hint and a fixed run of pages, and no next section is given.
 */
#include "story/chapter01/Section16.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section16::Section16(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(16, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd("试着说些让前女友不想进公寓楼的话吧。");
  // One shared transform by reference, so all five door sounds are played with the same setting.
  const rt::SoundTransform& full = Main::soundTransform100;
  kit.page().sleep(0.5);
  kit.page();
  kit.page().se(Main::doorKnockSound, full);
  kit.page().frame(2).se(Main::doorKnockSound, full).say(NARRATION, "深夜，有人在敲我家的门。");
  kit.page().frame(2).se(Main::doorKnobSound, full).say(IMA, "这么晚了，会是谁呢？我去看看。");
  kit.page().frame(2).bgm(1).se(Main::doorKnobSound, full).say(NARRATION, "她走向玄关，握住了门把手。");
  kit.page().frame(2).se(Main::doorKnockSound, full).say(NARRATION, "我一句话也说不出来，只是默默看着她的背影。");
}

}  // namespace veltrana
