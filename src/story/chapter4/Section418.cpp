/*
 * Bridges the cell and the search with five pages in fixed order. It offers no choice and
 * overrides no routing, so the step to the next section is left to StoryNovel.
 */
#include "story/chapter4/Section418.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section418::Section418(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(418, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().frame(2).sleep(0.5).bgm(0);
  kit.page().frame(2).fade().se(Main::prizonOpenSound, Main::soundTransform150);
  kit.page().frame(3).say(NARRATION, "牢门吱呀一声打开了。\n我终于走出了那间牢房。");
  kit.page().frame(3).say(NARRATION, "她说过会听我说的……可她真的会听吗？\n她应该还没走远，得赶紧追上去。");
  kit.page().frame(3).fade();
}

}  // namespace veltrana
